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

  // Registers the instance and builds the legendary bonus tables.
  void StartBlock();

  static void ResetStatics() {
    instanse = nullptr;
    sciensOpen = false;
  }

 protected:
  void OnDestroy() override {
    if (instanse == this) instanse = nullptr;
  }
};
