/*
 * Checks the price tables, buy markers and level resets of the upgrade shops against fixed
 * numbers. The fixture builds a HubScene, and the tests then write level fields directly and push
 * energy or antimatter through the hub, so that a marker's change can be traced to one call. The
 * antimatter prices for one level are filled in when the scene begins, and a test that needs them
 * without beginning it sets them by hand. The reward upgrade is tested on a scene of its own.
 */
#include <gtest/gtest.h>

#include "Main_Singlton/HubScene.h"

namespace {

class Shops : public ::testing::Test {
 protected:
  Shops() {
    s.mn->StartBlock();
    s.upMoney->beacon = s.Panel("energyBeacon");
    s.upAnti->beacon = s.Panel("antimatterBeacon");
    // Both markers start hidden because a gain leaves a shown marker as it is, so one left on
    // would spoil the first check of a test.
    s.upMoney->beacon->SetActive(false);
    s.upAnti->beacon->SetActive(false);
  }
  HubScene s;
};

TEST_F(Shops, EnergyTablesHaveTheirLengthsAndSums) {
  const UpgradeMoney& up = *s.upMoney;
  EXPECT_EQ(up.createSpeedCostArrayUP_Lv.size(), 51u);
  EXPECT_EQ(up.thermoSintezCostArrayUP_Lv.size(), 2348u);
  EXPECT_EQ(up.twoAtomsChanceCostArrayUP_Lv.size(), 76u);
  EXPECT_EQ(up.atomPlusOneLvlCostArrayUP_Lv.size(), 51u);
  EXPECT_EQ(LargeNum::ParseToDouble(up.createSpeedCostArrayUP_Lv[0]), 550.0);
  // poW acts as the power of ten: a steady factor of 5.5 from 550 gives 550 * 5.5^49, about
  // 1.04e39.
  EXPECT_EQ(up.createSpeedCostArrayUP_Lv[49].poW, 39);
  EXPECT_EQ(up.twoAtomsChanceCostArrayUP_Lv[74].poW, 106);
  EXPECT_EQ(up.atomPlusOneLvlCostArrayUP_Lv[49].poW, 101);
  EXPECT_EQ(up.thermoSintezCostArrayUP_Lv[2346].poW, 1092);
  // Sums: s[1] = c[0] + c[1].
  EXPECT_NEAR(LargeNum::ParseToDouble(up.createSpeed_MAX_CostArrayUP_Lv[1]), 550 + 550 * 5.5, 0.01);
}

TEST_F(Shops, TheCreationLevelPriceRisesLessAroundACircleBoundary) {
  const auto& c = s.upMoney->thermoSintezCostArrayUP_Lv;
  // Needs i of at least 1, and prices small enough for a double. The end of this table, near
  // 1e1092, is far beyond that.
  auto ratio = [&c](size_t i) { return LargeNum::ParseToDouble(c[i]) / LargeNum::ParseToDouble(c[i - 1]); };
  EXPECT_NEAR(ratio(1), 3.0, 1e-5);
  EXPECT_NEAR(ratio(114), 3.0, 1e-5);
  // The cheap steps run from 115 to 118. 233 and 236 are 115 and 118 moved on by 118, so the
  // second circle is covered as well.
  for (size_t i : {115u, 116u, 117u, 118u, 233u, 236u}) EXPECT_NEAR(ratio(i), 1.2, 1e-5) << i;
  EXPECT_NEAR(ratio(119), 3.0, 1e-5);
}

TEST_F(Shops, EnergyBeaconFollowsTheNextPrices) {
  UpgradeMoney& up = *s.upMoney;
  // Gains of 549 and then 1 reach 550, the first creation speed price, so a score equal to the
  // price is enough.
  s.hub->Score_Inc(LargeNum(549.0));
  EXPECT_FALSE(up.beacon->activeSelf());
  s.hub->Score_Inc(LargeNum(1.0));
  EXPECT_TRUE(up.beacon->activeSelf());
  // A spend elsewhere re-evaluates it; a gain while it is shown does not.
  s.hub->Score_Inc_Minus(LargeNum(100.0));
  EXPECT_FALSE(up.beacon->activeSelf());
  up.beacon->SetActive(true);
  s.hub->Score_Inc(LargeNum(1.0));
  EXPECT_TRUE(up.beacon->activeSelf());
  // A line at its top level never lights it.
  up.createSpeedUP_Lv = 50;
  s.hub->Score_Inc_Minus(LargeNum(0.0));
  EXPECT_FALSE(up.beacon->activeSelf());
}

TEST_F(Shops, PrestigeTakesTheEnergyLevelsBack) {
  UpgradeMoney& up = *s.upMoney;
  up.createSpeedUP_Lv = 9;
  up.twoAtomsChanceUP_Lv = 4;
  up.atomPlusOneLvlUP_Lv = 2;
  up.beacon->SetActive(true);
  s.mn->maxAtomsLVL = 250;
  s.mn->atomLvlNow = 240;
  up.Reset_Prestige();
  EXPECT_EQ(up.createSpeedUP_Lv, 0);
  EXPECT_EQ(up.twoAtomsChanceUP_Lv, 0);
  EXPECT_EQ(up.atomPlusOneLvlUP_Lv, 0);
  // 240 drops to 236, which is 2 * 118, the start of the circle it was in.
  EXPECT_EQ(s.mn->atomLvlNow, 236);
  EXPECT_FALSE(up.beacon->activeSelf());
}

TEST_F(Shops, AntimatterTablesMatchTheirTellingValues) {
  const UpgForAntimater& up = *s.upAnti;
  struct Row {
    const std::vector<float>& c;
    const std::vector<float>& sums;
    size_t length, at;
    float price, sum;
  };
  const Row rows[] = {{up.mergeAtomPlusUP_Array, up.mergeAtomArrayUP_Lv_MAX, 200, 199, 182595, 11582235},
                      {up.morePreatigeArrayUP_Lv, up.morePreatigeArrayUP_Lv_MAX, 201, 199, 295796, 18785390},
                      {up.weightPerstigeCostArrayUP_Lv, up.weightPerstigeCostArrayUP_Lv_MAX, 201, 199, 382686, 24288740},
                      {up.offlineCostArrayUP_Lv, up.offline_MAX_CostArrayUP_Lv, 48, 46, 3200, 50375}};
  for (const Row& r : rows) {
    ASSERT_EQ(r.c.size(), r.length);
    ASSERT_EQ(r.sums.size(), r.length);
    EXPECT_EQ(r.c[r.at], r.price);
    // Exact comparison works even above 16777216, where a float holds only even whole numbers:
    // 18785390 and 24288740 are both even.
    EXPECT_EQ(r.sums[r.at], r.sum);
  }
  EXPECT_EQ(up.mergeAtomPlusUP_Array[14], 315.0f);
  EXPECT_EQ(up.mergeAtomPlusUP_Array[15], 357.0f);
}

TEST_F(Shops, AntimatterBeaconIgnoresTheOfflineLine) {
  UpgForAntimater& up = *s.upAnti;
  up.costUp_antimater = 15;
  up.costUp_mergeAtom = 21;
  // Every line but offline at its top: only offline could be bought.
  up.mergeAtomPlusUPNew_Lv = 200;
  up.antimeterBoostUP_Lv = 2500;
  up.morePreatigeUP_Lv = 200;
  up.weightPerstigeUP_Lv = 200;
  s.hub->Antimater_Inc(1e6f);
  EXPECT_FALSE(up.beacon->activeSelf());
  up.weightPerstigeUP_Lv = 0;
  s.hub->Antimater_Inc(1);
  EXPECT_TRUE(up.beacon->activeSelf());
  // A gain leaves a shown marker alone; a spend looks again.
  up.weightPerstigeUP_Lv = 200;
  s.hub->Antimater_Inc(1);
  EXPECT_TRUE(up.beacon->activeSelf());
  // A negative amount through the same method counts as a spend.
  s.hub->Antimater_Inc(-1);
  EXPECT_FALSE(up.beacon->activeSelf());
}

TEST_F(Shops, TheComponentStartSetsTheOneLevelPrices) {
  s.upAnti->antimeterBoostUP_Lv = 4;
  s.upAnti->mergeAtomPlusUPNew_Lv = 15;
  // The levels must be set before this call, which derives the prices from them: 357 is entry 15
  // of the merge table, and 75 is 15 * (4 + 1).
  s.Begin();
  EXPECT_EQ(s.upAnti->costUp_antimater, 75.0f);
  EXPECT_EQ(s.upAnti->costUp_mergeAtom, 357.0f);
}

TEST(UpForReward, BonusOfALevel) {
  HubScene s;
  struct Case {
    int lvl;
    float percent;
  };
  // The values fit 100 + 19n + n * n: level 10 gives 100 + 190 + 100 = 390. The first step is
  // therefore 20, the nextBust expected below.
  for (const Case& c : {Case{0, 100}, Case{1, 120}, Case{10, 390}, Case{5000, 25095100}}) {
    s.upReward->rwrdEnergyBonusUP_Lv = c.lvl;
    EXPECT_EQ(s.upReward->CalcBustValue(), c.percent) << c.lvl;
  }
  s.upReward->rwrdEnergyBonusUP_Lv = 7;
  s.upReward->StartBlock();
  EXPECT_EQ(s.upReward->rwrdEnergyBonusUP_Lv, 0);  // no saved game
  EXPECT_EQ(s.upReward->nextBust, 20.0f);
}

}  // namespace
