#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One medal on the medal plate: not received, charged, working (medals 2 and 3) or reloading.
class MedalsIcon : public Engine::Component {
 public:
  bool isOpen = false;
  int num = 0;
  Engine::Button* button = nullptr;
  // Charged: uses are available, or the ability is running.
  bool filling = false;
  // The ability is running.
  bool inWorking = false;
  // Seconds of reload and of work left, uses left.
  int reloadTimer = 0;
  int workingTimer = 0;
  int numberUses = 0;
  Engine::GameObject* timerReloadGO = nullptr;
  Engine::GameObject* quaNowGO = nullptr;
  // Shows the working time left as its fill.
  Engine::Image* bonusImg = nullptr;
  Engine::Text* timerReloadTxt = nullptr;
  Engine::Text* quaNowTxt = nullptr;

  static constexpr int winnerMedal = 4;

  // Applies saved values: a reload left means reloading, else uses left mean charged, else a
  // working time left means the ability runs on.
  void LoadMedals(int reloadTime, int qua, int workingTime);
  // A medal just taken: charged with a full set of uses.
  void MedalBorn();
  // One second of reload.
  void TimerReload();
  // One second of work.
  void MedalWorking_On();
  // Takes one use; the last one starts the reload.
  void UseMedal();
  // Back to not received.
  void ResetMedals();
  // Starts (or shows) the reload countdown.
  void OnReloadTimer();
  // Shows the uses instead of the reload time.
  void OffTimer();
  // Resumes a saved ability with the given seconds left.
  void OnWorkingTimer(int time);
  // Starts the ability: one use taken, the full working time.
  void OnWorkingTimer();
  // The reload is over: charged again.
  void MedalBonusLoaded();
  // The ability's time is up: it ends and the reload starts.
  void MedalWorking_Off();

 protected:
  void OnDestroy() override;

 private:
  // The medal's own entry of the tables (medal 0 for a number outside them).
  size_t Entry() const;
  void ShowReloadTime();
  void SetWorkingFill(int secondsLeft);
  void AbilityStarts();
  void AbilityEnds();
};
