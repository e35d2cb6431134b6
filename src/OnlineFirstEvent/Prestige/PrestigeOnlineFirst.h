#pragma once
#include "Engine/Core/Component.h"

// The event's prestige: its speed and the prestige paid for time away.
class PrestigeOnlineFirst : public Engine::Component {
 public:
  // The prestige speed when the game lost focus, for the time it was away.
  static inline float startSpeed_Offline = 0.0f;
  // Seconds away paid so far in this run, and how often they were asked for.
  double offlineSecondsPaid = 0.0;
  int offlineBonusCalls = 0;

  float CalcSpeed() const { return 0.0f; }
  void GetOfflinePrestigeBonus(float seconds) {
    ++offlineBonusCalls;
    if (seconds > 0.0f) offlineSecondsPaid += seconds;
  }

  static void ResetStatics() { startSpeed_Offline = 0.0f; }
};
