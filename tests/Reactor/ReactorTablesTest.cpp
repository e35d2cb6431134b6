// The reactor's tables at their base values and as rescaled for each reactor level.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "ReactorTestScene.h"

using ReactorTest::Scene;

// Rod levels run from 0 to 36, production levels from 0 to 29, and the multipliers are indexed by
// reactor level from 0 to 25; hence the sizes 37, 30 and 26.
TEST(ReactorTables, BaseTablesHaveOneEntryPerLevelAndTheListedValues) {
  Scene s;
  s.Begin();
  const DataBaseReactor& db = *s.db;
  EXPECT_EQ(DataBaseReactor::instanse, s.db);
  ASSERT_EQ(db.rodSprts.size(), 37u);
  EXPECT_EQ(db.TopRodLevel(), 36);
  ASSERT_EQ(db.rod_profits_Ar.size(), 37u);
  ASSERT_EQ(db.rod_UP_cost_arr.size(), 37u);
  ASSERT_EQ(db.rod_UP_cost_Quant_arr.size(), 37u);
  ASSERT_EQ(db.costUranRod.size(), 30u);
  ASSERT_EQ(db.elevation_points.size(), 30u);
  ASSERT_EQ(db.up_Reactor_Multiplier.size(), 26u);
  EXPECT_EQ(db.maxProdLvl, 29);
  EXPECT_EQ(db.costSlotForRod, 2500);

  struct Entry {
    // A double holds these int and float table values exactly, so one exact comparison serves
    // every row.
    double got, want;
  };
  const Entry entries[] = {
      {db.rod_profits_Ar[0], 2},         {db.rod_profits_Ar[5], 16},
      {db.rod_profits_Ar[36], 44979112}, {db.rod_UP_cost_arr[0], 3000},
      {db.rod_UP_cost_arr[5], 4250},     {db.rod_UP_cost_arr[20], 8000},
      {db.rod_UP_cost_arr[21], 8500},    {db.rod_UP_cost_arr[29], 12500},
      {db.rod_UP_cost_arr[30], 13500},   {db.rod_UP_cost_arr[36], 27500},
      {db.costUranRod[0], 2500},         {db.costUranRod[29], 4000000},
      {static_cast<double>(db.elevation_points[0]), 25}, {static_cast<double>(db.elevation_points[29]), 10000},
      {db.up_Reactor_Multiplier[0], 1},  {db.up_Reactor_Multiplier[1], 1000},
      {db.up_Reactor_Multiplier[2], 1e7}, {db.up_Reactor_Multiplier[3], 1.5e11},
      {db.up_Reactor_Multiplier[4], 3e15},
  };
  for (size_t i = 0; i < std::size(entries); ++i) EXPECT_EQ(entries[i].got, entries[i].want) << "entry " << i;
  // The quant prices of levels 5..14 add up to the ten-level price of a level-5 rod.
  EXPECT_EQ(std::accumulate(db.rod_UP_cost_Quant_arr.begin() + 5, db.rod_UP_cost_Quant_arr.begin() + 15, 0), 65);
  // The prices climb by 250 a level here, from 4250 at level 5 to 6500 at level 14: ten prices
  // averaging 5375.
  EXPECT_EQ(std::accumulate(db.rod_UP_cost_arr.begin() + 5, db.rod_UP_cost_arr.begin() + 15, 0.0f), 53750.0f);
}

class RescaleByLevel : public ::testing::TestWithParam<int> {};

TEST_P(RescaleByLevel, PricesAndProfitsFollowTheReactorLevelWithoutCompounding) {
  const int L = GetParam();
  Scene s;
  s.Begin();
  ReactorProgress::ReactorLvl = L;
  // Twice: each rescale starts from the base tables.
  s.progress->ReCalcCostUpUranRods();
  // If the second call started from scaled values, the first profit at level 1 would be 2 * 1000 *
  // 1000 instead of 2000.
  s.progress->ReCalcCostUpUranRods();
  const DataBaseReactor& db = *s.db;

  const double factor = db.up_Reactor_Multiplier[static_cast<size_t>(L)];
  EXPECT_EQ(db.rod_profits_Ar[0], 2 * factor);
  EXPECT_EQ(db.rod_profits_Ar[36], 44979112 * factor);
  // Rod prices gain one zero per reactor level. The power is narrowed to float before multiplying
  // because EXPECT_EQ is exact and, at level 24, rounding matters.
  const float tens = static_cast<float>(std::pow(10.0, L));
  EXPECT_EQ(db.costUranRod[0], 2500.0f * tens);
  EXPECT_EQ(db.costUranRod[29], 4000000.0f * tens);
  // A slot's price grows by a fixed 2500 per level instead: 62500 at level 24.
  EXPECT_EQ(db.costSlotForRod, 2500 * (L + 1));
  // The exponent is one more than the level, so level 1 already raises by 1.33 squared, about
  // 1.769, and 3000 becomes about 5307. Level 0 is a separate case, since the formula would give
  // 1.33 there and not 1.
  const float raise = L >= 1 ? static_cast<float>(std::pow(static_cast<double>(1.33f), L + 1)) : 1.0f;
  EXPECT_EQ(db.rod_UP_cost_arr[0], 3000.0f * raise);
  EXPECT_EQ(db.rod_UP_cost_arr[36], 27500.0f * raise);
  // These never change with the level.
  EXPECT_EQ(db.rod_UP_cost_Quant_arr[36], 15);
  EXPECT_EQ(db.elevation_points[29], 10000);
}

INSTANTIATE_TEST_SUITE_P(Levels, RescaleByLevel, ::testing::Values(0, 1, 2, 5, 24));

TEST(ReactorTables, ExampleValuesAtLevelsZeroToTwo) {
  Scene s;
  s.Begin();
  struct Case {
    int level;
    double rodWorth;
    float rodPrice;
    int slotPrice;
  };
  // One scene passes through all three levels, so level 2 must give 2500 * 100 and not build on
  // the 25000 left by level 1.
  for (const Case c : {Case{0, 2, 2500, 2500}, Case{1, 2000, 25000, 5000}, Case{2, 2e7, 250000, 7500}}) {
    ReactorProgress::ReactorLvl = c.level;
    s.progress->ReCalcCostUpUranRods();
    EXPECT_EQ(s.db->rod_profits_Ar[0], c.rodWorth) << c.level;
    EXPECT_EQ(s.db->costUranRod[0], c.rodPrice) << c.level;
    EXPECT_EQ(s.db->costSlotForRod, c.slotPrice) << c.level;
  }
}

TEST(ReactorTables, SavedProductionCountersAreKeptInsideTheTables) {
  Scene s;
  s.Begin();
  struct Case {
    int lvl, actions, wantLvl, wantActions;
  };
  // The level is held to 0..29 and the action count to 0 or more, each by itself: level 45 becomes
  // 29 while its count of 2 stays.
  for (const Case c : {Case{7, 33, 7, 33}, Case{-3, 5, 0, 5}, Case{45, 2, 29, 2}, Case{29, -1, 29, 0}}) {
    s.db->LoadCounters(c.lvl, c.actions);
    EXPECT_EQ(s.db->rodProdLvl, c.wantLvl) << c.lvl;
    EXPECT_EQ(s.db->actionCount, c.wantActions) << c.actions;
    // The price of a new rod is always one of the table's.
    EXPECT_EQ(s.db->NewRodCost(), s.db->costUranRod[static_cast<size_t>(c.wantLvl)]);
  }
}
