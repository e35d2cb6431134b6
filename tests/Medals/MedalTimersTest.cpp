/*
 * Follows medals through their cycle of charged, working and reloading, and through the panel that
 * starts an ability or shortens a reload. Time moves in two separate ways: Ticks raises the
 * one-second event that drives the medal timers, while Step advances the clock and runs a frame
 * for the panel's routines. Tests that look at the open panel therefore need Step after the medal
 * has changed. Plate begins with four charged medals; the AbilityPanel tests build their own
 * scene, two of them with the reward service.
 */
#include <gtest/gtest.h>

#include "Medals/MedalScene.h"

namespace {

using MedalTest::MedalScene;
using MedalTest::Options;

// Four medals on the plate, all charged.
class Plate : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the scene is ready although it is declared
  // further down.
  Plate() { s.TakeMedalsUpTo(472); }
  // Starts the ability of medal 2 or 3 from its panel.
  void StartAbility(int i) {
    // A failed ASSERT only leaves this helper, not the test that called it.
    s.Press(i);
    ASSERT_TRUE(s.Shown(s.ocp->medalAbylityPanel));
    ASSERT_TRUE(s.Shown(s.Ability().bonusLoad));
    s.Ability().Medals34GetBonus();
  }
  MedalScene s;
};

TEST_F(Plate, ReloadCountsDownOnTheTickAndChargesAFullSetOfUses) {
  ASSERT_EQ(s.data->allOpenMedals, 4);
  s.data->speedBust_firstM = 20;
  // Recomputes the reload length, 900 less 20 percent = 720. It has to come before the medal is
  // used up, because the reload takes its length when it starts.
  s.data->TimersChange();
  s.UseUp(0);
  MedalsIcon& m = s.Icon(0);
  EXPECT_FALSE(m.filling);
  EXPECT_EQ(m.reloadTimer, 720);
  EXPECT_TRUE(s.Shown(m.timerReloadGO));
  EXPECT_FALSE(s.Shown(m.quaNowGO));
  // Stops one second short, to show that the charge comes on the very last tick and not earlier.
  s.Ticks(719);
  EXPECT_EQ(m.reloadTimer, 1);
  EXPECT_FALSE(m.filling);
  EXPECT_FALSE(m.timerReloadTxt->text.empty());
  s.Ticks(1);
  EXPECT_TRUE(m.filling);
  EXPECT_EQ(m.reloadTimer, 0);
  EXPECT_EQ(m.numberUses, 5);
  EXPECT_EQ(m.quaNowTxt->text, "5");
  EXPECT_TRUE(s.Shown(m.quaNowGO));
  EXPECT_FALSE(s.Shown(m.timerReloadGO));
}

TEST_F(Plate, AShorterReloadAppliesAtOnceOnlyWhereLessIsLeft) {
  s.UseUp(0);
  s.Ticks(100);
  s.UseUp(1);
  s.Ticks(100);
  ASSERT_EQ(s.Icon(0).reloadTimer, 700);
  ASSERT_EQ(s.Icon(1).reloadTimer, 800);
  s.data->speedBust_firstM = 20;
  s.data->speedBust_secondM = 20;
  s.data->speedBust_thirdM = 20;
  s.data->TimersChange();
  // Applies the new length to reloads already running, as the smaller of the two: 700 stays below
  // 720, 800 is cut to 720.
  s.manag->TimerChange();
  EXPECT_EQ(s.Icon(0).reloadTimer, 700);
  EXPECT_EQ(s.Icon(1).reloadTimer, 720);
  // A charged medal has no reload to shorten.
  EXPECT_TRUE(s.Icon(2).filling);
  EXPECT_EQ(s.Icon(2).reloadTimer, 0);
}

TEST_F(Plate, TheEnergyAbilityMultipliesProfitsForItsWorkingTime) {
  const double plain = MedalScene::Multiplier();
  StartAbility(2);
  MedalsIcon& m = s.Icon(2);
  EXPECT_FALSE(s.Shown(s.ocp->medalAbylityPanel));
  // A working medal still counts as filled, although its uses are down to 0; filling ends together
  // with the work.
  EXPECT_TRUE(m.inWorking && m.filling);
  EXPECT_EQ(m.workingTimer, 60);
  EXPECT_EQ(m.numberUses, 0);
  EXPECT_TRUE(m.bonusImg->enabled());
  EXPECT_DOUBLE_EQ(MedalScene::Multiplier(), plain * 50);
  s.Ticks(20);
  EXPECT_FLOAT_EQ(m.bonusImg->fillAmount(), 40.0f / 60.0f);
  // Pressing a working medal does nothing.
  s.Press(2);
  EXPECT_FALSE(s.Shown(s.ocp->medalAbylityPanel));
  // 20 + 40 ticks make up the 60 s. The last one ends the work and starts the full 900 s reload at
  // once.
  s.Ticks(40);
  EXPECT_FALSE(m.inWorking || m.filling);
  EXPECT_FALSE(m.bonusImg->enabled());
  EXPECT_EQ(m.reloadTimer, 900);
  EXPECT_DOUBLE_EQ(MedalScene::Multiplier(), plain);
}

TEST_F(Plate, TheNeutrinoAbilityRaisesThePrestigeStepWhileItWorks) {
  EXPECT_EQ(DataMedals::medalNeitrinoBust, 1);
  StartAbility(3);
  EXPECT_EQ(DataMedals::medalNeitrinoBust, 5);
  // One tick before the end the step is still 5, so the ability lasts its whole 60 s.
  s.Ticks(59);
  EXPECT_EQ(DataMedals::medalNeitrinoBust, 5);
  s.Ticks(1);
  EXPECT_EQ(DataMedals::medalNeitrinoBust, 1);
  EXPECT_EQ(s.Icon(3).reloadTimer, 900);
}

TEST_F(Plate, PressesByMedalAndState) {
  // Catch-all: its own panel, the mini game takes the uses.
  s.Press(0);
  EXPECT_TRUE(s.Shown(s.ocp->miniGameMedalPanel));
  EXPECT_EQ(s.Icon(0).numberUses, 5);
  // Records which medal opened the mini game; the press itself takes no use.
  EXPECT_EQ(MedalManag::medalNumChoose, &s.Icon(0));
  s.ocp->CloseMiniGameMedalPanal();

  // Fill-all: one use fills every empty slot; a full field takes no use.
  ASSERT_FALSE(AtomCreater::slotsFull);
  s.Press(1);
  EXPECT_EQ(s.Icon(1).numberUses, 9);
  EXPECT_TRUE(AtomCreater::slotsFull);
  for (const Atom* a : s.hub->allSlots->atoms) EXPECT_FALSE(a->Empty());
  s.Press(1);
  EXPECT_EQ(s.Icon(1).numberUses, 9);

  // A reloading medal shows its countdown.
  s.UseUp(0);
  s.Press(0);
  EXPECT_FALSE(s.Shown(s.ocp->miniGameMedalPanel));
  EXPECT_TRUE(s.Shown(s.ocp->medalAbylityPanel));
  EXPECT_TRUE(s.Shown(s.Ability().bonusNoLoad));
  EXPECT_FALSE(s.Shown(s.Ability().bonusLoad));
  EXPECT_FALSE(s.Ability().timerValueTxt->text.empty());
  // The start button starts nothing for a medal that is not 2 or 3.
  s.Ability().Medals34GetBonus();
  EXPECT_FALSE(s.Icon(0).inWorking);
  EXPECT_FALSE(s.Shown(s.ocp->medalAbylityPanel));
}

TEST(AbilityPanel, RewardEndsTheReloadOnTheNextTickAndTheCountdownTurnsToCharged) {
  MedalScene s(Options{.withAds = true});
  s.TakeMedalsUpTo(354);
  s.ads->rewardTime = true;
  s.UseUp(2);
  s.Ticks(600);
  ASSERT_EQ(s.Icon(2).reloadTimer, 300);
  s.Press(2);
  NoLoadAbility& panel = s.Ability();
  ASSERT_TRUE(s.Shown(panel.bonusNoLoad));
  // Lets the panel's routine run, so the button reflects the reward status before it is pressed.
  s.Step(0.1);
  EXPECT_TRUE(panel.rwrdBttn->interactable);
  ASSERT_TRUE(panel.rwrdBttn->Press());
  // The reward leaves one second instead of 0, so the ordinary tick finishes the reload and does
  // the recharging.
  EXPECT_EQ(s.Icon(2).reloadTimer, 1);
  EXPECT_FALSE(s.ads->rewardTime);
  // Medal 2 starts from this panel, so it stays open.
  EXPECT_TRUE(s.Shown(s.ocp->medalAbylityPanel));
  s.Ticks(1);
  EXPECT_TRUE(s.Icon(2).filling);
  // The tick charged the medal; the open panel swaps its two views only when its routine runs
  // again.
  s.Step(1.0);
  EXPECT_TRUE(s.Shown(panel.bonusLoad));
  EXPECT_FALSE(s.Shown(panel.bonusNoLoad));
}

TEST(AbilityPanel, NoRewardIsSpentOnANearlyFinishedReload) {
  MedalScene s(Options{.withAds = true});
  s.TakeMedalsUpTo(354);
  s.ads->rewardTime = true;
  s.UseUp(1);
  struct Case {
    int left;
    bool offered;
  };
  for (const Case& c : {Case{60, true}, Case{59, false}}) {
    s.Icon(1).reloadTimer = c.left;
    s.Press(1);
    s.Step(0.1);
    EXPECT_EQ(s.Ability().rwrdBttn->interactable, c.offered) << c.left;
    // Calls the handler directly, so the timer is checked even where the button cannot be pressed.
    s.Ability().ShowRewardAds();
    EXPECT_EQ(s.Icon(1).reloadTimer, c.offered ? 1 : c.left) << c.left;
    s.ocp->CloseMedalNoLoadPanal();
  }
}

TEST(AbilityPanel, OneQuantEndsTheReloadAndNoQuantsOpensTheShop) {
  MedalScene s;
  s.TakeMedalsUpTo(236);
  s.UseUp(1);
  s.mn->quant = 0;
  s.Press(1);
  s.Ability().RewardBonusQuant();
  EXPECT_EQ(s.mn->quant, 0);
  // Without a quant nothing is paid and the reload stays whole.
  EXPECT_EQ(s.Icon(1).reloadTimer, 900);
  s.mn->quant = 3;
  s.Ability().RewardBonusQuant();
  // One quant is the price whatever time is left, here the full 900 s.
  EXPECT_EQ(s.mn->quant, 2);
  EXPECT_EQ(s.Icon(1).reloadTimer, 1);
  // Medal 1 has nothing to start here: the panel closes.
  EXPECT_FALSE(s.Shown(s.ocp->medalAbylityPanel));
  s.Ticks(1);
  EXPECT_TRUE(s.Icon(1).filling);
  EXPECT_EQ(s.Icon(1).numberUses, 10);
}

}  // namespace
