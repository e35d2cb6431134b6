#pragma once
#include "Engine/Core/Component.h"

// The data centre's timed reward offers; their profit and speed factors act on every line.
class RewardBlockCompLine : public Engine::Component {
 public:
  // Multiplies every line's profit: 1, or 10 while the profit offer runs.
  static inline int profitBonusRwrd = 1;
  // Divides every line's fill time: 1, or 5 while the speed offer runs.
  static inline int speedBonusRwrd = 1;

  static void ResetStatics() {
    profitBonusRwrd = 1;
    speedBonusRwrd = 1;
  }
};
