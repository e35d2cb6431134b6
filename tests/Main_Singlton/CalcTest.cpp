/*
 * Checks the arithmetic of Calc against numbers worked out by hand. The table builders and small
 * helpers are called on plain arrays and values, while chance rolls take their draws from a queue
 * the test fills beforehand. Profit calculations read game state instead of arguments, so those
 * tests build a hub scene, set the fields that act as factors and compare the product. Exact
 * comparison is used where the expected value repeats the same operations, and a margin where big
 * numbers are converted to double.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Atoms/Atom.h"
#include "Engine/Core/Random.h"
#include "Main_Singlton/DataBase.h"
#include "Math-Text-UI/Calc.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalsIcon.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/UraniumRod.h"
#include "HubScene.h"

namespace {

TEST(CalcTables, IntAdditiveIsCappedAt55FromTheFirstEntry) {
  std::vector<int> a(5);
  // The steps give 50, 53, 56, and 56 is cut to 55. The cap also holds for the starting value, as
  // the call from 60 shows, but there is no lower bound: a negative step runs below zero.
  Calc::ArrayCalculate(std::span<int>(a), 50, 3);
  EXPECT_EQ(a, (std::vector<int>{50, 53, 55, 55, 55}));
  Calc::ArrayCalculate(std::span<int>(a), 60, 3);
  EXPECT_EQ(a, (std::vector<int>{55, 55, 55, 55, 55}));
  Calc::ArrayCalculate(std::span<int>(a), 10, -4);
  EXPECT_EQ(a, (std::vector<int>{10, 6, 2, -2, -6}));
}

TEST(CalcTables, SteppedFloatBuilderAndItsRunningSums) {
  std::vector<float> a(301), sums(301);
  Calc::ArrayCalculate(std::span<float>(a), 1.0f, 1, 0, std::span<float>(sums));
  struct Entry {
    size_t i;
    float v;
  };
  // The step starts at 1 and grows at entries 15, 35, 50 and 75 to 2, 6, 18 and 36. Entry 34 is 15
  // + 20 x 2 = 55, entry 35 adds 6 for 61, and entry 50 is 61 + 14 x 6 + 18 = 163.
  for (const Entry& e : {Entry{0, 1}, Entry{14, 15}, Entry{15, 17}, Entry{34, 55}, Entry{35, 61}, Entry{50, 163},
                         Entry{75, 163 + 24 * 18 + 36}}) {
    EXPECT_EQ(a[e.i], e.v) << e.i;
  }
  // Step after entry 300: 1 x2 x3 x3 x2 x2 x2 x2 = 288.
  EXPECT_EQ(a[300] - a[299], 288.0f);
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    // The sum is rebuilt in float, one entry at a time, because another precision or order of
    // additions could round differently and break the exact comparison.
    sum = i == 0 ? a[0] : a[i] + sum;
    EXPECT_EQ(sums[i], sum) << i;
  }
}

TEST(CalcTables, IntGeometricTruncatesEachProduct) {
  std::vector<int> a(6);
  Calc::ArrayCalculate(std::span<int>(a), 10, 1.15f);
  // The truncated value feeds the next product: 10 x 1.15 = 11.5 becomes 11, then 12.65 becomes
  // 12, and so on to 16. Truncating only at the end would give 20 for the last entry.
  EXPECT_EQ(a, (std::vector<int>{10, 11, 12, 13, 14, 16}));
}

TEST(CalcTables, GeometricBuildersAndSums) {
  std::vector<double> d(4), ds(4);
  Calc::ArrayCalculate(std::span<double>(d), std::span<double>(ds), 2.0, 3.0);
  EXPECT_EQ(d, (std::vector<double>{2, 6, 18, 54}));
  EXPECT_EQ(ds, (std::vector<double>{2, 8, 26, 80}));

  std::vector<LargeNum> big(3), bigSums(3);
  Calc::ArrayCalculate(std::span<LargeNum>(big), std::span<LargeNum>(bigSums), 550.0, 5.5);
  // 550 is held as 5.5 x 10^2, a mantissa and a power of ten, so the first value and the ratio of
  // 5.5 happen to share their digits here.
  EXPECT_EQ(big[0].vaL, 5.5f);
  EXPECT_EQ(big[0].poW, 2);
  EXPECT_NEAR(LargeNum::ParseToDouble(big[2]), 550 * 5.5 * 5.5, 0.01);
  EXPECT_NEAR(LargeNum::ParseToDouble(bigSums[2]), 550 + 550 * 5.5 + 550 * 5.5 * 5.5, 0.1);

  // The growing factor: k, then k x coef2 from the second product on.
  std::vector<double> g(4);
  // The factors are 2, then 2 x 3 = 6, then 6 x 3 = 18, which gives 1, 2, 12, 216.
  Calc::ArrayCalculate(std::span<double>(g), 1.0, 2.0, 3.0);
  EXPECT_EQ(g, (std::vector<double>{1, 2, 12, 216}));
  // The integer 3 selects another overload, in which the factor grows once and then stays at 6, so
  // the last entry is 12 x 6 = 72. Writing 3.0 here would change the result.
  Calc::ArrayCalculate(std::span<double>(g), 1.0, 2.0, 3);
  EXPECT_EQ(g, (std::vector<double>{1, 2, 12, 72}));

  std::vector<float> empty;
  Calc::ArrayCalculate(std::span<float>(empty), 1.0f, 2.0f);
  EXPECT_TRUE(empty.empty());
}

TEST(CalcHelpers, PowersAndSums) {
  // The first argument is the exponent and the second the base, 3^4 = 81; a zero or negative
  // exponent gives 1.
  EXPECT_EQ(Calc::CalculateUPgradeIncrease(0, 3), 1.0);
  EXPECT_EQ(Calc::CalculateUPgradeIncrease(-2, 3), 1.0);
  EXPECT_EQ(Calc::CalculateUPgradeIncrease(4, 3), 81.0);
  const std::vector<int> a{1, 2, 3}, b{10}, c{}, d{-6};
  EXPECT_EQ(Calc::SumAllNumberInArray(a), 6.0);
  EXPECT_EQ(Calc::SumAllNumberInArray(a, b, c, d), 10);
}

class RandomRoll : public ::testing::Test {
 protected:
  // The queue is shared by the whole program, so a draw left unused would otherwise reach the next
  // test.
  ~RandomRoll() override { Engine::Random::ClearQueue(); }
};

TEST_F(RandomRoll, DrawsFromZeroToHundredBothIncluded) {
  struct Case {
    float chance, draw;
    bool result;
  };
  // The roll succeeds when the draw is at most the chance. A chance of 0 therefore still wins on a
  // draw of exactly 0, and a negative one fails even there.
  const Case cases[] = {{100, 100, true}, {100, 0, true},    {150, 100, true}, {-1, 0, false}, {-1, 100, false},
                        {0, 0, true},     {0, 1e-6f, false}, {50, 50, true},   {50, 50.001f, false}};
  for (const Case& c : cases) {
    Engine::Random::QueueFloat(c.draw);
    EXPECT_EQ(Calc::RandomChecking(c.chance), c.result) << c.chance << " on " << c.draw;
  }
}

TEST_F(RandomRoll, CalcBonusScalesTheIntegerDraw) {
  Engine::Random::QueueInt(7);
  EXPECT_EQ(Calc::CalcBonus(5, 10, 1.5), 10.5);
}

TEST(CalcNumAtom, ElementNumbers) {
  struct Case {
    int level, number;
  };
  // Numbers repeat every 118 levels, and a multiple of 118 gives 118, not 0: 119 gives 1, while
  // 236 and level 0 give 118.
  for (const Case& c : {Case{0, 118}, Case{1, 1}, Case{117, 117}, Case{118, 118}, Case{119, 1}, Case{236, 118},
                        Case{2360, 118}, Case{26, 26}}) {
    EXPECT_EQ(Calc::NumAtom(c.level), c.number) << c.level;
  }
}

class CalcWithHub : public ::testing::Test {
 protected:
  CalcWithHub() { s.mn->StartBlock(); }
  UraniumRod* Rod(int number, double profit) {
    auto* r = s.Make<UraniumRod>("rod");
    r->number = number;
    r->profit_Rod = profit;
    return r;
  }
  // Declared before medals, whose initializer already builds an object through s.
  HubScene s;
  DataMedals& medals = *s.Make<DataMedals>("DataMedals");
};

TEST_F(CalcWithHub, RodsBonusWithoutPlacedRodsIsOne) {
  // Both bonuses are set away from neutral to show that they do not count while no rod is placed;
  // a rod numbered -1 is not placed.
  s.mn->rodsBonus_Research = 7;
  s.mn->bonus_Legendary_Reactor = 300;
  std::vector<UraniumRod*> rods;
  EXPECT_EQ(Calc::RodsBonus(rods), 1.0);
  rods = {Rod(-1, 50), Rod(-1, 8)};
  EXPECT_EQ(Calc::RodsBonus(rods), 1.0);
}

TEST_F(CalcWithHub, RodsBonusSumsPlacedRodsWithResearchAndLegend) {
  s.mn->rodsBonus_Research = 1.5;
  s.mn->bonus_Legendary_Reactor = 115;
  std::vector<UraniumRod*> rods{Rod(0, 2), Rod(-1, 1000), Rod(3, 6)};
  // Rods 0 and 3 count, 2 + 6 = 8, and the 1000 of the unplaced rod does not. The division stays
  // in float before widening, so the exact comparison holds.
  EXPECT_EQ(Calc::RodsBonus(rods), 8.0 * 1.5 * static_cast<double>(115.0f / 100.0f));
}

TEST_F(CalcWithHub, ProfitMultiplierNeutralInANewGame) { EXPECT_EQ(Calc::ProfitMultiplier(), 1.0); }

TEST_F(CalcWithHub, ProfitMultiplierTakesEveryFactor) {
  MnPr& mn = *s.mn;
  mn.colliderMultiplier = 2;
  mn.moneySpeed_SlotBonus = 50;
  mn.rodsBonus = 3;
  mn.prestigeScore = 10;
  mn.weightprestigeIncrease = 5;   // 10 neutrinos x 5 % = x1.5
  mn.energyProfit_rwrdBonus = 2;
  mn.bustForAntimaterUps = 1.5f;
  mn.bustForRewardUps = 120;
  s.comp->upPrgs.energy_UpTecno = 3;
  s.cards->energy_multiplier_8 = 10;
  // The inputs use different scales: 50 and 10 are percentages on top of 1 (1.5 and 1.1), 120 is a
  // percentage of the whole (1.2), and others, such as 2 and 3, are plain factors. The product is
  // about 160.38.
  const double base = 2.0 * 1.5 * 3.0 * static_cast<double>(1.5f * 2.0f) * 1.5 * static_cast<double>(1.2f) * 3.0 *
                      static_cast<double>(1.1f);
  EXPECT_DOUBLE_EQ(Calc::ProfitMultiplier(), base);

  struct Case {
    float online;
    double factor;
  };
  // An online multiplier below 1 counts as 1, so 0 and 0.5 do not lower the profit.
  for (const Case& c : {Case{0, 1}, Case{0.5f, 1}, Case{1, 1}, Case{1.5f, 1.5}, Case{25, 25}}) {
    BonusForOnlinePoints::energy_Multip = c.online;
    EXPECT_DOUBLE_EQ(Calc::ProfitMultiplier(), base * c.factor) << c.online;
  }
}

TEST_F(CalcWithHub, TheEnergyMedalCountsOnlyWhileReceivedAndWorking) {
  medals.StartBlock();
  auto* icon = s.Make<MedalsIcon>("medal2");
  // The icon's position in this list must match the index used in medal_received; both are 2.
  s.medals->medalsIcons_MD = {nullptr, nullptr, icon, nullptr, nullptr};
  struct Case {
    bool received, working;
    double m;
  };
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 50}}) {
    medals.medal_received[2] = c.received;
    icon->inWorking = c.working;
    EXPECT_EQ(Calc::ProfitMultiplier(), c.m) << c.received << c.working;
  }
}

TEST_F(CalcWithHub, MoneySpeedOfNoAtomsIsZero) {
  std::vector<Atom*> none;
  const LargeNum sum = Calc::MoneySpeed(none);
  EXPECT_EQ(sum.vaL, 0.0f);
  EXPECT_EQ(sum.poW, 0);
}

}  // namespace

namespace {

TEST_F(CalcWithHub, AppointNewProfitGivesEveryAtomItsProfitAndTheEnergyRate) {
  auto* db = s.Make<DataBase>("DataBase");
  db->StartBlock();
  s.hub->dataBase = db;
  for (int level : {3, -1, 10}) {
    Atom* a = s.Make<Atom>("atom");
    a->number = level;
    s.slots->atoms.push_back(a);
  }
  // The one factor set away from 1, so a profit is its table entry times 4; for level 3 that is
  // about 9.94 x 4 = 39.75.
  s.mn->rodsBonus = 4;
  Calc::AppointNewProfit_Atoms();
  const std::vector<Atom*>& atoms = s.slots->atoms;
  EXPECT_NEAR(LargeNum::ParseToDouble(atoms[0]->profit), LargeNum::ParseToDouble(db->atomsProfitArray[3]) * 4, 1e-3);
  EXPECT_EQ(atoms[1]->profit.vaL, 0.0f);  // an empty slot earns nothing
  EXPECT_NEAR(LargeNum::ParseToDouble(atoms[2]->profit), LargeNum::ParseToDouble(db->atomsProfitArray[10]) * 4, 1);
  const LargeNum rate = s.mn->moneySpeed;
  // Added in list order, because big-number addition rounds and the rate is compared exactly.
  const LargeNum sum = atoms[0]->profit + atoms[1]->profit + atoms[2]->profit;
  EXPECT_EQ(rate.vaL, sum.vaL);
  EXPECT_EQ(rate.poW, sum.poW);
}

}  // namespace
