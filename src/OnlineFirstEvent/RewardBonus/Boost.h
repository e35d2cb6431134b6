#pragma once
#include <cstdint>
#include <string>

#include "OnlineFirstEvent/RewardBonus/BoostType.h"
#include "OnlineFirstEvent/RewardBonus/BoostVisual.h"

// One timed boost of the event: its factor is in force only while it runs.
struct Boost {
  BoostType boostType = BoostType::SpeedGun;
  std::string name;
  int32_t multiplier = 1;
  bool isActive = false;
  int32_t currentTimer = 0;
  int32_t maxMultiplier = 1;
  BoostVisual visual;

  Boost() = default;
  Boost(BoostType boostTypeBase, std::string nameVal, int32_t Timer, int32_t multiplierBase, BoostVisual visualB);

  // State from the timer alone; the boosted value is left to its owner's own start.
  void StartBlock();
  // State from the timer, and the boosted value recomputed.
  void CheckActive();
  void AppointChange();
  // One second of the boost's countdown.
  void Tick();
  // Runs the boost for this many seconds from now, whatever was left.
  void ActivateBonus(int32_t timer);
};
