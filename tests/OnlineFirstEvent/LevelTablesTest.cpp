// The online event's level tables: the energy range and charge times per block level, built in
// the rounding the balance was tuned on, and the constant atoms-to-next-level coefficients.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "SceneHarness.h"

namespace {

struct LevelTablesTest : ::testing::Test {
  SceneHarness h;
  DataBaseOnlineFirst* data = nullptr;

  void SetUp() override {
    h.NewScene();
    data = h.scene->CreateObject("OnlineFirst")->AddComponent<DataBaseOnlineFirst>();
    h.Begin();
  }
};

using T = DataBaseOnlineFirst;

// Hand computation with the default coefficients (min 1 × 1.13 per level, max 2 × 1.14 per level,
// charge 10 × 1.15 per level), each step rounded as the tables are built:
//   level 1:   min = 1 × 1.13f = 1.13f; max = 2 × 1.14f = 2.28f rounded to 2.27999997f;
//              charge = 10 × 1.149999976158142 (1.15f widened) = 11.49999976158142.
//   level 85:  1.13^85 = 32483.865 in exact powers; the 85 single-precision steps end at
//              32483.8516f. 2 × 1.14^85 = 137385.962; steps end at 137385.781f.
//              10 × 1.149999976158142^85 = 1443163.92675436 (a plain 1.15 would give 1443166.47).
//   level 171: 1.13^171 = 1.1923776738e9 exactly; steps end at 1.19237696e9f.
//              2 × 1.14^171 = 1.07586945e10; steps end at 1.07586734e10f.
//              10 × 1.149999976158142^171 = 2.3951303877519e11 (plain 1.15: 2.3951388789368e11).
struct LevelRow {
  int level;
  float minEnergy;
  float maxEnergy;
  double charge;
};
constexpr LevelRow kRows[] = {
    {0, 1.0f, 2.0f, 10.0},
    {1, 1.13f, 2.27999997f, 11.499999761581421},
    {85, 32483.8516f, 137385.781f, 1443163.9267543613},
    {171, 1.19237696e9f, 1.07586734e10f, 239513038775.18634},
};

TEST_F(LevelTablesTest, StartBlockFillsTheEnergyRangeAndChargeTimesStepByStep) {
  data->StartBlock();
  for (const LevelRow& r : kRows) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(T::minEnergy[r.level], r.minEnergy);
    EXPECT_EQ(T::maxEnergy[r.level], r.maxEnergy);
    EXPECT_EQ(T::base_Time_ChargingGun[r.level], r.charge);
  }
  // Not a power taken at once, nor a plain double 1.15.
  EXPECT_NE(T::minEnergy[171], static_cast<float>(std::pow(1.13, 171)));
  EXPECT_GT(std::abs(T::base_Time_ChargingGun[171] - 10.0 * std::pow(1.15, 171)), 5e5);
}

TEST_F(LevelTablesTest, TablesHoldEveryLevelAndGrowWithIt) {
  EXPECT_EQ(T::maxAtomLvl, 172);
  EXPECT_EQ(T::minEnergy.size(), 172u);
  EXPECT_EQ(T::maxEnergy.size(), 172u);
  EXPECT_EQ(T::base_Time_ChargingGun.size(), 172u);
  EXPECT_EQ(T::block_cellFill_coef.size(), 172u);

  data->StartBlock();
  for (int i = 1; i < T::maxAtomLvl; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(T::minEnergy[i], T::minEnergy[i - 1]);
    EXPECT_GT(T::maxEnergy[i], T::maxEnergy[i - 1]);
    EXPECT_GT(T::base_Time_ChargingGun[i], T::base_Time_ChargingGun[i - 1]);
    // A cell's range never turns over, and the coefficient never falls nor jumps.
    EXPECT_LT(T::minEnergy[i], T::maxEnergy[i]);
    const int step = T::block_cellFill_coef[i] - T::block_cellFill_coef[i - 1];
    EXPECT_TRUE(step == 0 || step == 1) << "step " << step;
  }
  EXPECT_TRUE(std::isfinite(T::maxEnergy[171]));
}

TEST_F(LevelTablesTest, CellFillCoefficientsAtTheirBoundaries) {
  // Hand rule: L / 10 + 1 below 100, 11 for 100..104, 12 for 105..109, L - 97 from 110.
  struct Row {
    int level;
    int coef;
  };
  constexpr Row rows[] = {{0, 1},    {9, 1},    {10, 2},   {50, 6},    {85, 9},    {99, 10},
                          {100, 11}, {104, 11}, {105, 12}, {109, 12},  {110, 13}, {150, 53},
                          {171, 74}};
  for (const Row& r : rows) EXPECT_EQ(T::block_cellFill_coef[r.level], r.coef) << "level " << r.level;
}

TEST_F(LevelTablesTest, BeforeTheFirstStartOnlyTheConstantTableIsFilled) {
  for (int i = 0; i < T::maxAtomLvl; ++i) {
    EXPECT_EQ(T::minEnergy[i], 0.0f);
    EXPECT_EQ(T::maxEnergy[i], 0.0f);
    EXPECT_EQ(T::base_Time_ChargingGun[i], 0.0);
  }
  EXPECT_EQ(T::block_cellFill_coef[171], 74);
}

TEST_F(LevelTablesTest, StartBlockRefillsFromTheCurrentCoefficients) {
  data->StartBlock();
  const auto min1 = T::minEnergy, max1 = T::maxEnergy;
  const auto charge1 = T::base_Time_ChargingGun;
  data->StartBlock();
  EXPECT_EQ(T::minEnergy, min1);
  EXPECT_EQ(T::maxEnergy, max1);
  EXPECT_EQ(T::base_Time_ChargingGun, charge1);

  // Another setup writes over every entry: min 3 × 2^i, max 0.5 × 1.5^i (exact in floats).
  data->coefMinEnergy = 2.0f;
  data->startCost_MinEnergy = 3.0f;
  data->coefMaxEnergy = 1.5f;
  data->startCost_MaxEnergy = 0.5f;
  data->StartBlock();
  EXPECT_EQ(T::minEnergy[0], 3.0f);
  EXPECT_EQ(T::minEnergy[10], 3072.0f);
  EXPECT_EQ(T::maxEnergy[0], 0.5f);
  EXPECT_EQ(T::maxEnergy[2], 1.125f);
  EXPECT_EQ(T::base_Time_ChargingGun, charge1);

  data->coefMinEnergy = 1.13f;
  data->startCost_MinEnergy = 1.0f;
  data->coefMaxEnergy = 1.14f;
  data->startCost_MaxEnergy = 2.0f;
  data->StartBlock();
  EXPECT_EQ(T::minEnergy, min1);
  EXPECT_EQ(T::maxEnergy, max1);
}

TEST_F(LevelTablesTest, SceneTeardownReturnsTheTablesToTheirFirstState) {
  data->StartBlock();
  DataBaseOnlineFirst::locationOpen = true;
  T::block_cellFill_coef[0] = 99;
  DataBaseOnlineFirst::ResetStatics();
  EXPECT_FALSE(DataBaseOnlineFirst::locationOpen);
  EXPECT_EQ(T::minEnergy[171], 0.0f);
  EXPECT_EQ(T::base_Time_ChargingGun[0], 0.0);
  EXPECT_EQ(T::block_cellFill_coef[0], 1);
}

TEST(LevelTablesInMainScene, TheHubReachesTheTablesOnTheEventObject) {
  MainSceneHarness m;
  m.BuildMain();
  ASSERT_NE(m.hub->dataOnlineFirst, nullptr);
  EXPECT_EQ(m.hub->dataOnlineFirst->gameObject()->name, "OnlineFirst");
  EXPECT_EQ(m.hub->mnPr_Online1->gameObject()->parent(), m.hub->dataOnlineFirst->gameObject());
}

}  // namespace
