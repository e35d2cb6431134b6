// The rod field: showing rods, the counters, the filling with its congratulation, the reset and
// the recount after a saved game.
#include <gtest/gtest.h>

#include <vector>

#include "ReactorTestScene.h"

using Engine::PlayerPrefs;
using ReactorTest::Scene;

// Levels count from zero while the label counts from one, so level 5 shows "6" yet takes the
// sprite rod_lvl_05.
TEST(RodField, ARodShowsItsLevelAndTakesItsProfitAndAnEmptyRodKeepsIt) {
  Scene s;
  s.Begin();
  UraniumRod* rod = s.Rod(0);
  rod->AppointData(5);
  EXPECT_TRUE(rod->mainImg->enabled());
  EXPECT_TRUE(rod->numberImg->activeSelf());
  EXPECT_EQ(rod->numberTxt->text, "6");
  EXPECT_EQ(rod->mainImg->sprite, "rod_lvl_05");
  EXPECT_EQ(rod->profit_Rod, 16);

  rod->AppointData(-1);
  EXPECT_FALSE(rod->mainImg->enabled());
  EXPECT_FALSE(rod->numberImg->activeSelf());
  // The profit of the last rod stays behind after the slot is emptied, so profit_Rod alone doesn't
  // tell whether a rod is there; number does.
  EXPECT_EQ(rod->profit_Rod, 16);

  // Levels outside the table never index past it.
  rod->AppointData(40);
  // 40 is pulled down to 36, the last level, and the rod takes that level's profit.
  EXPECT_EQ(rod->number, 36);
  EXPECT_EQ(rod->profit_Rod, 44979112);
  // A number below -1 becomes -1, the one value that stands for an empty slot.
  rod->AppointData(-7);
  EXPECT_EQ(rod->number, -1);
}

TEST(RodField, ANewGameHasFourOpenEmptySlots) {
  Scene s;
  s.Begin();
  // An assertion rather than an expectation: the loop below indexes all 24 slots and must not run
  // on a shorter list.
  ASSERT_EQ(s.field->slotForMerges.size(), 24u);
  EXPECT_EQ(s.field->maxUransRod, 4);
  EXPECT_EQ(s.field->fillingNow, 0);
  EXPECT_FALSE(s.field->isFull);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 0);
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(s.Slot(i)->ordinalNumber, i);
    EXPECT_EQ(s.Slot(i)->worked_ReactorSlot, i < 4) << i;
    EXPECT_EQ(s.Slot(i)->slotImg->enabled(), i < 4) << i;
    EXPECT_EQ(s.Rod(i)->gameObject()->activeSelf(), i < 4) << i;
    EXPECT_EQ(s.Rod(i), s.Slot(i)->uraniumRod);
  }
}

TEST(RodField, CountersFollowTheRodsAndOpenSlots) {
  Scene s;
  s.Begin();
  // Place updates fillingNow, maxUransRod and isFull, but the level total waits for
  // CalcTotalRoadFilling below.
  s.Place({0, 3, 36});
  EXPECT_EQ(s.field->fillingNow, 3);
  EXPECT_EQ(s.field->maxUransRod, 4);
  EXPECT_FALSE(s.field->isFull);
  // Without an argument the total is counted from the rods, each adding its level plus one: levels
  // 0, 3 and 36 give 1 + 4 + 37 = 42.
  s.field->CalcTotalRoadFilling();
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 1 + 4 + 37);
  // With an argument the total is shifted by that amount instead of recounted: 42 - 3 = 39,
  // although no rod has changed. The progress text follows at once.
  s.field->CalcTotalRoadFilling(-3);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 39);
  EXPECT_EQ(s.field->reactor_Total_Lvl_Prgrs->fillingText->text, FillingPrgrsEczoLvl::FillingText(39));

  s.Place({0, 3, 36, 1});
  EXPECT_TRUE(s.field->isFull);
  // CheckFilling applies the change to the rod count and returns whether the field is now full: 4
  // - 1 = 3 of 4, so false.
  EXPECT_TRUE(s.field->CheckFilling(-1) == false);
  EXPECT_EQ(s.field->fillingNow, 3);

  s.field->OpenAllReactorSlots();
  EXPECT_EQ(s.field->maxUransRod, 24);
  for (int i = 0; i < 24; ++i) EXPECT_TRUE(s.Rod(i)->gameObject()->activeSelf()) << i;
}

TEST(RodField, FillingTextAndBar) {
  struct Case {
    int total;
    const char* text;
    float fill;
  };
  Scene s;
  s.Begin();
  FillingPrgrsEczoLvl* bar = s.field->reactor_Total_Lvl_Prgrs;
  // 888 is 24 slots times 37, the most one rod can add. The percentage keeps two decimals: 1 / 888
  // is 0.1126%, shown as 0.11%.
  for (const Case c : {Case{0, "0 / 888\n0.00%", 0.0f}, Case{1, "1 / 888\n0.11%", 1.0f / 888.0f},
                       Case{444, "444 / 888\n50.00%", 0.5f}, Case{888, "888 / 888\n100.00%", 1.0f}}) {
    bar->AppointText_Image(c.total);
    EXPECT_EQ(bar->fillingText->text, c.text);
    EXPECT_EQ(bar->fillingEczo_Lvl->fillAmount(), c.fill);
  }
}

// 24 rods at the top level fill the reactor exactly.
std::vector<int> FullField() { return std::vector<int>(24, 36); }

// A full recount congratulates when the reactor is shown, its level is below 24 and the key isn't
// stored yet. Each of the last three cases breaks just one of these conditions, and the beacon
// depends on none of them.
TEST(RodField, TheFullCountCongratulatesOnceOnlyWhileShownAndBelowTheLastLevel) {
  struct Case {
    const char* name;
    bool shown;
    int reactorLvl;
    bool keyStored;
    bool congratulated;
  };
  for (const Case c : {Case{"shown, level 0", true, 0, false, true}, Case{"not shown", false, 0, false, false},
                       Case{"last level", true, 24, false, false}, Case{"already shown once", true, 3, true, false}}) {
    // Each case needs its own scene: the first one stores the key, and the next ones expect to
    // start without it.
    Scene s;
    s.Begin();
    s.Place(FullField());
    DataBaseReactor::reactorOpen = c.shown;
    ReactorProgress::ReactorLvl = c.reactorLvl;
    if (c.keyStored) PlayerPrefs::SetString(AllSlotsReactorMerge::congratulatedKey, "x");
    s.field->CalcTotalRoadFilling();
    EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 888) << c.name;
    EXPECT_EQ(s.Shown(s.congratulation), c.congratulated) << c.name;
    // The beacon comes in every case.
    EXPECT_TRUE(s.Shown(s.field->beacon_RectorFill_Go)) << c.name;
    // The key is written together with the congratulation, so a case that was refused leaves no
    // key and can still congratulate later.
    EXPECT_EQ(PlayerPrefs::HasKey(AllSlotsReactorMerge::congratulatedKey), c.congratulated || c.keyStored) << c.name;
  }
}

TEST(RodField, ReachingTheTargetStepByStepCongratulatesOnceEvenOffScreen) {
  Scene s;
  s.Begin();
  std::vector<int> levels = FullField();
  // One rod a level short: 23 * 37 + 36 = 887, a single step below the target.
  levels[23] = 35;
  s.Place(levels);
  s.field->CalcTotalRoadFilling();
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 887);
  EXPECT_FALSE(s.Shown(s.field->beacon_RectorFill_Go));

  DataBaseReactor::reactorOpen = false;
  // The step from 887 to 888 congratulates even with the reactor hidden, unlike the full recount,
  // which stays silent then.
  s.field->CalcTotalRoadFilling(1);
  EXPECT_TRUE(s.Shown(s.congratulation));
  EXPECT_TRUE(s.Shown(s.field->beacon_RectorFill_Go));

  s.panels->CloseCongratulated_ReactorFillPanal();
  // With the panel closed again, a further step must not bring it back.
  s.field->CalcTotalRoadFilling(1);
  EXPECT_FALSE(s.Shown(s.congratulation));
}

TEST(RodField, AResetLeavesFourOpenEmptySlotsAndAllowsTheCongratulationAgain) {
  Scene s;
  s.Begin();
  // All 24 slots are opened and filled first, so the checks below can tell a real reset from a
  // field that was still in its starting state.
  s.field->OpenAllReactorSlots();
  s.Place(FullField());
  DataBaseReactor::reactorOpen = true;
  s.field->CalcTotalRoadFilling();
  ASSERT_TRUE(PlayerPrefs::HasKey(AllSlotsReactorMerge::congratulatedKey));
  s.db->rodProdLvl = 12;
  s.db->actionCount = 40;

  s.production->ResetGame();
  s.field->ResetGame();

  EXPECT_EQ(s.db->rodProdLvl, 0);
  EXPECT_EQ(s.db->actionCount, 0);
  EXPECT_EQ(s.production->fisrtRods->number, 0);
  EXPECT_EQ(s.production->nextRods->number, 1);
  EXPECT_EQ(s.production->fillingLine->fillAmount(), 0.0f);
  EXPECT_EQ(s.field->maxUransRod, 4);
  EXPECT_EQ(s.field->fillingNow, 0);
  EXPECT_FALSE(s.field->isFull);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 0);
  EXPECT_FALSE(s.Shown(s.field->beacon_RectorFill_Go));
  // Removing the key is what lets a new game congratulate again.
  EXPECT_FALSE(PlayerPrefs::HasKey(AllSlotsReactorMerge::congratulatedKey));
  EXPECT_EQ(s.field->reactor_Total_Lvl_Prgrs->fillingText->text, "0 / 888\n0.00%");
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(s.Rod(i)->number, -1) << i;
    EXPECT_FALSE(s.Rod(i)->mainImg->enabled()) << i;
    EXPECT_EQ(s.Slot(i)->worked_ReactorSlot, i < 4) << i;
    EXPECT_EQ(s.Slot(i)->slotImg->enabled(), i < 4) << i;
  }
  // Resetting again counts the open slots afresh rather than adding to them.
  s.field->ResetGame();
  EXPECT_EQ(s.field->maxUransRod, 4);
}

SaveMain RecordWithRods() {
  SaveMain r;
  // -1 marks an empty slot, so slot 2 stays a gap between the saved rods and the recount has to
  // step over it.
  r.rodsNumber.assign(24, -1);
  r.rodsNumber[0] = 4;
  r.rodsNumber[1] = 0;
  r.rodsNumber[3] = 10;
  r.rodProdLvl = 6;
  r.actionCount = 120;
  // 200 is a percentage: it doubles the rods' summed profit in the test below.
  r.bonus_Legendary_Reactor = 200;
  return r;
}

TEST(RodField, TheStartRecountsTheSavedRods) {
  const SaveMain r = RecordWithRods();
  Scene s(&r);
  s.Begin();
  EXPECT_EQ(s.Rod(0)->number, 4);
  EXPECT_EQ(s.Rod(3)->number, 10);
  EXPECT_EQ(s.field->fillingNow, 3);
  EXPECT_EQ(s.field->maxUransRod, 4);
  EXPECT_FALSE(s.field->isFull);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 5 + 1 + 11);
  // The loaded rods earn from the first second: their profits with the legendary factor.
  EXPECT_EQ(s.Rod(3)->profit_Rod, 172);
  // The summed profits of levels 4, 0 and 10 are 184, and the factor of 2 makes 368.
  EXPECT_EQ(s.mn->rodsBonus, (10.0 + 2.0 + 172.0) * 2.0);
  EXPECT_EQ(s.info->rodBonusTxt->text.empty(), false);
  EXPECT_EQ(s.db->rodProdLvl, 6);
  EXPECT_EQ(s.db->actionCount, 120);
  // The production bar shows the saved level.
  EXPECT_EQ(s.production->fisrtRods->number, 6);
  EXPECT_EQ(s.production->nextRods->number, 7);
  // At production level 6 the bar runs to 300 actions, so 120 fill 0.4 of it.
  EXPECT_EQ(s.production->fillingLine->fillAmount(), 120.0f / 300.0f);
}

TEST(RodField, TheRecountRunsAgainAfterAReload) {
  Scene s;
  s.Begin();
  s.Place({2, 2});
  // A rod changed behind the counters, as a reload's apply step does.
  s.Rod(2)->AppointData(7);
  // Start counts from scratch: adding to the old counters would give five rods instead of three.
  s.field->Start();
  EXPECT_EQ(s.field->fillingNow, 3);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 3 + 3 + 8);
}
