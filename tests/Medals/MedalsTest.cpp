/*
 * Tests the medal rules by playing them on a MedalScene built afresh for nearly all of them. A
 * test sets medals, boxes and reductions straight on the data, calls Reach with a level so that
 * the award check runs, and reads the outcome from the panels shown. Award().GetMedal() then pays,
 * fills the plate and passes control to the box panel where there is one. Medal count, box count
 * and the running state of the field are shared between these steps, several of them as statics,
 * so they have to be set before Reach.
 */
#include <gtest/gtest.h>

#include "Medals/MedalScene.h"

namespace {

using MedalTest::MedalScene;
using MedalTest::Options;

TEST(MedalTables, ReloadTimesAreComputedInSinglePrecisionAndTruncated) {
  MedalScene s;
  // The reduction is a percentage off a base of 900 s: 20 leaves 900 * 0.80 = 720. 74 would leave
  // exactly 234, but the single-precision product falls just short and is cut to 233. Beyond 100
  // the time stays at 0 instead of turning negative.
  struct Case {
    int reduction;
    int seconds;
  };
  // 47 % gives 476.99997 in single precision: 476, not the 477 of exact arithmetic.
  for (const Case& c : {Case{0, 900}, Case{20, 720}, Case{47, 476}, Case{74, 233}, Case{93, 63}, Case{100, 0},
                        Case{130, 0}}) {
    // One scene serves the whole table, so TimersChange has to start from the 900 s base at each
    // call. Working on from the 720 of the case before, 47 % would give 381.
    s.data->speedBust_thirdM = c.reduction;
    s.data->TimersChange();
    EXPECT_EQ(s.data->timeReloadNow[2], c.seconds) << c.reduction;
  }
  EXPECT_EQ(s.data->timeReloadNow[0], 900);
}

TEST(MedalTables, StartBlockStartsWithoutMedalsWhateverCameBefore) {
  MedalScene s;
  s.data->allOpenMedals = 3;
  s.data->medal_received = {true, true, true, false, false};
  s.data->speedBust_firstM = 40;
  DataMedals::medalNeitrinoBust = 5;
  s.data->StartBlock();
  EXPECT_EQ(s.data->allOpenMedals, 0);
  EXPECT_EQ(s.data->medal_received, (std::array<bool, 5>{}));
  EXPECT_EQ(s.data->speedBust_firstM, 0);
  EXPECT_EQ(s.data->timeReloadNow[0], 900);
  EXPECT_EQ(DataMedals::medalNeitrinoBust, 1);
  EXPECT_EQ(DataMedals::instanse, s.data);
}

TEST(SredingerCount, BoxesTakenFollowTheHighestCircle) {
  struct Case {
    int maxLevel;
    int boxes;
  };
  // A circle spans 118 levels and the count is the whole quotient: 500 / 118 gives 4. It is held
  // between 0 and 19, so 1000000 still gives 19.
  for (const Case& c : {Case{-7, 0}, Case{0, 0}, Case{117, 0}, Case{118, 1}, Case{500, 4}, Case{2359, 19},
                        Case{1000000, 19}}) {
    SredingerPanel::CountBoxesTaken(c.maxLevel);
    EXPECT_EQ(SredingerPanel::allsredingerBox, c.boxes) << c.maxLevel;
  }
  // No scene is built here, and the static count of 19 would otherwise carry over into the next
  // test.
  SredingerPanel::ResetStatics();
}

// ---- the award check ---------------------------------------------------------------------------

TEST(AwardCheck, OffersTheDueMedalElseTheBoxOfANewCircle) {
  enum Offer { none, medal, box };
  struct Case {
    int medals;
    int boxes;
    int maxLevel;
    Offer offer;
  };
  // A due medal goes before a box. With one medal and no box taken, level 235 offers the box of
  // circle 235 / 118 = 1; at 236 the second medal is due and comes first. With five medals, level
  // 2000 still offers an outstanding box, but the top level 2359 offers nothing.
  const Case cases[] = {
      {0, 0, 117, none},   {0, 0, 118, medal},  {1, 1, 235, none},   {1, 0, 235, box},
      {1, 2, 236, medal},  {3, 3, 471, none},   {3, 2, 471, box},    {4, 19, 2358, none},
      {4, 19, 2359, medal}, {4, 10, 2358, box}, {5, 19, 2359, none}, {5, 10, 2359, none},
      {5, 10, 2000, box},
  };
  for (const Case& c : cases) {
    MedalScene s;
    for (int i = 0; i < c.medals; ++i) s.data->medal_received[static_cast<size_t>(i)] = true;
    s.data->allOpenMedals = c.medals;
    SredingerPanel::allsredingerBox = c.boxes;
    ASSERT_TRUE(DataBase::mainscene);
    s.Reach(c.maxLevel);
    const std::string at = std::to_string(c.medals) + " medals, level " + std::to_string(c.maxLevel);
    EXPECT_EQ(s.Shown(s.ocp->medalPanel), c.offer == medal) << at;
    EXPECT_EQ(s.Shown(s.ocp->sredingerPanel), c.offer == box) << at;
    // The field pauses exactly while a medal panel is up.
    EXPECT_EQ(DataBase::mainscene, c.offer == none) << at;
    // This flag runs opposite to DataBase::mainscene: it is true while a panel covers the field.
    EXPECT_EQ(MedalManag::mainSceneOpen, c.offer != none) << at;
  }
}

TEST(AwardCheck, AMedalAlreadyReceivedIsNotOfferedAgainAndNothingElseIs) {
  MedalScene s;
  // The medal count stays at 0, so the first medal is still the one looked at; its flag blocks it,
  // and the check does not go on to the box.
  s.data->medal_received[0] = true;
  s.Reach(300);
  EXPECT_FALSE(s.Shown(s.ocp->medalPanel));
  EXPECT_FALSE(s.Shown(s.ocp->sredingerPanel));
}

TEST(AwardCheck, WithoutABoxPanelNoEmptyLayerIsRaisedAndTheFieldKeepsRunning) {
  MedalScene s(Options{.withBoxPanel = false});
  s.data->allOpenMedals = 5;
  s.Reach(600);
  EXPECT_FALSE(s.ocp->infoPanelOpen);
  EXPECT_TRUE(DataBase::mainscene);
}

TEST(AwardCheck, ASavedLevelOfAMissedMedalOffersItAtStart) {
  {
    // The inner scope ends this scene before the second one is built on the same store.
    MedalScene first;
    first.mn->maxAtomsLVL = 118;
    first.hub->save->SaveMn();
  }
  MedalScene s(Options{.keepStore = true});
  EXPECT_TRUE(s.Shown(s.ocp->medalPanel));
  EXPECT_FALSE(DataBase::mainscene);
}

// ---- taking a medal ------------------------------------------------------------------------------

TEST(TakingAMedal, PaysPutsItOnThePlateAndHandsOverToTheBox) {
  MedalScene s;
  const int quants = s.mn->quant;
  s.Reach(118);
  ASSERT_TRUE(s.Shown(s.ocp->medalPanel));
  EXPECT_EQ(s.Award().bonusText->text, "5");
  EXPECT_FALSE(s.Award().congratulationsText->text.empty());
  s.Award().GetMedal();

  EXPECT_EQ(s.mn->quant, quants + 5);
  EXPECT_EQ(s.data->allOpenMedals, 1);
  EXPECT_TRUE(s.data->medal_received[0]);
  EXPECT_EQ(s.medalEvents, 1);
  EXPECT_TRUE(s.Shown(s.manag->medals_Plate));
  EXPECT_TRUE(s.Shown(s.manag->medalsIcon[0]));
  EXPECT_FALSE(s.Shown(s.manag->medalsIcon[1]));
  MedalsIcon& m = s.Icon(0);
  EXPECT_TRUE(m.isOpen && m.filling && !m.inWorking);
  EXPECT_EQ(m.numberUses, 5);
  EXPECT_EQ(m.quaNowTxt->text, "5");
  EXPECT_TRUE(m.button->interactable);
  EXPECT_FALSE(s.Shown(s.ocp->medalPanel));
  EXPECT_TRUE(s.Shown(s.ocp->sredingerPanel));

  // Taking the box gives the field back.
  SredingerPanel::allsredingerBox = 1;
  // Closing the panel counts no box by itself, so the count a real take would leave, 118 / 118 =
  // 1, is set by hand above.
  s.ocp->CloseSredingerPanel();
  EXPECT_TRUE(DataBase::mainscene);
  // A second press of a stale take button pays nothing.
  s.Award().GetMedal();
  EXPECT_EQ(s.mn->quant, quants + 5);
  EXPECT_EQ(s.data->allOpenMedals, 1);
}

TEST(TakingAMedal, WithoutABoxPanelTheLayerComesDownAndTheFieldRuns) {
  MedalScene s(Options{.withBoxPanel = false});
  s.Reach(118);
  s.Award().GetMedal();
  EXPECT_FALSE(s.ocp->infoPanelOpen);
  EXPECT_TRUE(DataBase::mainscene);
}

TEST(TakingAMedal, OneMedalAtATimeUpToTheWinner) {
  MedalScene s;
  const int quants = s.mn->quant;
  s.TakeMedalsUpTo(2359);
  EXPECT_EQ(s.data->allOpenMedals, 5);
  EXPECT_EQ(s.mn->quant, quants + 25);
  EXPECT_EQ(s.medalEvents, 5);
  const int uses[] = {5, 10, 1, 1, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Icon(i).numberUses, uses[i]) << i;
  // The winner medal shows no labels and its award panel no bonus.
  EXPECT_FALSE(s.Shown(s.Icon(4).quaNowGO));
  EXPECT_FALSE(s.Shown(s.Icon(4).timerReloadGO));
}

TEST(TakingAMedal, TheWinnerPanelReadsTheWinnerTexts) {
  MedalScene s;
  s.TakeMedalsUpTo(2358);
  ASSERT_EQ(s.data->allOpenMedals, 4);
  s.Reach(2359);
  ASSERT_TRUE(s.Shown(s.ocp->medalPanel));
  const TranslateData& td = *s.hub->td;
  EXPECT_EQ(s.Award().bonusText->text, "");
  EXPECT_EQ(s.Award().abilityText->text, "");
  EXPECT_EQ(s.Award().newCircleText->text, td.youWin[static_cast<size_t>(Language::langv)]);
  EXPECT_EQ(s.Award().bonusTimerText->text, td.descriptAbility12[static_cast<size_t>(Language::langv)]);
  s.Award().GetMedal();
  // After the winner medal the box is still handed over, the check itself never offers one.
  EXPECT_TRUE(s.Shown(s.ocp->sredingerPanel));
  s.ocp->CloseSredingerPanel();
  s.Press(4);
  EXPECT_TRUE(s.Shown(s.ocp->winnerPanel));
  // Pressing the winner medal opens its panel without spending its one use.
  EXPECT_EQ(s.Icon(4).numberUses, 1);
}

}  // namespace
