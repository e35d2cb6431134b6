// The reactor level and its six bonuses: the start from a saved game, choices, the last level
// and the full reset.
#include <gtest/gtest.h>

#include <vector>

#include "ReactorTestScene.h"

using ReactorTest::Scene;

namespace {

// The order is that of the bonus numbers, so Values()[k] belongs to bonus k. It is a copy taken at
// the call, so a later level-up needs a new call.
std::vector<float> Values() {
  return {ReactorProgress::antimaterBust_Reactor, ReactorProgress::know_Reactor,
          ReactorProgress::fcoins_Reactor,        ReactorProgress::transitors_Reactor,
          ReactorProgress::neirons_Reactor,       ReactorProgress::neitrino_Reactor};
}

// The reactor level-up as the bonus choice does it below the last level.
void LevelUp(Scene& s, int k) {
  // Production and field are cleared while the old level still holds, then the level and bonus are
  // raised, and last the filling is checked on the emptied field. Calling UpReactor alone would
  // skip the clearing that the tests below expect.
  s.production->ResetGame();
  s.field->ResetGame();
  s.progress->UpReactor(k);
  s.field->CheckFillingAfterLoad();
}

}  // namespace

TEST(ReactorLevel, ANewGameStartsAtLevelOneWithNeutralBonuses) {
  Scene s;
  s.Begin();
  EXPECT_EQ(ReactorProgress::ReactorLvl, 0);
  // The level is stored from zero and shown from one, so 0 reads "R-1", while the sprite name
  // keeps the stored number in two digits.
  EXPECT_EQ(s.progress->reactorLvl_Txt->text, "R-1");
  EXPECT_EQ(s.progress->reactor_Img->sprite, "reactor_lvl_00");
  EXPECT_FALSE(s.Shown(s.progress->multiplierEczoLvl_Go));
  EXPECT_FALSE(s.Shown(s.progress->mainBonus_Go));
  // Bonuses 0 and 4 are added, so their neutral value is 0; the other four are factors and start
  // at 1.
  EXPECT_EQ(Values(), (std::vector<float>{0, 1, 1, 1, 0, 1}));
  // The counts are the record's own array.
  EXPECT_EQ(ReactorProgress::reactorlvls_ToFilling, s.save->SVM.reactorFilling_Bonus_Lvl);
}

TEST(ReactorLevel, ChoicesRaiseTheLevelAndTheirBonus) {
  struct Case {
    int bonus, times;
    float value;
    const char* text;
  };
  // Each choice of bonus 0 adds 12 and of bonus 4 adds 25; bonuses 1 to 3 double and bonus 5
  // multiplies by 4. So two choices of 0 give 24, three of 5 give 4 x 4 x 4 = 64, and four of 3
  // give 16.
  for (const Case c : {Case{0, 2, 24, "+ 24 /sec"}, Case{5, 3, 64, "x 64"}, Case{1, 1, 2, "x 2"},
                       Case{4, 2, 50, "+ 50"}, Case{3, 4, 16, "x 16"}}) {
    Scene s;
    s.Begin();
    for (int i = 0; i < c.times; ++i) LevelUp(s, c.bonus);
    EXPECT_EQ(ReactorProgress::ReactorLvl, c.times) << c.bonus;
    EXPECT_EQ(s.progress->reactorLvl_Txt->text, ReactorProgress::LevelText(c.times));
    EXPECT_EQ(Values()[static_cast<size_t>(c.bonus)], c.value) << c.bonus;
    EXPECT_EQ((*s.save->SVM.reactorFilling_Bonus_Lvl)[static_cast<size_t>(c.bonus)], c.times);
    EXPECT_TRUE(s.Shown(s.progress->mainBonus_Go));
    // An icon is shown only for a bonus chosen at least once, so here exactly one of the six is
    // visible.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.Shown(s.progress->bonusIcons_Go[static_cast<size_t>(k)]), k == c.bonus);
    EXPECT_EQ(s.progress->valueBonus_Txt[static_cast<size_t>(c.bonus)]->text, c.text);
    EXPECT_TRUE(s.Shown(s.progress->multiplierEczoLvl_Go));
  }
}

// The checks read the running totals of the game, not the reactor's own bonus values, so they fail
// if a bonus is counted but not passed on before the next load.
TEST(ReactorLevel, ChosenBonusesActAtOnce) {
  Scene s;
  s.Begin();
  const float antimatterSpeed = s.mn->antimatterSpeed;
  LevelUp(s, 0);
  EXPECT_EQ(s.mn->antimatterSpeed, antimatterSpeed + 12.0f);
  const int neurons = AI::neironReady;
  LevelUp(s, 4);
  EXPECT_EQ(AI::neironReady, neurons + 25);
  // This is read after the two earlier level-ups, so the factor of 4 is measured for the third one
  // alone.
  const float neutrinoBonus = s.mn->totalNeitrinoBonus;
  LevelUp(s, 5);
  EXPECT_EQ(s.mn->totalNeitrinoBonus, neutrinoBonus * 4.0f);
}

TEST(ReactorLevel, ALevelUpEmptiesTheFieldAndRescalesTheRods) {
  Scene s;
  s.Begin();
  s.field->OpenAllReactorSlots();
  // A completely full field with all slots open makes the clearing visible: the rods go and the
  // slots drop from 24 back to 4.
  s.Place(std::vector<int>(24, 36));
  s.db->rodProdLvl = 9;
  LevelUp(s, 2);

  EXPECT_EQ(ReactorProgress::ReactorLvl, 1);
  EXPECT_EQ(s.progress->reactorLvl_Txt->text, "R-2");
  EXPECT_EQ(s.progress->reactor_Img->sprite, "reactor_lvl_01");
  EXPECT_EQ(s.field->fillingNow, 0);
  EXPECT_EQ(s.field->maxUransRod, 4);
  EXPECT_EQ(s.db->rodProdLvl, 0);
  EXPECT_EQ(s.field->reactor_Total_Lvl_Prgrs->fillingText->text, "0 / 888\n0.00%");
  // AppointData puts a level 0 rod in the slot by hand, and its profit shows which table is in
  // use: 2 at reactor level 0, 2000 at level 1.
  s.Rod(0)->AppointData(0);
  EXPECT_EQ(s.Rod(0)->profit_Rod, 2000);
  EXPECT_EQ(ReactorProgress::fcoins_Reactor, 2.0f);
}

TEST(ReactorLevel, TheLastLevelTakesOneFinalChoice) {
  Scene s;
  s.Begin();
  ReactorProgress::ReactorLvl = 24;
  s.progress->UpReactorLastLvl(5);
  EXPECT_TRUE(ReactorProgress::maxLvlReactorUp);
  EXPECT_EQ(ReactorProgress::ReactorLvl, 24);
  EXPECT_EQ(ReactorProgress::neitrino_Reactor, 4.0f);
  // A finished reactor takes no more choices and never passes level 24.
  s.progress->UpReactorLastLvl(5);
  // Both ways of raising are tried, since either could add a bonus or pass level 24 if it did not
  // check the finished flag.
  s.progress->UpReactor(5);
  EXPECT_EQ(ReactorProgress::ReactorLvl, 24);
  EXPECT_EQ(ReactorProgress::neitrino_Reactor, 4.0f);

  // Its filling bar only toggles the final congratulation.
  FillingPrgrsEczoLvl* bar = s.field->reactor_Total_Lvl_Prgrs;
  // Even a full bar must not offer the choice once the reactor is finished, so the finished flag
  // has to win over the filling.
  AllSlotsReactorMerge::totalRoadsFilling = 888;
  bar->OpenPanel();
  EXPECT_TRUE(s.Shown(bar->finalCongratuleted_GO));
  EXPECT_FALSE(s.Shown(s.bonusChoice));
  bar->OpenPanel();
  EXPECT_FALSE(s.Shown(bar->finalCongratuleted_GO));
}

TEST(ReactorLevel, TheFillingBarOffersTheChoiceWhenFullAndInfoOtherwise) {
  struct Case {
    int filling, level;
    bool choice, info, lastInfo;
  };
  // A full bar offers the choice. Below 888 the level decides: the ordinary information at level
  // 3, the last reactor's own notice at 24.
  for (const Case c : {Case{888, 3, true, false, false}, Case{500, 3, false, true, false},
                       Case{500, 24, false, false, true}}) {
    Scene s;
    s.Begin();
    s.Show();
    ReactorProgress::ReactorLvl = c.level;
    AllSlotsReactorMerge::totalRoadsFilling = c.filling;
    FillingPrgrsEczoLvl* bar = s.field->reactor_Total_Lvl_Prgrs;
    s.reactor.fillingButton->Press();
    EXPECT_EQ(s.Shown(s.bonusChoice), c.choice);
    EXPECT_EQ(s.Shown(bar->thisGo), c.info);
    EXPECT_EQ(s.Shown(bar->lastReactorFilling_GO), c.lastInfo);
    bar->ClosePanel();
    EXPECT_FALSE(s.Shown(bar->thisGo));
  }
}

TEST(ReactorLevel, ASavedGameStartsAtItsLevelWithItsCounts) {
  SaveMain r;
  r.ReactorLvl = 3;
  // The flag contradicts level 3 on purpose, and loading has to drop it. Kept, it would block all
  // further level-ups at a level that is not the last.
  r.maxLvlReactorUp = true;
  *r.reactorFilling_Bonus_Lvl = {2, 0, 1, 0, 0, 0};
  Scene s(&r);
  s.Begin();
  EXPECT_EQ(ReactorProgress::ReactorLvl, 3);
  // Only a reactor at its last level can be finished.
  EXPECT_FALSE(ReactorProgress::maxLvlReactorUp);
  // The values are derived from the saved counts: two choices of bonus 0 give 2 x 12 = 24, and one
  // of bonus 2 gives 2.
  EXPECT_EQ(Values(), (std::vector<float>{24, 1, 2, 1, 0, 1}));
  EXPECT_EQ(ReactorProgress::reactorlvls_ToFilling, s.save->SVM.reactorFilling_Bonus_Lvl);
  EXPECT_EQ(s.progress->reactorLvl_Txt->text, "R-4");
  // Three levels of a tenfold rise: 2500 x 1000 = 2500000.
  EXPECT_EQ(s.db->costUranRod[0], 2500000.0f);
  EXPECT_EQ(s.db->costSlotForRod, 10000);
  EXPECT_TRUE(s.Shown(s.progress->multiplierEczoLvl_Go));
  EXPECT_TRUE(s.Shown(s.progress->mainBonus_Go));
}

TEST(ReactorLevel, BrokenSavedCountsAreMendedInTheRecordItself) {
  struct Case {
    std::vector<int> saved;
    std::vector<int> counts;
  };
  // An empty list becomes six zeros, a short one keeps its entries and is padded with zeros, and a
  // negative count becomes 0 while its neighbours stay.
  for (const Case& c : {Case{{}, {0, 0, 0, 0, 0, 0}}, Case{{1, 2}, {1, 2, 0, 0, 0, 0}},
                        Case{{-4, 1, 0, 0, 0, 3}, {0, 1, 0, 0, 0, 3}}}) {
    SaveMain r;
    *r.reactorFilling_Bonus_Lvl = c.saved;
    r.ReactorLvl = 24;
    r.maxLvlReactorUp = true;
    Scene s(&r);
    s.Begin();
    EXPECT_EQ(*s.save->SVM.reactorFilling_Bonus_Lvl, c.counts);
    // This compares the pointers, not the numbers. If mending had made a new array, later choices
    // would be counted in one and saved from the other.
    EXPECT_EQ(ReactorProgress::reactorlvls_ToFilling, s.save->SVM.reactorFilling_Bonus_Lvl);
    EXPECT_TRUE(ReactorProgress::maxLvlReactorUp);
    // Every bonus can be counted again without reading past the array.
    s.progress->CalcNewBonusValue(5);
    EXPECT_EQ((*s.save->SVM.reactorFilling_Bonus_Lvl)[5], c.counts[5] + 1);
  }
}

TEST(ReactorLevel, AFullResetGoesBackToLevelZeroInTheSameRecordArray) {
  Scene s;
  s.Begin();
  LevelUp(s, 0);
  LevelUp(s, 5);
  // Holding the pointer from before the reset lets the end of the test tell an array cleared in
  // place from one that was replaced.
  const auto shared = s.save->SVM.reactorFilling_Bonus_Lvl;
  s.progress->ResetGame();
  EXPECT_EQ(ReactorProgress::ReactorLvl, 0);
  EXPECT_FALSE(ReactorProgress::maxLvlReactorUp);
  EXPECT_EQ(s.progress->reactorLvl_Txt->text, "R-1");
  EXPECT_FALSE(s.Shown(s.progress->mainBonus_Go));
  EXPECT_FALSE(s.Shown(s.progress->multiplierEczoLvl_Go));
  EXPECT_EQ(Values(), (std::vector<float>{0, 1, 1, 1, 0, 1}));
  EXPECT_EQ(*shared, (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ReactorProgress::reactorlvls_ToFilling, shared);
  EXPECT_EQ(s.db->costUranRod[0], 2500.0f);
  EXPECT_EQ(s.db->rod_profits_Ar[0], 2.0);
}

TEST(ReactorLevel, BonusValuesAreWrittenAsThePlatformWritesFloats) {
  struct Case {
    int bonus, count;
    const char* text;
  };
  // Up to eight digits are written out, as for 4^12 = 16777216 and 2^25 = 33554432, while 4^15 =
  // 1073741824 turns to exponent form. A count of 25 is the most one bonus can reach: 24 level-ups
  // and the final choice.
  for (const Case c : {Case{5, 0, "x 1"}, Case{5, 12, "x 16777216"}, Case{5, 15, "x 1.0737418E+09"},
                       Case{1, 25, "x 33554432"}, Case{0, 25, "+ 300 /sec"}}) {
    Scene s;
    s.Begin();
    (*ReactorProgress::reactorlvls_ToFilling)[static_cast<size_t>(c.bonus)] = c.count;
    // The counts were written straight into the array, so the values must be recalculated from
    // them before their text is asked for.
    ReactorProgress::AppointBonus();
    EXPECT_EQ(ReactorProgress::BonusValueText(c.bonus), c.text) << c.bonus << "^" << c.count;
  }
}
