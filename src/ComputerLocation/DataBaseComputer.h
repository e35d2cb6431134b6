#pragma once
#include <vector>

#include "Engine/Core/Component.h"

// The data centre's static tables and the flag that it is on screen.
class DataBaseComputer : public Engine::Component {
 public:
  static inline DataBaseComputer* instance = nullptr;

  // The data centre is the location on screen.
  bool computerLockationOpen = false;
  // Flops price of each of the eight technologies.
  std::vector<double> technologyCost;
  // Techno points each technology grants.
  std::vector<int> techologyPointToResearch{1, 1, 1, 1, 2, 2, 3, 4};

  void StartBlock() {
    if (!instance) instance = this;
  }

  static void ResetStatics() { instance = nullptr; }

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
