// The data centre's derived values: fill times, profits, prices, factors, prestige, the hand
// distribution roll and the two kinds of transistor grant.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "DataCentreScene.h"
#include "Engine/Core/Random.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"

namespace {

using DataCentreTest::SmallScene;

// The time is base / (boost + gold) until it reaches one second. Boost beyond the base time is
// surplus: up to 1 it changes nothing, and above that the time is interpolated from the sub-second
// table. With base 5, a boost of 1 + 4 gives 1 second, and a boost of 55 leaves a surplus of 50.
TEST(ComputerLineProgress, FillTimeFromBaseTimeAndSummedSpeedBoost) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  const std::vector<float>& sub = s.db->subTime;
  const std::vector<float>& qua = s.db->quaToUpsTime;
  // Between two entries of the sub-second table: slope in single precision, the rest in double.
  const auto between = [&](double surplus, size_t k) {
    // The slope must be rounded to float exactly as in the tested code, because the results are
    // compared for exact equality.
    const float slope = (sub[k - 1] - sub[k]) / (qua[k] - qua[k - 1]);
    return static_cast<double>(sub[k - 1]) - (surplus - static_cast<double>(qua[k - 1])) * static_cast<double>(slope);
  };
  struct Case {
    const char* what;
    double boost, gold;
    int speedOffer;
    double seconds;
    bool fast;
  };
  const Case cases[] = {
      {"boost 1", 1, 0, 1, 5.0, false},
      {"boost equal to the base time", 5, 0, 1, 1.0, false},
      {"gold part adds to the boost", 1, 4, 1, 1.0, false},
      {"surplus below 1", 5.5, 0, 1, 1.0, false},
      {"surplus exactly 1", 6, 0, 1, 1.0, false},
      {"surplus 50", 55, 0, 1, between(50, 1), false},
      {"surplus 100", 105, 0, 1, between(100, 1), false},
      {"surplus inside the table", 5 + 1e10, 0, 1, between(1e10, 10), false},
      {"the speed offer divides by 5", 5 + 1e10, 0, 5, between(1e10, 10) / 5, true},
      {"speed offer on a slow line", 1, 0, 5, 1.0, false},
      {"surplus far down the table", 5 + 1e12, 0, 1, between(1e12, 12), true},
      {"surplus beyond the table", 5 + 1e21, 0, 1, 1.0, false},
  };
  // The fast flag goes by the time after the speed offer: a surplus of 1e10 is not fast by itself
  // but is once divided by 5. A slow line also gets the division, 5 / 5 = 1 second, without
  // becoming fast.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RewardBlockCompLine::speedBonusRwrd = k.speedOffer;
    EXPECT_EQ(c.CalcOneSpeed(0, 5, k.boost, k.gold), k.seconds);
    EXPECT_EQ(c.bigestSpeed[0], k.fast);
  }
  // These fixed numbers check the helper itself, so that an error shared by the helper and the
  // code would show. Going from 50 to 100 lowers the time by 0.075.
  EXPECT_NEAR(between(50, 1), 0.925, 1e-7);
  EXPECT_NEAR(between(100, 1), 0.85, 1e-7);

  // CalcSpeed stores every line's time, open or not.
  RewardBlockCompLine::speedBonusRwrd = 1;
  (*c.speed_Bust)[8] = 25;
  (*c.gold_speed_Bust)[8] = 25;
  c.CalcSpeed();
  EXPECT_EQ(c.speed_Now[0], 5.0);
  EXPECT_EQ(c.speed_Now[1], 15.0);
  EXPECT_EQ(c.speed_Now[8], 1.0);
}

TEST(ComputerLineProgress, ANewDataCentreAndItsPrices) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  EXPECT_EQ(c.speed_Now[0], 5.0);
  EXPECT_EQ(c.profit_Now[0], 4.0);
  // Flops per second are profit over fill time, 4 / 5, with only the first line open.
  EXPECT_EQ(c.flops_speed, 0.8);
  EXPECT_EQ(s.hub->infoTxt->technoRes_speed->text.empty(), false);
  EXPECT_FALSE(c.openAllLines);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(c.costFlops_Now[i], s.db->costUpStartData[i]) << i;
    EXPECT_EQ(c.costAntimater_Now[i], 1.0f) << i;
  }
  EXPECT_EQ(s.db->technologyCost, s.db->technologyCost_Base);
  // Level prices: level L to L + 1 costs threshold x growth^(L + 1); entry j sums the first j + 1.
  ASSERT_EQ(c.cost_Lvl_Sum.size(), 9u);
  ASSERT_EQ(c.cost_Lvl_Sum[0].size(), 500u);
  // The growth applies from the first level on: 3 x 1.15 = 3.45. The next entry adds 3 x 1.3225
  // and comes to about 7.42.
  EXPECT_EQ(c.cost_Lvl_Sum[0][0], 3 * 1.15);
  EXPECT_EQ(c.cost_Lvl_Sum[0][1], 3 * 1.15 + 3 * std::pow(1.15, 2.0));

  // Level 9 reaches milestone 1: 4 x 3 x 1 x 10.
  (*c.current_Lvl)[0] = 9;
  (*c.limitProgressLvl)[0] = 1;
  c.CalcProfitOneLine(0);
  // The last factor, 10, is the level plus one, which is why a line at level 0 already yields its
  // base of 4.
  EXPECT_EQ(c.profit_Now[0], 120.0);
}

TEST(ComputerLineProgress, ProfitFactorsOfResearchModulesOnlineBonusReactorAndOffer) {
  struct Case {
    const char* what;
    float card, online, reactor;
    int offer;
    float factor;
    double profit;
  };
  // Module and online bonus form one factor, (1 + card / 100) x online, with an online value below
  // 1 counted as 1: 1.5 x 2 = 3. Reactor and offer multiply the profit but stay out of that
  // factor, so their rows expect 1 there.
  const Case cases[] = {
      {"none", 0, 1, 1, 1, 1.0f, 4.0},
      {"module +50 %", 50, 1, 1, 1, 1.5f, 6.0},
      {"online x1.2", 0, 1.2f, 1, 1, 1.2f, 4.0 * static_cast<double>(1.2f)},
      {"online factor below 1 is idle", 0, 0.5f, 1, 1, 1.0f, 4.0},
      {"module and online", 50, 2, 1, 1, 3.0f, 12.0},
      {"reactor x2", 0, 1, 2, 1, 1.0f, 8.0},
      {"profit offer x10", 0, 1, 1, 10, 1.0f, 40.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SmallScene s;
    s.cards->dataC_fcoins_15 = k.card;
    BonusForOnlinePoints::fcoins_Multip = k.online;
    ReactorProgress::fcoins_Reactor = k.reactor;
    RewardBlockCompLine::profitBonusRwrd = k.offer;
    s.comp->CalcAllBefereUpFcoinsBonus();
    EXPECT_EQ(s.comp->profitResearchBonus, k.factor);
    EXPECT_EQ(s.comp->profit_Now[0], k.profit);
    // The fill time stays at 5 seconds in every row, so the flops rate moves with the profit
    // alone.
    EXPECT_EQ(s.comp->flops_speed, k.profit / 5);
  }
}

TEST(ComputerLineProgress, EveryRestartRaisesThePricesAndKeepsTheGoldBoosts) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  (*c.gold_profit_Bust)[0] = 2;
  (*c.gold_cost_Bust)[1] = 1;
  (*c.profit_Bust)[0] = 50;
  (*c.current_Lvl)[0] = 30;
  c.allOpenLine = 5;
  c.allOpenTechnology = 8;
  c.gettingTechnoPoints = 8;
  // Keeps the handle of the level array the save record uses. The restart must clear that array in
  // place; if it put a new one in the controller, the record would go on holding the old levels.
  const SaveMain::Shared<int> levels = s.record().current_Lvl;

  c.RestartLocation();

  EXPECT_EQ(c.allCompleted, 1);
  EXPECT_EQ(c.allOpenLine, 1);
  EXPECT_EQ(c.allOpenTechnology, 0);
  EXPECT_EQ(c.gettingTechnoPoints, 0);
  EXPECT_EQ(*c.current_Lvl, std::vector<int>(9, 0));
  EXPECT_EQ(*c.profit_Bust, std::vector<double>(9, 1.0));
  EXPECT_EQ((*c.gold_profit_Bust)[0], 2.0);
  EXPECT_EQ(c.current_Lvl, levels);
  EXPECT_EQ(c.current_Lvl, s.record().current_Lvl);
  EXPECT_EQ(c.profit_Bust, s.record().profit_Bust);
  // The gold boost still acts: 4 x (1 + 2).
  EXPECT_EQ(c.profit_Now[0], 12.0);
  // This is 1.32 in single precision widened to double. A plain 1.32 would differ in the late
  // digits and fail the exact comparisons.
  const double growth = 1.3200000524520874;
  EXPECT_EQ(c.costFlops_Now[0], growth * 3);
  // A gold cost boost of 1 makes the divisor 1 + 1 = 2, so the price is 1.32 x 125, about 165.
  EXPECT_EQ(c.costFlops_Now[1], growth * (250.0 / 2));
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(s.db->technologyCost[k], growth * s.db->technologyCost_Base[k]) << k;
  EXPECT_EQ(c.cost_Lvl_Sum[0][0], growth * 3 * 1.15);

  // Antimatter per level: one more per restart, less the module discount, never below 1.
  struct Case {
    float discount, perLevel;
  };
  // After one restart the price is 1 + 1 = 2 per level. A discount of 0.5 leaves 1.5, and a
  // discount of 5 would give -3, which is raised to 1.
  for (const Case k : {Case{0, 2}, Case{0.5f, 1.5f}, Case{5, 1}}) {
    s.cards->dataC_AntimaterDiscount_18 = k.discount;
    c.CalcAntimaterCost();
    EXPECT_EQ(c.costAntimater_Now[4], k.perLevel) << k.discount;
  }
}

TEST(ComputerLineProgress, PrestigeValueByOpenLinesAndTechnologies) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  struct Case {
    int lines, technologies;
    float card, online, reactor;
    double value;
  };
  // Two lines with two technologies are worth as much as four lines with none, 2, while three
  // lines alone give 0. A card of 100 doubles the value, online 1.5 then makes it 6, and reactor 2
  // doubles the plain 2. An online factor of 0.5 is ignored, as the last row shows.
  const Case cases[] = {
      {1, 0, 0, 1, 1, 0},           {3, 0, 0, 1, 1, 0},       {2, 2, 0, 1, 1, 2},
      {4, 0, 0, 1, 1, 2},           {9, 8, 0, 1, 1, 8.5e10},  {4, 0, 100, 1, 1, 4},
      {4, 0, 100, 1.5f, 1, 6},      {4, 0, 0, 1, 2, 4},       {9, 8, 0, 0.5f, 1, 8.5e10},
  };
  for (const Case& k : cases) {
    c.allOpenLine = k.lines;
    c.allOpenTechnology = k.technologies;
    s.cards->dataC_transistors_16 = k.card;
    BonusForOnlinePoints::transistor_Multip = k.online;
    ReactorProgress::transitors_Reactor = k.reactor;
    c.CalcAllBefereUp_Transistors();
    EXPECT_EQ(c.prestigeNow, k.value) << k.lines << " lines, " << k.technologies << " technologies";
  }
}

TEST(ComputerLineProgress, APrestigeResetsTheRunAndBoostsOneLine) {
  struct Case {
    int bust;
    double profitBoost, speedBoost, costBoost;
  };
  // Kind 0 raises profit, 1 speed and 2 cost, each from 1 to 1 + 4 = 5. Kind 3 matches none of
  // them: the run is reset but no boost is given.
  const Case cases[] = {{0, 5, 1, 1}, {1, 1, 5, 1}, {2, 1, 1, 5}, {3, 1, 1, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bust);
    SmallScene s;
    ComputerLineProgress& c = *s.comp;
    c.allOpenLine = 7;
    c.allOpenTechnology = 0;
    c.flops = 1e9;
    c.MainTechoPoints = 3;
    (*c.current_Lvl) = {120, 80, 60, 40, 30, 20, 10, 0, 0};
    (*c.limitProgressLvl) = {4, 3, 3, 1, 2, 1, 1, 0, 0};
    (*c.timeFill_Now)[2] = 3;
    c.CalcProfit();
    c.CalcPrestige();
    // Confirms that seven lines are worth 100 before the value is replaced. With a boost of 101 on
    // a 25-second line the fill time would come from the table.
    ASSERT_EQ(c.prestigeNow, 100.0);
    // A prestige the fill time can take without the sub-second table.
    c.prestigeNow = 4;
    // Copied before the call to show that only the price row of the boosted line changes.
    const std::vector<double> otherRow = c.cost_Lvl_Sum[4];

    c.GetPrestige(3, k.bust);

    EXPECT_EQ(c.allOpenLine, 1);
    EXPECT_EQ(c.allOpenTechnology, 0);
    EXPECT_FALSE(c.openAllLines);
    EXPECT_EQ(*c.current_Lvl, std::vector<int>(9, 0));
    EXPECT_EQ(*c.limitProgressLvl, std::vector<int>(9, 0));
    EXPECT_EQ(*c.timeFill_Now, std::vector<double>(9, 0.0));
    EXPECT_EQ((*c.profit_Bust)[3], k.profitBoost);
    EXPECT_EQ((*c.speed_Bust)[3], k.speedBoost);
    EXPECT_EQ((*c.cost_Bust)[3], k.costBoost);
    EXPECT_EQ((*c.cost_Bust)[4], 1.0);
    EXPECT_EQ(c.profit_Now[3], 750000 * k.profitBoost);
    EXPECT_EQ(c.speed_Now[3], 25 / k.speedBoost);
    EXPECT_EQ(c.costFlops_Now[3], 2470000 / k.costBoost);
    EXPECT_EQ(c.cost_Lvl_Sum[3][0], 2470000 / k.costBoost * 1.22);
    EXPECT_EQ(c.cost_Lvl_Sum[4], otherRow);
    // The prestige is used up by the grant; if it stayed, the same value could be granted twice.
    EXPECT_EQ(c.prestigeNow, 0.0);
    EXPECT_EQ(c.flops_speed, 0.8);
    // What the caller settles itself stays.
    EXPECT_EQ(c.flops, 1e9);
    EXPECT_EQ(c.MainTechoPoints, 3);
  }
}

TEST(ComputerLineProgress, AGoldGrantBoostsOneLineAndTheRunGoesOn) {
  const int kinds[] = {0, 1, 2};
  for (int bust : kinds) {
    SCOPED_TRACE(bust);
    SmallScene s;
    ComputerLineProgress& c = *s.comp;
    c.allOpenLine = 3;
    (*c.current_Lvl)[0] = 12;
    (*c.limitProgressLvl)[0] = 1;
    // The amount granted is read from this static, not passed in, so it must be set before the
    // call.
    GoldTranzistorPanel::goldTransistorQua = 4;
    c.Get_GoldTransistor(0, bust);
    EXPECT_EQ(c.allOpenLine, 3);
    EXPECT_EQ((*c.current_Lvl)[0], 12);
    // Gold boosts start at 0, not 1, because they are added to the ordinary boost: 1 + 4 = 5.
    EXPECT_EQ((*c.gold_profit_Bust)[0], bust == 0 ? 4.0 : 0.0);
    EXPECT_EQ((*c.gold_speed_Bust)[0], bust == 1 ? 4.0 : 0.0);
    EXPECT_EQ((*c.gold_cost_Bust)[0], bust == 2 ? 4.0 : 0.0);
    // Base 4, milestone factor 3, boost and level 12 + 1 = 13 give 156 without the boost and 780
    // with it.
    EXPECT_EQ(c.profit_Now[0], 4 * 3 * (bust == 0 ? 5.0 : 1.0) * 13);
    EXPECT_EQ(c.speed_Now[0], bust == 1 ? 1.0 : 5.0);
    EXPECT_EQ(c.costFlops_Now[0], bust == 2 ? 3 / 5.0 : 3.0);
    EXPECT_EQ(c.cost_Lvl_Sum[0][0], c.costFlops_Now[0] * 1.15);
    // The rate must be summed over the three open lines again, since a grant of profit or speed to
    // one line changes the total.
    EXPECT_EQ(c.flops_speed, c.profit_Now[0] / c.speed_Now[0] + c.profit_Now[1] / c.speed_Now[1] +
                                 c.profit_Now[2] / c.speed_Now[2]);
  }
}

TEST(ComputerLineProgress, GrantsForALineThatDoesNotExistChangeNoBoost) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  GoldTranzistorPanel::goldTransistorQua = 4;
  c.prestigeNow = 50;
  // Valid lines run from 0 to 8, so 9 is the first one past the end. Only the profit boosts are
  // checked here, not what else the calls may do.
  for (int line : {-1, 9, 1000}) {
    c.Get_GoldTransistor(line, 0);
    c.GetPrestige(line, 0);
  }
  EXPECT_EQ(*c.gold_profit_Bust, std::vector<double>(9, 0.0));
  EXPECT_EQ(*c.profit_Bust, std::vector<double>(9, 1.0));
}

TEST(ComputerLineProgress, HandDistributionChanceAndItsPityCounter) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  s.cards->dataC_Manual_distrib_19 = 5;
  BonusForOnlinePoints::handleChance_Multip = 0.05f;
  c.CalcManualChance();
  // The card counts in percent and the online bonus as a fraction, so 0.05 is multiplied by 100
  // before it joins the 5.
  EXPECT_EQ(c.totalManualChance, 5.0f + 0.05f * 100.0f);

  // 10 %: eleven failed draws, then the twelfth roll succeeds without drawing.
  BonusForOnlinePoints::handleChance_Multip = 0;
  s.cards->dataC_Manual_distrib_19 = 10;
  for (int i = 0; i < 11; ++i) {
    // A queued value stands in for the next random draw. A roll wins when the draw is at most the
    // chance, so 50 against 10 fails.
    Engine::Random::QueueFloat(50);
    EXPECT_FALSE(c.CheckManualChance()) << i;
  }
  EXPECT_EQ(c.garantia_ManualChance, 11);
  Engine::Random::QueueFloat(100);
  EXPECT_TRUE(c.CheckManualChance());
  EXPECT_EQ(c.garantia_ManualChance, 0);
  // The draw of 100 was not taken: the next roll reads it and fails.
  EXPECT_FALSE(c.CheckManualChance());
  EXPECT_EQ(c.garantia_ManualChance, 1);
  // A drawn success empties the counter as well.
  Engine::Random::QueueFloat(10);
  // A draw equal to the chance still wins, which makes the limit inclusive.
  EXPECT_TRUE(c.CheckManualChance());
  EXPECT_EQ(c.garantia_ManualChance, 0);

  // No chance at all: the counter never forces it, only a draw of exactly 0 wins.
  s.cards->dataC_Manual_distrib_19 = 0;
  for (int i = 0; i < 200; ++i) {
    // The changed card is picked up without a call to CalcManualChance; under the earlier 10
    // percent a draw of 0.001 would have won.
    Engine::Random::QueueFloat(0.001f);
    ASSERT_FALSE(c.CheckManualChance()) << i;
  }
  Engine::Random::QueueFloat(0);
  EXPECT_TRUE(c.CheckManualChance());
  // The queue is shared by all users of Random, so it is emptied here to keep leftover values out
  // of later tests.
  Engine::Random::ClearQueue();
}

}  // namespace
