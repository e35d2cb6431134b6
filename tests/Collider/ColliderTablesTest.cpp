/*
 * Pins the collider's number tables and the calculations that read them: prices, trap volumes,
 * generator steps and the N13 volume. The tests overwrite fields of DataBaseCollider directly,
 * call one method and compare the result, so each shows which fields that method sets. Table sizes
 * are asserted before any entry is read, since the indexing itself has no bounds check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ColliderScene.h"

namespace {

TEST(ColliderTables, PricesVolumesAndGeneratorTablesKeepTheirOddEntries) {
  ColliderScene s;
  const DataBaseCollider& c = s.collider();
  ASSERT_EQ(c.costRestoreTrap_Netitrino.size(), 16u);
  ASSERT_EQ(c.costRestoreTrap_Knowledge.size(), 16u);
  ASSERT_EQ(c.upVolume_Cost.size(), 28u);
  ASSERT_EQ(c.volumeValue_Arr.size(), 28u);
  ASSERT_EQ(c.generator_Cost_Arr.size(), 59u);
  ASSERT_EQ(c.generator_CostSum_Arr.size(), 59u);
  // One entry more than the costs: level 0 has a rate before any step is paid, so 59 steps give
  // levels 0 to 59.
  ASSERT_EQ(c.generator_Profit_Arr.size(), 60u);

  struct TrapPrice {
    int open;
    float neutrinos;
    float knowledge;
  };
  // The index is the number of traps already open. Neutrino prices fit steps of 25000 from 200000,
  // but the last knowledge price rises by 1000000, from 8 to 9 million, where the third rose by
  // 500000.
  for (const TrapPrice& p : std::vector<TrapPrice>{
           {0, 0, 0}, {1, 0, 0}, {2, 200000, 2000000}, {3, 225000, 2500000}, {14, 500000, 8000000},
           {15, 525000, 9000000}}) {
    EXPECT_EQ(c.costRestoreTrap_Netitrino[static_cast<size_t>(p.open)], p.neutrinos) << p.open;
    EXPECT_EQ(c.costRestoreTrap_Knowledge[static_cast<size_t>(p.open)], p.knowledge) << p.open;
  }

  struct Volume {
    int level;
    double volume;
    float cost;
  };
  // Level 7 is 30 doubled seven times, 3840, but level 8 is 7750 and not 7680, and level 9 is
  // 15625. A doubling formula from 30 would miss these, so the values must stay as listed.
  for (const Volume& v : std::vector<Volume>{{0, 30, 2100},
                                             {7, 3840, 5200},
                                             {8, 7750, 5700},
                                             {9, 15625, 6300},
                                             {27, 4096000000.0, 22400}}) {
    EXPECT_EQ(c.volumeValue_Arr[static_cast<size_t>(v.level)], v.volume) << v.level;
    EXPECT_EQ(c.upVolume_Cost[static_cast<size_t>(v.level)], v.cost) << v.level;
  }

  EXPECT_EQ(c.generator_Cost_Arr[18], 2500000.0);
  EXPECT_EQ(c.generator_Cost_Arr[58], 5.25e17);
  double sum = 0;
  for (size_t i = 0; i < c.generator_Cost_Arr.size(); ++i) {
    // Summed in index order because the late costs exceed what a double holds exactly; another
    // order could round differently and fail the exact comparison.
    sum += c.generator_Cost_Arr[i];
    EXPECT_EQ(c.generator_CostSum_Arr[i], sum) << i;
  }
  struct Rate {
    int level;
    float profit;
  };
  for (const Rate& r : std::vector<Rate>{{0, 0.1f}, {5, 0.6f}, {6, 0.8f}, {33, 9.5f}, {34, 10.0f}, {35, 11.0f},
                                         {59, 35.0f}})
    EXPECT_EQ(c.generator_Profit_Arr[static_cast<size_t>(r.level)], r.profit) << r.level;
}

TEST(ColliderTables, StartBlockGivesThirtyAttemptsOnlyWithoutASave) {
  for (bool withSave : {false, true}) {
    ColliderScene s(withSave);
    DataBaseCollider& c = s.collider();
    c.attemtQua = 12.5f;
    c.allOpenTraps = 9;
    c.box_Filling_Now = 40;
    c.volume_N13 = 3;
    s.info->n13_ValTxt->text = "";
    // The scene's constructor has already run this once; the second run, over changed fields,
    // shows which of them it overwrites. Only the attempts depend on the save: 12.5 stays with one
    // and becomes 30 without.
    c.StartBlock();
    EXPECT_EQ(c.attemtQua, withSave ? 12.5f : 30.0f) << withSave;
    EXPECT_EQ(c.allOpenTraps, 1);
    EXPECT_EQ(c.box_Filling_Now, 0.0f);
    EXPECT_EQ(c.volume_N13, 1.0f);
    EXPECT_EQ(s.info->n13_ValTxt->text, "1");
    EXPECT_EQ(c.oneGoAntimater, 5);
    EXPECT_EQ(c.costOneAttemp, 2500);
    EXPECT_EQ(DataBaseCollider::instance, &c);
  }
}

// Unlike a first start without a save, a reset leaves 0 attempts, not 30. The stored profit also
// goes to 0, not to the 0.1 that the table holds for level 0.
TEST(ColliderTables, ResetLeavesNoAttemptsAndAnEmptyBox) {
  ColliderScene s;
  DataBaseCollider& c = s.collider();
  c.attemtQua = 77;
  c.box_Filling_Now = 5000;
  c.generatorLvl = 7;
  c.collider_AntimaterProfit = 0.9f;
  c.volume_N13 = 4.5f;
  c.oneGoAntimater = 9;
  c.ResetGame();
  EXPECT_EQ(c.attemtQua, 0.0f);
  EXPECT_EQ(c.box_Filling_Now, 0.0f);
  EXPECT_EQ(c.generatorLvl, 0);
  EXPECT_EQ(c.collider_AntimaterProfit, 0.0f);
  EXPECT_EQ(c.volume_N13, 1.0f);
  EXPECT_EQ(s.info->n13_ValTxt->text, "1");
  EXPECT_EQ(c.oneGoAntimater, 5);
}

TEST(ColliderTables, GeneratorLevelCountsTheStepsTheFillingCovers) {
  ColliderScene s;
  DataBaseCollider& c = s.collider();
  struct Case {
    float filling;
    int level;
  };
  // A step counts once its full cost is reached: 100 gives level 1, and 349 stays there because
  // the second step needs 100 + 250 = 350. The last row covers all 59 steps, and that level is
  // still a valid index into the 60 profit rates.
  for (const Case& k : std::vector<Case>{{0, 0},
                                         {99.5f, 0},
                                         {100, 1},
                                         {349, 1},
                                         {350, 2},
                                         {850, 3},
                                         {5e17f, 58},
                                         {1e18f, 59}}) {
    c.box_Filling_Now = k.filling;
    c.CalcGeneratorLvl();
    EXPECT_EQ(c.generatorLvl, k.level) << k.filling;
  }
}

// The card bonus is a percentage and multiplies the research part: 50 alone gives 1.5, and with
// level 21 it gives 1.5 x (inc[21] + 1). Levels outside the table are held to its range, so -3
// reads like level 0.
TEST(ColliderTables, N13VolumeFollowsTheModuleBonusAndTheResearchLevel) {
  ColliderScene s;
  DataBaseCollider& c = s.collider();
  std::vector<int>& inc = s.research->antimaterCollider_Inc_Arr;
  // The cases below read entry 21 directly, so a shorter table must stop the test here.
  ASSERT_GT(inc.size(), 21u);
  struct Case {
    float card;
    int level;
    float volume;
  };
  const int last = static_cast<int>(inc.size()) - 1;
  for (const Case& k : std::vector<Case>{
           {0, 0, 1.0f},
           {50, 0, 1.5f},
           {0, 21, static_cast<float>(inc[21] + 1)},
           {50, 21, 1.5f * static_cast<float>(inc[21] + 1)},
           // A level beyond the table reads as its last level.
           {0, last + 40, static_cast<float>(inc[static_cast<size_t>(last)] + 1)},
           {0, -3, 1.0f}}) {
    s.cards->collider_N13Power_24 = k.card;
    s.research->antimaterCollider_lvl = k.level;
    c.CalcVolumeN13();
    EXPECT_EQ(c.volume_N13, k.volume) << k.card << " " << k.level;
  }
}

}  // namespace
