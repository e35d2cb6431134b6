#pragma once
#include "Engine/Core/Component.h"

// The bonus-for-progress lines that fill while no event runs.
class OnlineFisrt_BoostForOfflineProgress : public Engine::Component {
 public:
  int startCount = 0;
  int resetCount = 0;
  void StartBlock() { ++startCount; }
  void ResetData() { ++resetCount; }

  // Factors of the running line boosts on the gun speed, the cells' MeV and the prestige
  // speed; 1 while none runs.
  float CheckSpeedBoost() const { return 1.0f; }
  float CheckMevBoost() const { return 1.0f; }
  float CheckPrestigeBoost() const { return 1.0f; }
};
