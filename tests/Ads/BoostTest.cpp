/*
 * Runs the timed boosts through grants, purchases, saved games, cloud loads, resets and hiding,
 * and checks the effect each has on income and creation time. Boosts lists the three timed boosts
 * with their duration and multiplier, so one test body covers them all. A grant adds seconds to
 * timeLeft and switches the multiplier on; one countdown takes a second off per tick and switches
 * it off at zero. Loaded times are set before Start, because Start decides whether they resume or
 * are dropped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Ads/RewardScene.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// One timed boost as the tests see it.
struct BoostCase {
  const char* name;
  // Picks the boost from a scene given at call time, since each test builds a new scene for each
  // case.
  RewardBlocks* (*pick)(RewardScene&);
  int duration;
  int on;  // the multiplier while it runs
  int (*multiplier)(const MnPr&);
  // Points at the boost's static duration, so the first test can compare it with the number
  // written in the table.
  int* timeBonus;
  const char* quantEvent;
};

const std::vector<BoostCase>& Boosts() {
  // The lambdas in the table name RewardBlocks* as their return type because each scene member has
  // its own class. Without it their type would not fit the function pointer in pick.
  static const std::vector<BoostCase> cases = {
      {"energy", [](RewardScene& s) -> RewardBlocks* { return s.energy; }, 900, 2,
       [](const MnPr& m) { return m.energyProfit_rwrdBonus; }, &DoubleEnergyProfit::timeBonus, "SQ_Energy_x2_15Min"},
      {"antimatter", [](RewardScene& s) -> RewardBlocks* { return s.antimatter; }, 900, 2,
       [](const MnPr& m) { return m.antimaterProfit_rwrdBonus; }, &AntimaterBonus::timeBonus,
       "SQ_Anitmater_x2_15Min"},
      {"creation", [](RewardScene& s) -> RewardBlocks* { return s.creation; }, 300, 5,
       [](const MnPr& m) { return m.creationTime_rwrdBonus; }, &CreateTimeBonus::timeBonus,
       "SQ_Create_AtomSpeed_x5_5min"},
  };
  return cases;
}

// Builds the expected text with the formatter itself, so the tests depend on the speed and not on
// how numbers are written.
std::string SpeedText(float speed) {
  std::string t;
  TXTForm::FormStrFloat(t, static_cast<double>(speed), '+', "/sec");
  return t;
}

int Count(const std::vector<std::string>& v, const std::string& key) {
  int n = 0;
  for (const std::string& k : v) n += k == key ? 1 : 0;
  return n;
}

}  // namespace

TEST(TimedBoost, FreeRewardRunsItsCountdownAndSwitchesTheEffectOffAtTheEnd) {
  for (const BoostCase& c : Boosts()) {
    SCOPED_TRACE(c.name);
    RewardScene s;
    s.Start();
    RewardBlocks& b = *c.pick(s);
    EXPECT_EQ(*c.timeBonus, c.duration);
    EXPECT_EQ(b.quaCost, 2);
    EXPECT_EQ(c.multiplier(*s.mn), 1);
    EXPECT_FALSE(b.timer->activeSelf());

    // The free way goes through the ads service. Tests that call RewardBonus directly get the
    // grant without starting the shared cool-down.
    b.ShowRewardAds();
    EXPECT_EQ(s.ads->timerReward, 60) << "a boost takes the shared cool-down";
    EXPECT_FALSE(b.rwrdBttn->interactable);
    EXPECT_TRUE(b.quantBttn->interactable);
    EXPECT_EQ(b.timeLeft, c.duration);
    EXPECT_EQ(c.multiplier(*s.mn), c.on);
    EXPECT_TRUE(b.timerWork);
    EXPECT_TRUE(b.timer->activeSelf());
    EXPECT_FLOAT_EQ(b.image->fillAmount(), 1.0f);
    std::string shown;
    TXTForm::FormatToStringTime3(shown, c.duration);
    EXPECT_EQ(b.timerTxt->text, shown);

    // A third of 900 leaves 600 seconds and a fill of 2/3. The effect must hold through the last
    // second, so the next stop is at 1 second left.
    s.Ticks(c.duration / 3);
    EXPECT_EQ(b.timeLeft, c.duration - c.duration / 3);
    EXPECT_FLOAT_EQ(b.image->fillAmount(),
                    static_cast<float>(b.timeLeft) / static_cast<float>(c.duration));
    EXPECT_EQ(c.multiplier(*s.mn), c.on);

    s.Ticks(c.duration - c.duration / 3 - 1);
    EXPECT_EQ(b.timeLeft, 1);
    EXPECT_EQ(c.multiplier(*s.mn), c.on);
    s.Ticks(1);
    EXPECT_EQ(b.timeLeft, 0);
    EXPECT_EQ(b.timerTxt->text, "00 : 00");
    EXPECT_EQ(c.multiplier(*s.mn), 1);
    EXPECT_FALSE(b.timerWork);
    EXPECT_FALSE(b.timer->activeSelf());
    EXPECT_TRUE(b.rwrdBttn->interactable);
    EXPECT_TRUE(b.quantBttn->interactable);
    // Further ticks must not push the time below zero.
    s.Ticks(3);
    EXPECT_EQ(b.timeLeft, 0);
  }
}

// For a 900 second boost: the first purchase loses one second before the second adds 900, which
// makes 1799. The fill is the time left over one duration, capped at 1, so it starts to fall only
// at 899. Two purchases at 2 quants each leave 1 of the 5.
TEST(TimedBoost, BoughtTwiceStacksOnOneCountdownWithTheFillFullUntilOneGrantIsLeft) {
  for (const BoostCase& c : Boosts()) {
    SCOPED_TRACE(c.name);
    RewardScene s;
    s.mn->quant = 5;
    s.Start();
    RewardBlocks& b = *c.pick(s);
    // Throws away the sounds played so far, so the count below covers just the two purchases.
    RewardScene::Played();

    b.RewardBonusQuant();
    s.Ticks(1);
    b.RewardBonusQuant();
    EXPECT_EQ(s.mn->quant, 1);
    EXPECT_EQ(b.timeLeft, 2 * c.duration - 1);
    EXPECT_EQ(Count(s.Events(), c.quantEvent), 2);
    EXPECT_EQ(Count(RewardScene::Played(), "upparams"), 2);
    EXPECT_TRUE(b.rwrdBttn->interactable) << "only the free reward waits for the countdown";
    EXPECT_EQ(s.ads->timerReward, 29) << "quants do not restart the shared cool-down";

    // One second per tick: a second countdown would take two.
    s.Ticks(c.duration - 2);
    EXPECT_EQ(b.timeLeft, c.duration + 1);
    EXPECT_FLOAT_EQ(b.image->fillAmount(), 1.0f);
    s.Ticks(1);
    EXPECT_EQ(b.timeLeft, c.duration);
    EXPECT_FLOAT_EQ(b.image->fillAmount(), 1.0f);
    s.Ticks(1);
    EXPECT_FLOAT_EQ(b.image->fillAmount(),
                    static_cast<float>(c.duration - 1) / static_cast<float>(c.duration));
    s.Ticks(c.duration - 1);
    EXPECT_EQ(b.timeLeft, 0);
    EXPECT_EQ(c.multiplier(*s.mn), 1);
  }
}

// Each case has one quant less than the price: 1 of 2 for the timed boosts, 0 of 1 for auto-merge
// and 2 of 3 for the atom. A refusal must leave quants, times, multipliers, charges and atoms as
// they were, and log no purchase event.
TEST(QuantPurchase, TooFewQuantsOpensTheShopAndChangesNothing) {
  struct Case {
    const char* name;
    int quants;
    void (*buy)(RewardScene&);
  };
  const Case cases[] = {
      {"energy", 1, [](RewardScene& s) { s.energy->RewardBonusQuant(); }},
      {"antimatter", 1, [](RewardScene& s) { s.antimatter->RewardBonusQuant(); }},
      {"creation", 1, [](RewardScene& s) { s.creation->RewardBonusQuant(); }},
      {"auto-merge", 0, [](RewardScene& s) { s.autoMerge->RewardBonusQuant(); }},
      {"atom", 2, [](RewardScene& s) { s.atomReward->RewardBonusQuant(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardScene s;
    s.mn->quant = c.quants;
    s.Start();
    ASSERT_FALSE(s.shop->activeSelf());
    const std::vector<int> levels = {s.atom[0]->number, s.atom[1]->number, s.atom[2]->number, s.atom[3]->number};
    RewardScene::Played();

    c.buy(s);
    EXPECT_TRUE(s.shop->activeSelf());
    EXPECT_TRUE(s.panels->infoPanelOpen);
    EXPECT_GE(Count(RewardScene::Played(), "menuopen"), 1);
    EXPECT_EQ(s.mn->quant, c.quants);
    EXPECT_TRUE(s.Events().empty());
    EXPECT_EQ(s.energy->timeLeft + s.antimatter->timeLeft + s.creation->timeLeft, 0);
    // The product is 1 when no multiplier is on; a single boost would make it 2 or 5.
    EXPECT_EQ(s.mn->energyProfit_rwrdBonus * s.mn->antimaterProfit_rwrdBonus * s.mn->creationTime_rwrdBonus, 1);
    EXPECT_EQ(s.mn->autoMerging, 0);
    const std::vector<int> after = {s.atom[0]->number, s.atom[1]->number, s.atom[2]->number, s.atom[3]->number};
    EXPECT_EQ(after, levels);
  }
}

TEST(TimedBoost, EnergyBoostDoublesEveryAtomsProfitAndTheIncome) {
  RewardScene s;
  s.Start();
  s.atom[0]->AtomData(40);
  s.atom[2]->AtomData(7);
  // Brings the income up to date with the two atoms just placed, so the value read below is a true
  // starting point.
  s.mn->ChangeMoneySpeed();
  const double m = Calc::ProfitMultiplier();
  const LargeNum speedBefore = s.mn->moneySpeed;

  s.energy->RewardBonus();
  ASSERT_EQ(Calc::ProfitMultiplier(), 2.0 * m);
  for (Atom* a : s.atom) {
    // An empty slot has no level that could serve as an index into the profit table.
    if (a->Empty()) continue;
    const LargeNum want = s.db->atomsProfitArray[static_cast<size_t>(a->number)] * Calc::ProfitMultiplier();
    EXPECT_EQ(a->profit.vaL, want.vaL);
    EXPECT_EQ(a->profit.poW, want.poW);
  }
  // The income is compared within a small relative tolerance, while the atoms' profits have to
  // match exactly.
  EXPECT_NEAR(LargeNum::ParseToDouble(s.mn->moneySpeed), 2.0 * LargeNum::ParseToDouble(speedBefore),
              1e-5 * LargeNum::ParseToDouble(speedBefore));

  s.Ticks(900);
  EXPECT_EQ(Calc::ProfitMultiplier(), m);
  // The stored profit of an atom must be worked out again when the boost ends, not just the
  // multiplier.
  const LargeNum back = s.db->atomsProfitArray[40] * m;
  EXPECT_EQ(s.atom[0]->profit.vaL, back.vaL);
  EXPECT_EQ(s.atom[0]->profit.poW, back.poW);
}

// Setting the score to 0 before a tick makes the score after it the income of that one tick. It is
// done once with the boost on and once after the 900th tick, when the boost is over.
TEST(TimedBoost, AntimatterBoostDoublesTheTicksIncomeAndTheShownSpeed) {
  RewardScene s;
  s.Start();
  const float speed = s.mn->antimatterSpeed;
  // With a speed of 0 the doubled and the plain income would be the same and the test would pass
  // for nothing.
  ASSERT_GT(speed, 0.0f);

  s.antimatter->RewardBonus();
  EXPECT_EQ(s.info->antimaterSpeedTxt->text, SpeedText(speed * 2.0f));
  s.mn->antimatterScore = 0;
  s.Ticks(1);
  EXPECT_EQ(s.mn->antimatterScore, speed * 2.0f);

  s.Ticks(899);
  EXPECT_EQ(s.mn->antimaterProfit_rwrdBonus, 1);
  EXPECT_EQ(s.info->antimaterSpeedTxt->text, SpeedText(speed));
  s.mn->antimatterScore = 0;
  s.Ticks(1);
  EXPECT_EQ(s.mn->antimatterScore, speed);
}

TEST(TimedBoost, CreationBoostDividesTheCreationTimeAndGivesTheShopsTimeBack) {
  for (const int level : {0, 7, 50}) {
    SCOPED_TRACE(level);
    RewardScene s;
    // Set before Start, so the shop's level is already in the creation time when the boost divides
    // it.
    s.upMoney->createSpeedUP_Lv = level;
    s.Start();
    // Each level takes 0.1 s off 8 s. Level 50 gives 3 s, or 0.6 s while the boost runs. The
    // results are compared exactly, so the end of the boost must give the shop's time itself and
    // not one multiplied back.
    const float base = 8.0f - 0.1f * static_cast<float>(level);

    s.creation->ShowRewardAds();
    EXPECT_EQ(s.mn->timeToCreate, base / 5.0f);
    s.Ticks(300);
    EXPECT_EQ(s.mn->creationTime_rwrdBonus, 1);
    EXPECT_EQ(s.mn->timeToCreate, base);
  }
}

TEST(TimedBoost, TimeFromTheSavedGameResumesAtStartWithoutASavedGameItIsDropped) {
  for (const bool withSave : {true, false}) {
    for (const BoostCase& c : Boosts()) {
      SCOPED_TRACE(std::string(c.name) + (withSave ? " with a saved game" : " new game"));
      RewardScene s(withSave);
      RewardBlocks& b = *c.pick(s);
      // What the load leaves behind: the time and the multiplier it implies.
      b.timeLeft = 120;
      // Sets the multipliers from the loaded times, as a load would. It must follow the change of
      // timeLeft to see the new value.
      if (withSave) s.ApplyLoadedTimers();
      s.Start();
      if (!withSave) {
        EXPECT_EQ(b.timeLeft, 0);
        EXPECT_FALSE(b.timerWork);
        EXPECT_FALSE(b.timer->activeSelf());
        continue;
      }
      EXPECT_TRUE(b.timerWork);
      EXPECT_TRUE(b.timer->activeSelf());
      EXPECT_EQ(b.timerTxt->text, "02 : 00");
      EXPECT_FLOAT_EQ(b.image->fillAmount(), 120.0f / static_cast<float>(c.duration));
      if (&b == s.antimatter) {
        EXPECT_EQ(s.info->antimaterSpeedTxt->text, SpeedText(s.mn->antimatterSpeed * 2.0f));
      }
      s.Ticks(119);
      EXPECT_EQ(c.multiplier(*s.mn), c.on);
      s.Ticks(1);
      EXPECT_EQ(c.multiplier(*s.mn), 1);
      EXPECT_FALSE(b.timerWork);
    }
  }
}

// Covers the four mixes of a boost running or not before the load and in the loaded game. With 300
// before and 50 after, the running countdown simply goes on with the new time: ten ticks leave 40,
// where a second countdown would leave 30.
TEST(TimedBoost, CloudLoadResetsStartsOrKeepsEachBoostByItsTimeBeforeAndAfter) {
  struct Case {
    int before;
    int after;
    int leftAfterTen;  // seconds left ten ticks after the load
  };
  const Case cases[] = {{0, 0, 0}, {300, 0, 0}, {0, 50, 40}, {300, 50, 40}};
  for (const BoostCase& b : Boosts()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(b.name) + " before " + std::to_string(c.before) + " after " + std::to_string(c.after));
      RewardScene s;
      s.Start();
      RewardBlocks& boost = *b.pick(s);
      if (c.before > 0) {
        boost.RewardBonus();
        // A grant gives the whole duration; the time is then cut so that each boost starts from
        // the same 300.
        boost.timeLeft = c.before;
      }
      // Has to be taken before the load overwrites timeLeft, as AfterCloudLoad is told the old
      // time to know whether a countdown was running.
      const int remembered = boost.timeLeft;
      // The load writes the time and the multiplier it implies.
      boost.timeLeft = c.after;
      s.ApplyLoadedTimers();

      boost.AfterCloudLoad(remembered);
      EXPECT_EQ(b.multiplier(*s.mn), c.after > 0 ? b.on : 1);
      // With time before but none after, the countdown is still running at this point and ends by
      // itself within the next ticks, although the multiplier is already 1.
      EXPECT_EQ(boost.timerWork, c.before > 0 || c.after > 0);

      s.Ticks(10);
      EXPECT_EQ(boost.timeLeft, c.leftAfterTen);
      EXPECT_EQ(boost.timerWork, c.after > 0);
      EXPECT_EQ(boost.timer->activeSelf(), c.after > 0);
      s.Ticks(c.leftAfterTen);
      EXPECT_EQ(boost.timeLeft, 0);
      EXPECT_EQ(b.multiplier(*s.mn), 1);
      EXPECT_FALSE(boost.timerWork);
      EXPECT_TRUE(boost.rwrdBttn->interactable);
    }
  }
}

// The time is cleared between two ticks, so the countdown wakes up to a time that is already 0. It
// must end there without going to -1, and switch the effect off. The next grant then has to give
// the full duration.
TEST(TimedBoost, TimeTakenAwayMidCountdownEndsItAtZeroAndTheNextGrantIsWhole) {
  for (const BoostCase& c : Boosts()) {
    SCOPED_TRACE(c.name);
    RewardScene s;
    s.Start();
    RewardBlocks& b = *c.pick(s);
    b.ShowRewardAds();
    s.Ticks(5);
    s.Step(0.5);  // half way through a second of the countdown
    b.timeLeft = 0;  // the full reset
    s.Step(0.5);
    EXPECT_EQ(b.timeLeft, 0);
    EXPECT_FALSE(b.timerWork);
    EXPECT_EQ(c.multiplier(*s.mn), 1);
    EXPECT_TRUE(b.rwrdBttn->interactable);

    b.RewardBonus();
    EXPECT_EQ(b.timeLeft, c.duration);
  }
}

// A negative time counts as 0, so -40 becomes 900 and not 860. Near the top the sum would overflow
// an int, so INT_MAX - 100 plus 900 stops at INT_MAX. The scene has a saved game because Start
// would otherwise drop the time set here.
TEST(TimedBoost, GrantsCountABadSavedTimeAsZeroAndStopAtTheLargestTime) {
  struct Case {
    int start;
    int want;
  };
  const Case cases[] = {{-40, 900}, {INT_MAX - 100, INT_MAX}, {INT_MAX, INT_MAX}, {100, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    RewardScene s(true);
    s.energy->timeLeft = c.start;
    s.ApplyLoadedTimers();
    s.Start();
    s.energy->RewardBonus();
    EXPECT_EQ(s.energy->timeLeft, c.want);
    EXPECT_TRUE(s.energy->timerWork);
    EXPECT_EQ(s.mn->energyProfit_rwrdBonus, 2);
  }
}

// Hiding the object stops the countdown but not the effect: the time stays at 890 and the
// multiplier at 2 for as long as it is hidden.
TEST(TimedBoost, HidingTheBoostsObjectHoldsTheCountdownAndShowingItGoesOn) {
  RewardScene s;
  s.Start();
  s.energy->RewardBonus();
  s.Ticks(10);
  ASSERT_EQ(s.energy->timeLeft, 890);

  s.energy->gameObject()->SetActive(false);
  EXPECT_FALSE(s.energy->timerWork);
  s.Ticks(20);
  EXPECT_EQ(s.energy->timeLeft, 890);
  EXPECT_EQ(s.mn->energyProfit_rwrdBonus, 2);

  s.energy->gameObject()->SetActive(true);
  EXPECT_TRUE(s.energy->timerWork);
  s.energy->RewardBonus();  // stacks on the same countdown
  // 890 seconds left plus a grant of 900 make 1790.
  s.Ticks(1790);
  EXPECT_EQ(s.energy->timeLeft, 0);
  EXPECT_EQ(s.mn->energyProfit_rwrdBonus, 1);
}
