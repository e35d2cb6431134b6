/*
 * Logs an event only when the level exactly matches an entry of a fixed list: 10 sends
 * AtomMaxLvl_10, 11 sends nothing, and a jump from 9 to 11 skips the event for 10.
 */
#include "Main_Singlton/StaticsTime.h"

#include <algorithm>
#include <array>
#include <string>

#include "Engine/Services/Analytics.h"

namespace {
constexpr std::array<int, 23> kMilestones = {3,  5,  10, 15,  20,  25,  30,  35,  40,  45,  50, 55,
                                             60, 70, 80, 90, 100, 110, 120, 130, 140, 200, 300};
}  // namespace

bool StaticsTime::IsMilestone(int maxLvl) {
  return std::find(kMilestones.begin(), kMilestones.end(), maxLvl) != kMilestones.end();
}

void StaticsTime::MaxAtomLvl(int maxLvl) {
  if (!IsMilestone(maxLvl)) return;
  Engine::Analytics::LogEvent("AtomMaxLvl_" + std::to_string(maxLvl));
}
