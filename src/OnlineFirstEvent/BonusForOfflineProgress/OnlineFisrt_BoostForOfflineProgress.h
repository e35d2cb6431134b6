#pragma once
#include "Engine/Core/Component.h"

// The bonus-for-progress lines that fill while no event runs.
class OnlineFisrt_BoostForOfflineProgress : public Engine::Component {
 public:
  int startCount = 0;
  int resetCount = 0;
  void StartBlock() { ++startCount; }
  void ResetData() { ++resetCount; }
};
