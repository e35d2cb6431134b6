#pragma once
#include <vector>

#include "Engine/Core/Component.h"

// The science lab's static tables and the flag that the lab is on screen.
class DataBaseSciens : public Engine::Component {
 public:
  static inline DataBaseSciens* instanse = nullptr;
  // The science lab is the location on screen.
  static inline bool sciensOpen = false;

  static constexpr int legendaryLevels = 50;
  // Bonus percents of the reactor's and the collider's legendary scientists, by level.
  std::vector<int> legendaryBust_Reactor;
  std::vector<int> legendaryBust_Collider;

  // Study seconds of each level index before the study-speed research, and those in force.
  std::vector<int> timeForUp_Base;
  std::vector<int> timeForUp;
  // Knowledge added to the gain of every study (research and modules).
  int know_Univer_Bonus = 0;

  // Registers the instance and builds the study-time and legendary bonus tables.
  void StartBlock();
  // Study times shortened by the study-speed research's percent, rounded up to whole seconds.
  void TimeArrayRecalculation();
  // The university bonus from the more-knowledge research and the modules.
  void KnowUniverBonus();

  static void ResetStatics() {
    instanse = nullptr;
    sciensOpen = false;
  }

 protected:
  void OnDestroy() override {
    if (instanse == this) instanse = nullptr;
  }
};
