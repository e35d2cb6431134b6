#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
class AtomCreater;
class BonusBlockMiniGame;
class IndicatorMiniGame;
class MedalsIcon;

// The mini game of the main field: a 20 s round of catching particles bought with taps of the
// creation button, and its antimatter result.
class MiniGameManager : public Engine::Component, public IGetingRewardBonus {
 public:
  static inline MiniGameManager* sin = nullptr;
  // Antimatter won in the current round.
  static inline float bonusForGame = 0;

  Engine::GameObject* minigameCanvas = nullptr;
  Engine::GameObject* panel = nullptr;
  AtomCreater* atomCreater = nullptr;
  BonusBlockMiniGame* bonusBlockMiniGame = nullptr;
  // Seconds of a round.
  int timer = 20;
  Engine::Text* scoreTxt = nullptr;
  Engine::Text* timerTxt = nullptr;
  IndicatorMiniGame* idicatorMiniGame = nullptr;
  // A round is running (until it is collected or closed).
  bool playOn = false;
  // The medal button's holder, shown once any medal has been received.
  Engine::GameObject* medal = nullptr;
  Engine::Button* medalBttn = nullptr;
  // Uses left of the first medal.
  Engine::Text* quaTxt = nullptr;
  // Worth of one particle.
  Engine::Text* antimater_ValTxt = nullptr;
  // Quants for doubling the result.
  int quantCost = 2;

  // The play button.
  void OpenMiniGame();
  void ChangeBonus(float inc);
  // Shows the result.
  void BonusBlock();
  // The medal button lights while the first medal has uses left.
  void CheckMedal();
  // The medal button's holder follows whether any medal was received; the button stays dark
  // until every particle has been created.
  void MedalManag();
  // The medal button: every particle on the field is caught at once.
  void UseMedalAbility();
  // Takes every particle away without paying for it.
  void RemoveAllAtoms();
  // Leaves the round early, paying what was caught.
  void Close();
  // The collect button.
  void GetBonus();
  // Doubling for a free reward.
  void ShowRewardAds() override;
  void RewardBonus() override;
  // Doubling for quants.
  void RewardBonusQuant();

  // The game timer is counting.
  bool TimerRunning() const;
  // One particle caught: the lifetime counter and its achievement track.
  static void CountCaught();

  static void ResetStatics() {
    sin = nullptr;
    bonusForGame = 0;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine GameTimer();
  void StopTimer();
  // The first medal's icon, or nullptr.
  static MedalsIcon* FirstMedal();
  void ShowScore();
  Engine::RoutineHandle timer_;
};
