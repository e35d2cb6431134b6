/*
 * Holds the reactor's balance tables and the two saved counters, the production level and the
 * action count. StartBlock publishes the instance, fills the tables and zeroes the counters, so
 * LoadCounters has to come after it. Lookups by level guard their index, and ResetGame puts back
 * the basic prices and profits without touching the counters.
 */
#include "Reactor/DataBaseReactor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "Engine/Debug.h"

namespace {

// Indexed by rod level. An std::array given too few values still compiles and fills the rest with
// 0, so a new level needs its own entry here.
constexpr std::array<double, DataBaseReactor::rodLevels> kRodProfits{
    2,       3,       4,       6,       10,      16,       26,       42,       68,       108,
    172,     276,     442,     708,     1132,    1840,     2972,     4812,     7784,     12596,
    20380,   32976,   53356,   86332,   139688,  226020,   365708,   591728,   957436,   1549164,
    2506600, 4055764, 6562364, 10618128, 17180492, 27798320, 44979112};

// Neutrino prices before the discount, indexed by production level.
constexpr std::array<float, DataBaseReactor::prodLevels> kNewRodCosts{
    2500,   5000,   10000,  15000,  20000,  25000,  30000,  40000,   50000,   60000,
    75000,  90000,  110000, 125000, 150000, 175000, 200000, 250000,  300000,  400000,
    500000, 600000, 700000, 800000, 900000, 1000000, 1500000, 2250000, 3000000, 4000000};

constexpr std::array<int, DataBaseReactor::rodLevels> kRaiseQuantCosts{
    4, 4, 4, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11, 11, 12, 13, 14, 15};

// Its length sets maxProdLvl, so it has to stay in step with the rod prices above.
constexpr std::array<int, DataBaseReactor::prodLevels> kElevationPoints{
    25,  50,  100, 150,  200,  250,  300,  350,  400,  450,  500,  550,  600,  700,  800,
    900, 1000, 1250, 1500, 1750, 2000, 2250, 2500, 2750, 3000, 3500, 4000, 5000, 7500, 10000};

// Antimatter price of raising a rod from each level: +250 a level up to level 20, then +500 up
// to level 29, then the steep end.
std::vector<float> BaseRaiseCosts() {
  std::vector<float> costs;
  costs.reserve(DataBaseReactor::rodLevels);
  // Level 0 costs 3000, level 4 costs 4000 and level 20 costs 8000.
  for (int i = 0; i <= 20; ++i) costs.push_back(3000.0f + 250.0f * static_cast<float>(i));
  for (float c : {8500.0f, 9000.0f, 9500.0f, 10000.0f, 10500.0f, 11000.0f, 11500.0f, 12000.0f, 12500.0f})
    costs.push_back(c);
  // Levels 30 to 36. The three parts give 21 + 9 + 7 = 37 prices, one for each rod level.
  for (float c : {13500.0f, 15000.0f, 17500.0f, 20000.0f, 22500.0f, 25000.0f, 27500.0f}) costs.push_back(c);
  return costs;
}

// Pads to two digits, so stem "rod_lvl_" with 7 gives "rod_lvl_07". The buffer holds 31
// characters; snprintf cuts anything longer.
std::string Numbered(const char* stem, int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02d", stem, i);
  return buf;
}

}  // namespace

void DataBaseReactor::StartBlock() {
  if (!instanse) instanse = this;
  // A scene without pictures still gets one name per level, so the top level stays 36.
  if (rodSprts.empty())
    for (int i = 0; i < rodLevels; ++i) rodSprts.push_back(Numbered("rod_lvl_", i));
  if (reactor_Sprts.empty())
    for (int i = 0; i < reactorLevels; ++i) reactor_Sprts.push_back(Numbered("reactor_lvl_", i));

  ResetGame();
  rod_UP_cost_Quant_arr.assign(kRaiseQuantCosts.begin(), kRaiseQuantCosts.end());
  elevation_points.assign(kElevationPoints.begin(), kElevationPoints.end());
  maxProdLvl = static_cast<int>(elevation_points.size()) - 1;

  // One entry more than there are reactor levels, with index 0 as the neutral factor 1.
  up_Reactor_Multiplier.assign(reactorLevels + 1, 0.0);
  up_Reactor_Multiplier[0] = 1;
  up_Reactor_Multiplier[1] = 1000;
  // Each step multiplies by 5000 * i: entry 2 is 1000 * 5000 * 2 = 1e7 and entry 3 is 1e7 * 5000 *
  // 3 = 1.5e11. The growth is why the table holds doubles.
  for (size_t i = 2; i < up_Reactor_Multiplier.size(); ++i)
    up_Reactor_Multiplier[i] = up_Reactor_Multiplier[i - 1] * 1000 * 5 * static_cast<double>(i);

  rodProdLvl = 0;
  actionCount = 0;
}

// Refills whole tables, so it can run any number of times with the same result. Quant prices,
// elevation points and both counters stay as they are.
void DataBaseReactor::ResetGame() {
  rod_profits_Ar.assign(kRodProfits.begin(), kRodProfits.end());
  costUranRod.assign(kNewRodCosts.begin(), kNewRodCosts.end());
  rod_UP_cost_arr = BaseRaiseCosts();
  costSlotForRod = baseSlotCost;
}

void DataBaseReactor::LoadCounters(int savedProdLvl, int savedActionCount) {
  // Keeps the upper bound at 0 or more, as std::clamp needs a low end no higher than the high end.
  const int last = std::max(0, maxProdLvl);
  if (savedProdLvl < 0 || savedProdLvl > last) {
    Engine::Debug::LogError("DataBaseReactor: saved rodProdLvl " + std::to_string(savedProdLvl) +
                            " is outside 0.." + std::to_string(last));
    // Brought to the nearest valid level, not refused: with a last level of 29, a saved 35 becomes
    // 29 and a saved -2 becomes 0.
    savedProdLvl = std::clamp(savedProdLvl, 0, last);
  }
  if (savedActionCount < 0) {
    Engine::Debug::LogError("DataBaseReactor: saved actionCount " + std::to_string(savedActionCount) +
                            " is negative");
    savedActionCount = 0;
  }
  rodProdLvl = savedProdLvl;
  actionCount = savedActionCount;
}

const std::string& DataBaseReactor::RodSprite(int level) const {
  // Static because a reference is returned: it must outlive the call when the level has no
  // picture, such as -1 for an empty place.
  static const std::string none;
  return level >= 0 && static_cast<size_t>(level) < rodSprts.size() ? rodSprts[static_cast<size_t>(level)] : none;
}

float DataBaseReactor::NewRodCost() const {
  // Must precede the clamp, whose upper bound would be -1 for an empty table.
  if (costUranRod.empty()) return 0;
  const size_t lvl = static_cast<size_t>(std::clamp(rodProdLvl, 0, static_cast<int>(costUranRod.size()) - 1));
  return costUranRod[lvl];
}

double DataBaseReactor::RodProfit(int level) const {
  // A level outside the table earns 0, so an empty rod's -1 yields no profit.
  return level >= 0 && static_cast<size_t>(level) < rod_profits_Ar.size() ? rod_profits_Ar[static_cast<size_t>(level)]
                                                                          : 0.0;
}

void DataBaseReactor::ResetStatics() {
  instanse = nullptr;
  reactorOpen = false;
}

void DataBaseReactor::OnDestroy() {
  // A second database that never became the instance leaves the pointer alone when it goes.
  if (instanse == this) instanse = nullptr;
}
