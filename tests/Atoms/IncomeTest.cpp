#include <gtest/gtest.h>

#include "Atoms/FieldScene.h"
#include "Main_Singlton/InfoTexts.h"
#include "Math-Text-UI/Calc.h"

namespace {

// Follows every tick after the atoms have paid: the energy must have grown by exactly the
// profits of the non-empty atoms, one big-number addition per atom in slot order.
struct IncomeChecker {
  FieldScene& f;
  LargeNum expected{0.0f, 0};
  int ticks = 0;
  int mismatches = 0;
  explicit IncomeChecker(FieldScene& scene) : f(scene) {
    expected = f.mn->enegry_scoreNow;
    EventMaster::timerMain_Event.Add(this, &IncomeChecker::OnTick);
  }
  ~IncomeChecker() { EventMaster::timerMain_Event.Remove(this, &IncomeChecker::OnTick); }
  void OnTick() {
    ++ticks;
    for (const Atom* a : f.atom)
      if (a->profit > 0.0) expected = expected + a->profit;
    if (expected.vaL != f.mn->enegry_scoreNow.vaL || expected.poW != f.mn->enegry_scoreNow.poW) ++mismatches;
    expected = f.mn->enegry_scoreNow;
  }
};

TEST(Income, EachTickPaysEveryProfitOnce) {
  FieldScene f;
  f.Start();
  f.mn->timeToCreate = 1e9f;
  f.Layout({0, 5, -1, 20, 130, -1, 2359});
  IncomeChecker check(f);
  const LargeNum speed = Calc::MoneySpeed(f.slots->atoms);
  EXPECT_EQ(f.mn->moneySpeed.vaL, speed.vaL);
  EXPECT_EQ(f.mn->moneySpeed.poW, speed.poW);

  f.Ticks(5);
  EXPECT_EQ(check.ticks, 5);
  EXPECT_EQ(check.mismatches, 0);
  // The run total grows with the balance.
  EXPECT_EQ(f.mn->enegry_scoreAll.poW, f.mn->enegry_scoreNow.poW);
  EXPECT_EQ(f.mn->enegry_scoreAll.vaL, f.mn->enegry_scoreNow.vaL);
  EXPECT_FALSE(f.info->scoreNowTxt->text.empty());
}

TEST(Income, EmptyFieldEarnsNothing) {
  FieldScene f;
  f.Start();
  f.mn->timeToCreate = 1e9f;
  f.Layout({});
  f.Ticks(3);
  EXPECT_EQ(f.mn->enegry_scoreNow.vaL, 0.0f);
  EXPECT_EQ(f.mn->moneySpeed.vaL, 0.0f);
}

TEST(Income, EnergyPerSecondFollowsEveryChangeOfLevels) {
  FieldScene f;
  f.Start();
  f.mn->timeToCreate = 1e9f;
  auto sumMatches = [&] {
    const LargeNum s = Calc::MoneySpeed(f.slots->atoms);
    return s.vaL == f.mn->moneySpeed.vaL && s.poW == f.mn->moneySpeed.poW;
  };
  f.creater->CreateAtoms(1);
  EXPECT_TRUE(sumMatches());
  EXPECT_EQ(f.info->moneySpeed->text.substr(f.info->moneySpeed->text.size() - 4), "/sec");
  f.slot[0]->PressSlot();
  f.slot[1]->PressSlot();
  EXPECT_TRUE(sumMatches());
  f.creater->CreateAtoms_By(40);
  EXPECT_TRUE(sumMatches());
  f.creater->FillingAllSlots();
  EXPECT_TRUE(sumMatches());
}

// Ten minutes of play on the manual clock: the timer, taps, tap and drag merges and auto-merge
// with charges; every tick must pay exactly the profits on the field.
TEST(Income, TenMinutesOfPlayPayTheProfitsTickByTick) {
  FieldScene f;
  f.Start();
  f.mn->chanceTwoCreate = 30;
  f.mn->chanceCreatLvlPlusAtom = 20;
  f.mn->antimatterForMerge = 0.5f;
  IncomeChecker check(f);
  int merges = 0;

  auto tapMergeFirstPair = [&] {
    for (int i = 0; i < FieldScene::slotCount; ++i)
      for (int j = i + 1; j < FieldScene::slotCount; ++j)
        if (f.Level(i) >= 0 && f.Level(i) == f.Level(j)) {
          f.slot[static_cast<size_t>(i)]->PressSlot();
          f.slot[static_cast<size_t>(j)]->PressSlot();
          ++merges;
          return;
        }
  };

  const double frame = 1.0 / 30.0;
  for (int second = 0; second < 600; ++second) {
    if (second % 3 == 0) f.creater->TapsCreator();
    if (second % 5 == 0 && !Corefuser::autoMergeOn) tapMergeFirstPair();
    if (second == 200) {
      f.mn->autoMerging = 40;
      f.fuser->StartAutoMerging();
    }
    if (second == 400 && Corefuser::autoMergeOn) f.fuser->StartAutoMerging();
    f.RunFor(1.0, frame);
  }
  // Each wait of the tick starts on the frame it resumes, so a frame's worth may slip per tick.
  EXPECT_GE(check.ticks, 570);
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_GT(merges, 10);
  EXPECT_LT(f.mn->autoMerging, 40);
  // The filled-slot count never drifted from the field.
  int filled = 0;
  for (int l : f.Levels()) filled += l >= 0 ? 1 : 0;
  EXPECT_EQ(AtomCreater::atomQua, filled);
  EXPECT_EQ(AtomCreater::slotsFull, filled == FieldScene::slotCount);
  const LargeNum speed = Calc::MoneySpeed(f.slots->atoms);
  EXPECT_EQ(f.mn->moneySpeed.vaL, speed.vaL);
  EXPECT_EQ(f.mn->moneySpeed.poW, speed.poW);
}

}  // namespace
