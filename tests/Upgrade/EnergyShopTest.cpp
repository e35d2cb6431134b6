// The energy shop: its price tables, buying one level, as many as the energy pays for (the
// bisection against a plain count), buying all, the row texts, the marker, and the two mended
// faults (a stale price bought with no levels, buying past the top level).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Card_Generator/CardProgress.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/Calc.h"
#include "Upgrade/EnergyShopScene.h"

namespace {

using Table = std::vector<LargeNum>;

// One upgrade line of the shop, described by the ways to reach its parts, so that a test can loop
// over the lines and make the same checks on each. The accessors take the scene as an argument
// because the table of lines is a constant shared by the tests, while each test has a scene of its
// own.
struct Line {
  const char* name;
  void (UpgradeMoney::*buy)();
  void (UpgradeMoney::*buyMax)();
  // Returns a reference, so a test can set the level directly and later read through the same name
  // what a purchase made of it.
  int& (*level)(EnergyShopScene&);
  // Entry i is the price of going from level i to level i + 1.
  const Table& (*costs)(EnergyShopScene&);
  // Entry i is the running total of prices 0 to i, which makes the price of a range of levels one
  // subtraction.
  const Table& (*sums)(EnergyShopScene&);
  UpgradeBlock& (*row)(EnergyShopScene&);
  double firstPrice;
  // Entries in each table. The top level is length - 1, and the price stored at that index is not
  // for sale: with 51 entries the levels run from 0 to 50 and the last price that can be paid is
  // entry 49.
  int length;
};

// The cast on the atom level's purchase picks the overload without arguments; another overload
// takes a number of levels. That line also keeps its level in mn, where the other three keep
// theirs in upMoney. The order here is not the order in which buy-all spends.
const Line kLines[] = {
    {"creation time", &UpgradeMoney::UpgradeSpeedCreate, &UpgradeMoney::UpgradeSpeedCreate_MAX,
     [](EnergyShopScene& s) -> int& { return s.upMoney->createSpeedUP_Lv; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->createSpeedCostArrayUP_Lv; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->createSpeed_MAX_CostArrayUP_Lv; },
     [](EnergyShopScene& s) -> UpgradeBlock& { return s.Creation(); }, 550, 51},
    {"atom level", static_cast<void (UpgradeMoney::*)()>(&UpgradeMoney::UpgradeThermoSintez),
     &UpgradeMoney::UpgradeThermoSintez_MAX, [](EnergyShopScene& s) -> int& { return s.mn->atomLvlNow; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->thermoSintezCostArrayUP_Lv; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->thermoSintez_MAX_CostArrayUP_Lv; },
     [](EnergyShopScene& s) -> UpgradeBlock& { return s.AtomLevel(); }, 2400, 2348},
    {"two atoms", &UpgradeMoney::UpgradeTwoAtoms, &UpgradeMoney::UpgradeTwoAtoms_MAX,
     [](EnergyShopScene& s) -> int& { return s.upMoney->twoAtomsChanceUP_Lv; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->twoAtomsChanceCostArrayUP_Lv; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->twoAtomsChance_MAX_CostArrayUP_Lv; },
     [](EnergyShopScene& s) -> UpgradeBlock& { return s.TwoAtoms(); }, 1500, 76},
    {"level plus", &UpgradeMoney::UpgradeAtomPlus, &UpgradeMoney::UpgradeAtomPlus_MAX,
     [](EnergyShopScene& s) -> int& { return s.upMoney->atomPlusOneLvlUP_Lv; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->atomPlusOneLvlCostArrayUP_Lv; },
     [](EnergyShopScene& s) -> const Table& { return s.upMoney->atomPlusOneLvl_MAX_CostArrayUP_Lv; },
     [](EnergyShopScene& s) -> UpgradeBlock& { return s.AtomPlus(); }, 5000, 51},
};

// The factor from entry i - 1 to entry i of each line.
double Factor(const Line& line, int i) {
  // Copied into a std::string so that the comparisons below compare text and not pointers.
  const std::string name = line.name;
  if (name == "creation time") return 5.5;
  if (name == "two atoms") return 25;
  if (name == "level plus") return 100;
  // The atom level's factor depends on the place within a circle of 118. Entries 115, 116, 117 and
  // 118 (k = 0) grow by 1.2 over the one before, and entry 119 (k = 1) grows by 3 again.
  const int k = i % 118;
  return k == 0 || k >= 115 ? 1.2 : 3;
}

// The price of the levels lvl .. m.
LargeNum SumTo(const Table& s, int lvl, int m) {
  // An empty range costs nothing.
  if (m < lvl) return LargeNum(0.0f, 0);
  // The totals include their own entry, so the total before lvl is taken off: levels 10 to 14 cost
  // s[14] - s[9]. Level 0 has no total before it and takes s[m] as it stands.
  return lvl > 0 ? s[static_cast<size_t>(m)] - s[static_cast<size_t>(lvl - 1)] : s[static_cast<size_t>(m)];
}

// The last level the energy pays for from lvl on, counted one by one.
int CountOneByOne(const Table& s, int lvl, LargeNum e) {
  // Stays at lvl - 1 when not even one level can be paid for.
  int last = lvl - 1;
  // Ends at size - 2, because buying that entry already reaches the top level.
  for (int m = lvl; m <= static_cast<int>(s.size()) - 2; ++m)
    if (SumTo(s, lvl, m) <= e) last = m;
  // This is the index of the last price paid, not a count; the number of levels is last - lvl + 1.
  return last;
}

// The tests rely on a call also dropping the sounds it returns, so calling it and ignoring the
// result clears the record before the step under test.
std::vector<std::string> Played() { return FieldScene::Played(); }

// Member pointers are only applied to a plain pointer argument: g++ 12 under UBSan miscompiles
// `->*` whose object is a member of `this`.
void Call(UpgradeMoney* up, void (UpgradeMoney::*op)()) { (up->*op)(); }

// Starts the scene before each test, which builds the price tables, and discards the sounds heard
// so far so that later counts hold only what the test itself causes.
class EnergyShop : public ::testing::Test {
 protected:
  EnergyShop() {
    s.Start();
    Played();
  }
  EnergyShopScene s;
};

// The first pass checks the tables of the fixture's own start. The end of that pass spoils some
// entries and starts again, so the second pass succeeds only if the tables were really rebuilt.
TEST_F(EnergyShop, TablesAreBuiltFromTheirFirstPricesAndFactorsAtEveryStart) {
  for (int start = 0; start < 2; ++start) {
    for (const Line& line : kLines) {
      SCOPED_TRACE(std::string(line.name) + " start " + std::to_string(start));
      const Table& c = line.costs(s);
      const Table& sum = line.sums(s);
      ASSERT_EQ(c.size(), static_cast<size_t>(line.length));
      ASSERT_EQ(sum.size(), c.size());
      EXPECT_TRUE(SameBits(c[0], LargeNum(line.firstPrice)));
      EXPECT_TRUE(SameBits(sum[0], c[0]));
      // Mismatches are counted and checked once after the loop, so a wrong factor gives one
      // message per table and not up to 2347 of them.
      int wrongFactor = 0;
      int wrongSum = 0;
      for (int i = 1; i < line.length; ++i) {
        const size_t u = static_cast<size_t>(i);
        // Each entry is compared with the stored one before it times the factor, not with a power
        // of the factor: repeated multiplication rounds at every step, and the comparison is bit
        // for bit.
        wrongFactor += SameBits(c[u], c[u - 1] * Factor(line, i)) ? 0 : 1;
        wrongSum += SameBits(sum[u], sum[u - 1] + c[u]) ? 0 : 1;
      }
      EXPECT_EQ(wrongFactor, 0);
      EXPECT_EQ(wrongSum, 0);
    }
    // A second start rebuilds every table and, without "SMP", zeroes the three levels before
    // the save applies its own.
    s.upMoney->createSpeedCostArrayUP_Lv[3] = LargeNum(1.0f, 0);
    // Spoilt like the entry above; a table left over from the first start would fail the factor or
    // sum check on the next pass.
    s.upMoney->thermoSintez_MAX_CostArrayUP_Lv[200] = LargeNum(1.0f, 0);
    s.upMoney->createSpeedUP_Lv = 7;
    s.upMoney->twoAtomsChanceUP_Lv = 7;
    s.upMoney->atomPlusOneLvlUP_Lv = 7;
    s.upMoney->StartBlock();
    EXPECT_EQ(s.upMoney->createSpeedUP_Lv, 0);
    EXPECT_EQ(s.upMoney->twoAtomsChanceUP_Lv, 0);
    EXPECT_EQ(s.upMoney->atomPlusOneLvlUP_Lv, 0);
  }
}

// Covers both sides of the price: a balance equal to it buys, and one a thousandth below changes
// neither level nor energy.
TEST_F(EnergyShop, OneLevelCostsTheNextPriceOrPlaysNoResource) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    int& lvl = line.level(s);
    const Table& c = line.costs(s);
    lvl = 3;
    s.SetEnergy(c[3]);
    Call(s.upMoney, line.buy);
    EXPECT_EQ(lvl, 4);
    // The expected value is the subtraction itself and not a written zero, since SameBits also
    // compares the power that the subtraction leaves behind.
    EXPECT_TRUE(SameBits(s.Energy(), c[3] - c[3]));
    const std::vector<std::string> sounds = Played();
    EXPECT_EQ(FieldScene::Count(sounds, "upparams"), 1);

    // The row shows the next price at once.
    std::string next;
    TXTForm::FormStr(next, c[4]);
    EXPECT_EQ(line.row(s).costNowTxt->text, next);

    s.SetEnergy(c[4] * 0.999);
    const LargeNum before = s.Energy();
    Call(s.upMoney, line.buy);
    EXPECT_EQ(lvl, 4);
    EXPECT_TRUE(SameBits(s.Energy(), before));
    // Compares the whole list, so a purchase sound next to the refusal would fail as well.
    EXPECT_EQ(Played(), std::vector<std::string>{"noresourse"});
  }
}

TEST_F(EnergyShop, EachLevelChangesWhatCreationReads) {
  s.mn->creationTime_rwrdBonus = 5;
  s.SetEnergy(LargeNum(9.0f, 300));
  s.upMoney->UpgradeSpeedCreate();
  s.upMoney->UpgradeSpeedCreate();
  // The base time of 8 seconds loses 0.1 per level and is then divided by the reward bonus: two
  // levels give 7.8 / 5 = 1.56 seconds.
  EXPECT_EQ(s.mn->timeToCreate, (8.0f - 0.1f * 2.0f) / 5.0f);
  s.upMoney->UpgradeTwoAtoms();
  EXPECT_EQ(s.mn->chanceTwoCreate, 1);
  s.upMoney->UpgradeAtomPlus();
  s.upMoney->UpgradeAtomPlus();
  EXPECT_EQ(s.mn->chanceCreatLvlPlusAtom, 2);
  // Counted purchases add one percent per level.
  s.shop->CheckAllButtonAfterUP();
  // The max purchase buys the count stored in the row, so the refresh has to come first; n is kept
  // because the purchase may change that count.
  const int n = s.TwoAtoms().maxLvlToUp;
  ASSERT_GT(n, 1);
  s.upMoney->UpgradeTwoAtoms_MAX();
  EXPECT_EQ(s.mn->chanceTwoCreate, 1 + n);
  EXPECT_EQ(s.upMoney->twoAtomsChanceUP_Lv, 1 + n);
}

// A listener that counts how often an event reaches it.
struct Counter {
  int n = 0;
  void Hit() { ++n; }
};

// Atoms below the new creation level are lifted to it, so 8, 8 and 3 become 9, while the 12 is
// already higher and the empty slot (-1) stays empty.
TEST_F(EnergyShop, RaisingTheCreationLevelRaisesTheFieldAndTheHighestLevel) {
  s.Layout({8, 8, 12, -1, 3});
  s.mn->atomLvlNow = 8;
  s.mn->maxAtomsLVL = 8;
  // Levels count from zero, so level 8 is the ninth, and 9 / 5 = 1 group of five is marked as
  // already credited. Level 9 is the tenth, 10 / 5 = 2, which makes exactly one new credit due.
  s.cardProgress->drawingGets_lvl = (8 + 1) / 5;
  const float drawings = s.cardProgress->allCardDrawing;
  Counter newElement;
  EventMaster::maxAtom_Event.Add(&newElement, &Counter::Hit);

  s.SetEnergy(s.upMoney->thermoSintezCostArrayUP_Lv[8]);
  s.upMoney->UpgradeThermoSintez();
  EXPECT_EQ(s.mn->atomLvlNow, 9);
  EXPECT_EQ(s.Levels()[0], 9);
  EXPECT_EQ(s.Levels()[1], 9);
  EXPECT_EQ(s.Levels()[2], 12);
  EXPECT_EQ(s.Levels()[3], -1);
  EXPECT_EQ(s.Levels()[4], 9);
  // A new highest level: drawings for the tenth level reached, no new-element event.
  EXPECT_EQ(s.mn->maxAtomsLVL, 9);
  EXPECT_EQ(s.cardProgress->allCardDrawing, drawings + static_cast<float>(s.cardProgress->box_FiveLvl));
  EXPECT_EQ(newElement.n, 0);
  // Income follows the raised atoms.
  EXPECT_TRUE(SameBits(s.mn->moneySpeed, Calc::MoneySpeed(s.slots->atoms)));
  // The HUD and the row show the new level: fluorine, element 10 of the first circle.
  AtomCreateNowIMG* now = s.upMoney->atomCreateNowIMG;
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->atomTxt->text, "Ne");
  // The row shows the place in the circle counted from one, so level 9 reads as 10.
  EXPECT_EQ(s.AtomLevel().valueTxt->text, "10/118");

  // Below the highest level nothing is credited.
  s.mn->maxAtomsLVL = 40;
  s.SetEnergy(s.upMoney->thermoSintezCostArrayUP_Lv[9]);
  s.upMoney->UpgradeThermoSintez();
  EXPECT_EQ(s.mn->maxAtomsLVL, 40);
  EXPECT_EQ(s.cardProgress->allCardDrawing, drawings + static_cast<float>(s.cardProgress->box_FiveLvl));
  // The event is static and outlives this test, while the listener is a local variable, so it is
  // taken off the event before it goes out of scope.
  EventMaster::maxAtom_Event.Remove(&newElement, &Counter::Hit);
}

// Compares the search with the plain count where an error by one would show: at the ends and the
// middle of each table, with balances right at, just below and just above the price of a range.
TEST_F(EnergyShop, TheBisectionFindsWhatCountingOneByOneFinds) {
  for (const Line& line : kLines) {
    const Table& sum = line.sums(s);
    const Table& c = line.costs(s);
    const int n = line.length;
    // Level 0 has no earlier total to subtract, and n - 2 is the last level with anything left to
    // buy; for 51 entries the list is 0, 1, 7, 25, 48 and 49.
    for (int lvl : {0, 1, 7, n / 2, n - 3, n - 2}) {
      // Starts with the price of a single level and a balance large enough for all that remain.
      std::vector<LargeNum> balances{c[static_cast<size_t>(lvl)], LargeNum(9.0f, 5000)};
      for (int m : {lvl, lvl + 1, (lvl + n - 2) / 2, n - 3, n - 2}) {
        // Near the top some of the chosen ends fall below lvl or past the last price for sale.
        if (m < lvl || m > n - 2) continue;
        const LargeNum exact = SumTo(sum, lvl, m);
        balances.push_back(exact);
        balances.push_back(exact * 0.9999);
        balances.push_back(exact * 1.0001);
      }
      for (LargeNum e : balances) {
        if (!(e >= c[static_cast<size_t>(lvl)])) continue;  // the search runs only when one level fits
        SCOPED_TRACE(std::string(line.name) + " level " + std::to_string(lvl) + " energy " +
                     LargeNum::ParseToStringPow(e));
        const UpManager::MaxSearch found = UpManager::SearchMaxLvl(sum, lvl, e);
        // Both sides are the index of the last level paid for, so they compare without conversion.
        EXPECT_EQ(found.result, CountOneByOne(sum, lvl, e));
        EXPECT_LE(found.steps, UpManager::maxSearchSteps);
      }
    }
  }
}

// Three purchases in a row take the line from 0 to 10, to 15 and to its top at 50. Each one sets
// the balance and refreshes before pressing, because the button buys the count and price the
// refresh stored in the row.
TEST_F(EnergyShop, TheMaxButtonBuysTheCountedLevelsForTheirSum) {
  s.OpenShop();
  const Table& sum = s.upMoney->createSpeed_MAX_CostArrayUP_Lv;
  // From level 0 the base is zero: ten levels cost s[9] exactly, and an exact balance keeps
  // its mid to the end of the search.
  s.SetEnergy(sum[9]);
  s.Refresh();
  EXPECT_EQ(s.Creation().maxLvlToUp, 10);
  EXPECT_EQ(s.Creation().maxUpLvlTxt->text, "10 UP");
  EXPECT_TRUE(SameBits(s.Creation().maxLvlToUp_COST, sum[9]));
  ASSERT_TRUE(s.Creation().maxUpgradeBttn->Press());
  EXPECT_EQ(s.upMoney->createSpeedUP_Lv, 10);
  EXPECT_TRUE(SameBits(s.Energy(), sum[9] - sum[9]));
  EXPECT_EQ(s.Creation().lvlNowTxt->text, "10/50");
  // 8.0 seconds less ten levels of 0.1.
  EXPECT_EQ(s.Creation().valueTxt->text, "7.0 sec");

  // From level 10 the base is s[9].
  s.SetEnergy(sum[14] - sum[9]);
  s.Refresh();
  // Entries 10 to 14 are paid for, which is five levels.
  EXPECT_EQ(s.Creation().maxLvlToUp, 5);
  ASSERT_TRUE(s.Creation().maxUpgradeBttn->Press());
  EXPECT_EQ(s.upMoney->createSpeedUP_Lv, 15);

  // Energy for every remaining level: one press, then the row is at its maximum.
  s.SetEnergy(LargeNum(5.0f, 60));
  s.Refresh();
  // From level 15 to the top at 50.
  EXPECT_EQ(s.Creation().maxLvlToUp, 35);
  ASSERT_TRUE(s.Creation().maxUpgradeBttn->Press());
  EXPECT_EQ(s.upMoney->createSpeedUP_Lv, 50);
  EXPECT_EQ(s.Creation().costNowTxt->text, "MAX");
  EXPECT_EQ(s.Creation().maxUpLvlTxt->text, "MAX");
  EXPECT_EQ(s.Creation().valueTxt->text, "3.0 sec");
  EXPECT_EQ(s.Creation().lvlNowTxt->text, "50/50");
  EXPECT_FALSE(s.Creation().upgradeBttn->interactable);
  EXPECT_FALSE(s.Creation().maxUpgradeBttn->interactable);
  // The refresh leaves a line at its top alone.
  s.Refresh();
  EXPECT_FALSE(s.Creation().upgradeBttn->interactable);
  EXPECT_EQ(s.Creation().maxUpLvlTxt->text, "MAX");
}

// The buy-all button appears once the highest level is above 50, and it can be pressed only when
// there is energy for something.
TEST_F(EnergyShop, BuyAllTakesTheLinesInOrderWithWhatIsLeft) {
  s.OpenShop();
  s.mn->maxAtomsLVL = 50;
  s.Refresh();
  EXPECT_FALSE(s.shop->All_up_Go->activeSelf());
  s.mn->maxAtomsLVL = 51;
  s.SetEnergy(LargeNum(0.0f, 0));
  s.Refresh();
  EXPECT_TRUE(s.shop->All_up_Go->activeSelf());
  EXPECT_FALSE(s.shop->upAll_Bttn->interactable);

  // 9450: one creation level (2400) of the two it nearly pays, then two creation-time levels
  // (3575), one two-atoms level (1500), and 1975 is too little for level plus (5000).
  const LargeNum start(9450.0);
  s.SetEnergy(start);
  s.Refresh();
  EXPECT_TRUE(s.shop->upAll_Bttn->interactable);
  ASSERT_TRUE(s.shop->upAll_Bttn->Press());
  EXPECT_EQ(s.mn->atomLvlNow, 1);
  EXPECT_EQ(s.upMoney->createSpeedUP_Lv, 2);
  EXPECT_EQ(s.upMoney->twoAtomsChanceUP_Lv, 1);
  EXPECT_EQ(s.upMoney->atomPlusOneLvlUP_Lv, 0);
  // Subtracted in the order of the purchases, since the rounding of each step depends on what was
  // left before it and the result is compared bit for bit.
  const LargeNum left = start - s.upMoney->thermoSintez_MAX_CostArrayUP_Lv[0] -
                        s.upMoney->createSpeed_MAX_CostArrayUP_Lv[1] - s.upMoney->twoAtomsChance_MAX_CostArrayUP_Lv[0];
  EXPECT_TRUE(SameBits(s.Energy(), left));
  // One sound for each line that bought something, however many levels it took; level plus bought
  // nothing and adds none.
  EXPECT_EQ(FieldScene::Count(Played(), "upparams"), 3);

  // Lines at their top are skipped.
  s.upMoney->createSpeedUP_Lv = 50;
  s.upMoney->twoAtomsChanceUP_Lv = 75;
  s.upMoney->atomPlusOneLvlUP_Lv = 50;
  s.SetEnergy(LargeNum(9.0f, 2000));
  s.Refresh();
  s.upMoney->UpAll();
  // The one line not yet at its top is carried all the way there: 2348 entries make 2347 the
  // highest level.
  EXPECT_EQ(s.mn->atomLvlNow, 2347);
  EXPECT_EQ(s.upMoney->createSpeedUP_Lv, 50);
  EXPECT_EQ(s.upMoney->twoAtomsChanceUP_Lv, 75);
  EXPECT_EQ(s.upMoney->atomPlusOneLvlUP_Lv, 50);
}

TEST_F(EnergyShop, RowTextsInBothNumberStyles) {
  for (int format : {1, 2}) {
    SCOPED_TRACE(format);
    // The number style is static; the scene's destructor sets it back to 1 for the tests that
    // follow.
    TXTForm::numberFormat = format;
    s.upMoney->createSpeedUP_Lv = 0;
    // Levels and the values derived from them are set separately here, because no purchase runs
    // that would work out one from the other.
    s.mn->timeToCreate = 8.0f;
    s.upMoney->twoAtomsChanceUP_Lv = 12;
    s.mn->chanceTwoCreate = 12;
    s.upMoney->atomPlusOneLvlUP_Lv = 7;
    s.mn->chanceCreatLvlPlusAtom = 7;
    s.mn->atomLvlNow = 117;
    s.shop->AppointAllRows();
    EXPECT_EQ(s.Creation().valueTxt->text, "8.0 sec");
    EXPECT_EQ(s.Creation().lvlNowTxt->text, "0/50");
    EXPECT_EQ(s.TwoAtoms().valueTxt->text, "12%");
    EXPECT_EQ(s.TwoAtoms().lvlNowTxt->text, "12/75");
    EXPECT_EQ(s.AtomPlus().valueTxt->text, "7%");
    EXPECT_EQ(s.AtomPlus().lvlNowTxt->text, "7/50");
    EXPECT_EQ(s.AtomLevel().valueTxt->text, "118/118");
    // The sprite follows the circle, level / 118: level 117 is still in circle 0, and 118 opens
    // circle 1.
    EXPECT_EQ(s.shop->mainAtomImg->sprite, s.db->atomsColorSprt[0]);

    // The first element of the second circle.
    s.mn->atomLvlNow = 118;
    s.shop->AppointAllRows();
    EXPECT_EQ(s.AtomLevel().valueTxt->text, "1/118");
    EXPECT_EQ(s.shop->mainAtomImg->sprite, s.db->atomsColorSprt[1]);

    s.mn->atomLvlNow = 2347;
    s.shop->AppointAllRows();
    EXPECT_EQ(s.AtomLevel().costNowTxt->text, "MAX");
    EXPECT_EQ(s.AtomLevel().maxUpLvlTxt->text, "MAX");
    // 2347 = 19 * 118 + 105, so the place shown is 106 and the sprite below is number 19.
    EXPECT_EQ(s.AtomLevel().valueTxt->text, "106/118");
    EXPECT_EQ(s.shop->mainAtomImg->sprite, s.db->atomsColorSprt[19]);
  }
}

// 600 pays for one creation-time level (550) but not for an atom level (2400), so a row that can
// buy and one that cannot are seen after the same refresh.
TEST_F(EnergyShop, RowsWithoutEnoughEnergyShowZeroAndKeepNoPrice) {
  s.OpenShop();
  s.SetEnergy(LargeNum(600.0));
  s.Refresh();
  EXPECT_EQ(s.Creation().maxLvlToUp, 1);
  EXPECT_TRUE(s.Creation().upgradeBttn->interactable);
  EXPECT_TRUE(s.Creation().maxUpgradeBttn->interactable);
  EXPECT_EQ(s.Creation().maxUpLvlTxt->text, "1 UP");
  EXPECT_EQ(s.AtomLevel().maxUpLvlTxt->text, "0");
  EXPECT_FALSE(s.AtomLevel().upgradeBttn->interactable);
  EXPECT_FALSE(s.AtomLevel().maxUpgradeBttn->interactable);

  ASSERT_TRUE(s.Creation().upgradeBttn->Press());  // 50 left
  // No refresh is called after the press: the purchase itself has to work the rows out again and
  // clear both the count and the price.
  EXPECT_EQ(s.Creation().maxLvlToUp, 0);
  EXPECT_EQ(s.Creation().maxUpLvlTxt->text, "0");
  EXPECT_TRUE(SameBits(s.Creation().maxLvlToUp_COST, LargeNum(0.0f, 0)));
}

TEST_F(EnergyShop, AMaxPurchaseOfNoLevelsSpendsNothing) {
  // The row found nothing affordable but still holds the price it worked out before: with
  // energy back above that price, neither its max purchase nor buy-all may spend it.
  s.mn->maxAtomsLVL = 60;
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    UpgradeBlock& row = line.row(s);
    row.maxLvlToUp = 0;
    // A price the balance below easily covers, so the count of zero is the only thing that can
    // hold the purchase back.
    row.maxLvlToUp_COST = line.costs(s)[0];
  }
  s.SetEnergy(LargeNum(1.0f, 10));
  Played();
  for (const Line& line : kLines) Call(s.upMoney, line.buyMax);
  s.upMoney->UpAll();
  EXPECT_TRUE(SameBits(s.Energy(), LargeNum(1.0f, 10)));
  for (const Line& line : kLines) EXPECT_EQ(line.level(s), 0) << line.name;
  EXPECT_TRUE(Played().empty());
}

// Sets each line to its top, and then one below it, with more energy than any price, so that only
// the level limit can refuse.
TEST_F(EnergyShop, NothingIsBoughtPastTheTopLevel) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    int& lvl = line.level(s);
    const int top = line.length - 1;
    lvl = top;
    s.SetEnergy(LargeNum(9.0f, 5000));
    Played();
    Call(s.upMoney, line.buy);
    EXPECT_EQ(lvl, top);
    // A count worked out two levels below the top.
    UpgradeBlock& row = line.row(s);
    row.maxLvlToUp = 2;
    row.maxLvlToUp_COST = LargeNum(1.0f, 0);
    Call(s.upMoney, line.buyMax);
    EXPECT_EQ(lvl, top);
    // Two levels from here would end one past the top. The purchase is refused whole, not cut down
    // to the one level that would fit.
    lvl = top - 1;
    Call(s.upMoney, line.buyMax);
    EXPECT_EQ(lvl, top - 1);
    EXPECT_TRUE(SameBits(s.Energy(), LargeNum(9.0f, 5000)));
    EXPECT_TRUE(Played().empty());
    lvl = 0;
  }
  // The free raise of the circle box stops at the top as well.
  s.mn->atomLvlNow = 2300;
  // 2300 + 236 would be 2536; unlike the counted purchase, the free raise is cut to the top level
  // and still applied.
  s.upMoney->UpgradeThermoSintez(236);
  EXPECT_EQ(s.mn->atomLvlNow, 2347);
}

TEST_F(EnergyShop, TheFreeRaiseChargesNothingAndReEvaluatesTheMarker) {
  s.mn->maxAtomsLVL = 250;
  s.mn->atomLvlNow = 200;
  s.upMoney->beacon->SetActive(true);
  s.SetEnergy(LargeNum(100.0));
  // 250 / 118 is 2 in whole numbers, so the target is 236, the start of the third circle, and the
  // raise is 36 levels.
  s.upMoney->UpgradeThermoSintez((250 / 118) * 118 - 200);
  EXPECT_EQ(s.mn->atomLvlNow, 236);
  EXPECT_EQ(s.mn->maxAtomsLVL, 250);
  EXPECT_TRUE(SameBits(s.Energy(), LargeNum(100.0)));
  // The marker was switched on by hand above; 100 energy pays for no line, so the raise must have
  // evaluated it again to switch it off.
  EXPECT_FALSE(s.upMoney->beacon->activeSelf());
  EXPECT_EQ(FieldScene::Count(Played(), "upparams"), 1);
  EXPECT_EQ(s.AtomLevel().valueTxt->text, "1/118");
}

TEST_F(EnergyShop, TheMarkerShowsWhileSomeLineBelowItsTopIsAffordable) {
  // Four levels, a balance and the expected marker. The pairs 549 / 550 and 2399 / 2400 sit on
  // either side of the cheapest price still open, and taking lines to their top moves that price
  // on to the next line. In the last case every line is at its top, so no balance lights the
  // marker.
  struct Case {
    int create, atom, two, plus;
    double energy;
    bool shown;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 549, false},      {0, 0, 0, 0, 550, true},     {50, 0, 0, 0, 1500, true},
      {50, 0, 75, 0, 2399, false},   {50, 0, 75, 0, 2400, true},  {50, 2347, 75, 0, 5000, true},
      {50, 2347, 75, 50, 1e300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    s.upMoney->createSpeedUP_Lv = c.create;
    s.mn->atomLvlNow = c.atom;
    s.upMoney->twoAtomsChanceUP_Lv = c.two;
    s.upMoney->atomPlusOneLvlUP_Lv = c.plus;
    s.SetEnergy(LargeNum(c.energy));
    s.upMoney->CheckMoneyToUpgrade(0);
    EXPECT_EQ(s.upMoney->beacon->activeSelf(), c.shown);
  }
}

// The state of a buy button tells whether a refresh has run, since the energy is changed without
// calling one.
TEST_F(EnergyShop, WhileShownThePanelRefreshesFourTimesASecond) {
  s.SetEnergy(LargeNum(0.0f, 0));
  s.OpenShop();
  EXPECT_FALSE(s.Creation().upgradeBttn->interactable);
  s.SetEnergy(LargeNum(1.0f, 6));
  s.Step(0.1);
  EXPECT_FALSE(s.Creation().upgradeBttn->interactable);
  // 0.3 seconds have now passed in all, more than the quarter second between refreshes; the 0.1
  // before was less.
  s.Step(0.2);
  EXPECT_TRUE(s.Creation().upgradeBttn->interactable);
  std::string shown;
  TXTForm::FormStr(shown, LargeNum(1.0f, 6), 1e9);
  EXPECT_EQ(s.shop->scoreTXT->text, shown);

  // Hidden, it stops; shown again, it draws at once.
  s.panels->CloseUPPanal();
  s.SetEnergy(LargeNum(0.0f, 0));
  s.Step(1.0);
  // The button still shows the old state although the energy is gone, which proves that the hidden
  // panel did not refresh during that second.
  EXPECT_TRUE(s.Creation().upgradeBttn->interactable);
  s.OpenShop();
  EXPECT_FALSE(s.Creation().upgradeBttn->interactable);
}

// The purchases and the refresh give the rows levels and counts to lose. The upgrade reset clears
// the counts, and the main restart after it sets the new atom level, which the rows and the HUD
// then show.
TEST_F(EnergyShop, PrestigeRedrawsTheRowsAndForgetsTheirCounts) {
  s.OpenShop();
  s.SetEnergy(LargeNum(1.0f, 12));
  s.upMoney->UpgradeSpeedCreate();
  s.upMoney->UpgradeTwoAtoms();
  s.Refresh();
  ASSERT_GT(s.Creation().maxLvlToUp, 0);
  s.mn->maxAtomsLVL = 250;
  s.upMoney->Reset_Prestige();
  for (const Line& line : kLines) EXPECT_EQ(line.row(s).maxLvlToUp, 0) << line.name;
  s.mn->Restart_Prestige();
  // The restart begins at the start of the circle of the highest level reached: 250 / 118 * 118 =
  // 236 in whole numbers.
  EXPECT_EQ(s.mn->atomLvlNow, 236);
  EXPECT_EQ(s.Creation().valueTxt->text, "8.0 sec");
  EXPECT_EQ(s.Creation().lvlNowTxt->text, "0/50");
  EXPECT_EQ(s.TwoAtoms().valueTxt->text, "0%");
  EXPECT_EQ(s.TwoAtoms().lvlNowTxt->text, "0/75");
  EXPECT_EQ(s.AtomLevel().valueTxt->text, "1/118");
  // 236 / 118 = 2 picks the sprite, and place 0 in the circle is hydrogen.
  EXPECT_EQ(s.upMoney->atomCreateNowIMG->image->sprite, s.db->atomsColorSprt[2]);
  EXPECT_EQ(s.upMoney->atomCreateNowIMG->atomTxt->text, "H");
}

}  // namespace
