#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class UniversSlots;

// One seat of the lab: an ordinary scientist hired there, its level, its knowledge per second and
// its x2 doubling.
class Scientist : public Engine::Component {
 public:
  // The seat pressed last; the cards act on it.
  static inline Scientist* scientistChoosen = nullptr;

  UniversSlots* univerSlot = nullptr;
  bool onStudy = false;
  // The hire prompt, the figure, the study badge, the reward icon and the level badge.
  Engine::GameObject* plus = nullptr;
  Engine::GameObject* sceinstist = nullptr;
  Engine::GameObject* book = nullptr;
  Engine::GameObject* rewIcon = nullptr;
  Engine::GameObject* lvlNowObj = nullptr;
  // The x2 badge, its fill the share of the doubling left.
  Engine::Image* rewBonusObj = nullptr;
  Engine::Image* photoSciensImg = nullptr;
  Engine::Text* levelNowTxt = nullptr;
  Engine::Text* knowSpeedTxt = nullptr;

  // Portrait number, -1 on an empty seat.
  int scienstVariant = -1;
  // Level index 0 to 24, -1 on an empty seat.
  int levelNow = -1;
  // Knowledge per second with every multiplier and the doubling folded in.
  float knowlgeProfit = 0;
  // 2 while the doubling is applied, else 1.
  int rewardSceintBonus = 1;
  int timer_RwrBonus = 0;
  bool rwrdBonus = false;

  bool Hired() const { return levelNow >= 0; }
  bool Studying() const { return onStudy; }

  // Puts the doubling's second on the one-second tick.
  void SubscribeEvent();
  // Empties the seat.
  void AppointData_Start();
  // Restores a saved seat: the profit as saved, a reward time above 0 a running doubling.
  void AppointData_Start(int photo, int lvl, float know, int timer);
  // Hires portrait variant at level lvl with the knowledge base knowStart.
  void HireScientist(int variant, int lvl, float knowStart);
  // One level up with the knowledge base knowStart; the knowledge speed is the caller's.
  void AppointData(float knowStart);
  // Starts (true) or ends (false) a study of time seconds.
  void Study(bool study, int time);
  // One second of the x2 doubling.
  void RewardBonusTimer();
  // Empties the seat after a contract break.
  void BreakContract();
  // The seat was pressed.
  void OpenInfoPanel();
  // The hired look (true) or the empty one (false).
  void OpenCloseGo(bool scienseOpen);
  void AppointTexts();

  // The per-seat steps of the rescales: the new profit, added to the knowledge speed unless the
  // seat studies.
  void Bust_From_Reactor();
  void Bust_From_Legenary(int lvl);
  // The profit divided by the boost it carries (carriedPercent) and multiplied by the new one.
  void Bust_From_Legenary(int lvl, int carriedPercent);
  void Bust_From_TechnoUp(int lvl);
  void Bust_From_EnergoCard(float oldValue, float valueNow);
  void Bust_From_OnlineBonus();

  static void ResetStatics() { scientistChoosen = nullptr; }

 protected:
  void OnDestroy() override {
    if (scientistChoosen == this) scientistChoosen = nullptr;
  }

 private:
  bool subscribed_ = false;
  void ShowBadge(bool on);
  void BadgeFill();
  // The rescale's frame for one seat, after its new profit is in place.
  void Recount();
};
