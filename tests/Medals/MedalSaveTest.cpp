/*
 * Checks that medal states survive saving and loading, and that loading a poorer save or a full
 * reset leaves nothing of the richer state behind. PlayFourMedals brings the plate into a known
 * mix of charged, reloading and working medals. The tests then restart, reload or reset, and
 * compare each icon with an IconState. Statics such as the prestige step are checked too, since
 * they do not vanish with an icon.
 */
#include <gtest/gtest.h>

#include <string>

#include "Medals/MedalScene.h"

namespace {

using MedalTest::MedalScene;
using MedalTest::Options;

// Field order matters, as the tests fill this by position: {true, false, 0, 3, 0} is charged with
// 3 uses.
struct IconState {
  bool filling;
  bool inWorking;
  int reloadTimer;
  int numberUses;
  int workingTimer;
};

IconState StateOf(const MedalsIcon& m) { return {m.filling, m.inWorking, m.reloadTimer, m.numberUses, m.workingTimer}; }

void ExpectState(const MedalsIcon& m, const IconState& e, const std::string& at) {
  EXPECT_EQ(m.filling, e.filling) << at;
  EXPECT_EQ(m.inWorking, e.inWorking) << at;
  EXPECT_EQ(m.reloadTimer, e.reloadTimer) << at;
  EXPECT_EQ(m.numberUses, e.numberUses) << at;
  EXPECT_EQ(m.workingTimer, e.workingTimer) << at;
}

// Medal 0 charged with 3 uses, medal 1 reloading with 120 s left, medal 2 working with 40 s
// left, medal 3 charged.
void PlayFourMedals(MedalScene& s) {
  // A medal falls due every 118 levels, so 472 brings four.
  s.TakeMedalsUpTo(472);
  s.Icon(0).UseMedal();
  s.Icon(0).UseMedal();
  s.UseUp(1);
  // The two waits add up: medal 1 starts its 900 s reload here and loses 760 + 20, leaving 120.
  // Medal 2 starts its 60 s of work between them and loses only 20, leaving 40.
  s.Ticks(760);
  s.Press(2);
  s.Ability().Medals34GetBonus();
  s.Ticks(20);
}

TEST(MedalSave, EveryStateComesBackAfterARestart) {
  double working = 0;
  {
    // The inner scope destroys the first scene before the second is built; keepStore then stops
    // the new scene from starting with an empty store.
    MedalScene first;
    PlayFourMedals(first);
    working = MedalScene::Multiplier();
    first.hub->save->SaveMn();
  }
  MedalScene s(Options{.keepStore = true});
  EXPECT_EQ(s.data->allOpenMedals, 4);
  EXPECT_TRUE(s.Shown(s.manag->medals_Plate));
  ExpectState(s.Icon(0), {true, false, 0, 3, 0}, "charged");
  ExpectState(s.Icon(1), {false, false, 120, 0, 0}, "reloading");
  ExpectState(s.Icon(2), {true, true, 0, 0, 40}, "working");
  ExpectState(s.Icon(3), {true, false, 0, 1, 0}, "charged");
  EXPECT_FALSE(s.Shown(s.manag->medalsIcon[4]));
  EXPECT_FALSE(s.Icon(4).button->interactable);
  EXPECT_TRUE(s.Shown(s.Icon(1).timerReloadGO));
  EXPECT_FLOAT_EQ(s.Icon(2).bonusImg->fillAmount(), 40.0f / 60.0f);
  // The energy ability runs on, x50 again.
  EXPECT_DOUBLE_EQ(MedalScene::Multiplier(), working);
  // No medal and no box is offered for circles already done.
  EXPECT_FALSE(s.Shown(s.ocp->medalPanel));
  EXPECT_FALSE(s.Shown(s.ocp->sredingerPanel));
  // One tick handler: a second one would count two seconds per tick.
  s.Ticks(1);
  EXPECT_EQ(s.Icon(1).reloadTimer, 119);
  EXPECT_EQ(s.Icon(2).workingTimer, 39);
}

TEST(MedalSave, ACloudCopyWithFewerMedalsLeavesNothingOfTheLaterOnes) {
  MedalScene s;
  s.TakeMedalsUpTo(118);
  s.hub->save->SaveMn();
  // Kept aside as the poorer copy, before more medals are taken.
  const std::string oneMedal = Engine::PlayerPrefs::GetString("SVM");
  PlayFourMedals(s);
  s.Press(3);
  s.Ability().Medals34GetBonus();
  // Makes sure the ability is really running, otherwise the 1 expected after the reload would
  // prove nothing.
  ASSERT_EQ(DataMedals::medalNeitrinoBust, 5);

  Engine::PlayerPrefs::SetString("SVM", oneMedal);
  s.ReloadFromStore();
  EXPECT_EQ(s.data->allOpenMedals, 1);
  EXPECT_EQ(DataMedals::medalNeitrinoBust, 1);
  EXPECT_TRUE(s.Shown(s.manag->medalsIcon[0]));
  for (int i = 1; i < 5; ++i) {
    EXPECT_FALSE(s.Shown(s.manag->medalsIcon[static_cast<size_t>(i)])) << i;
    EXPECT_FALSE(s.data->medal_received[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(s.Icon(i).inWorking) << i;
  }
  // The medal of circle 3 can be earned again.
  s.Reach(236);
  EXPECT_TRUE(s.Shown(s.ocp->medalPanel));
  s.Ticks(1);
  // Play had brought medal 0 down to 3 uses; the copy was saved with 5.
  EXPECT_EQ(s.Icon(0).numberUses, 5);
}

TEST(MedalReset, AFullResetClearsThePlateAndEndsRunningAbilities) {
  MedalScene s;
  PlayFourMedals(s);
  // Taken before the reset to show, further down, that medal 1 had a reload for the reset to
  // clear.
  const IconState before = StateOf(s.Icon(1));
  s.Press(3);
  s.Ability().Medals34GetBonus();
  ASSERT_TRUE(s.Icon(2).inWorking);

  s.data->ResetGame();
  EXPECT_EQ(s.data->allOpenMedals, 0);
  EXPECT_EQ(s.data->medal_received, (std::array<bool, 5>{}));
  EXPECT_EQ(DataMedals::medalNeitrinoBust, 1);
  EXPECT_FALSE(s.Shown(s.manag->medals_Plate));
  for (int i = 0; i < 5; ++i) {
    ExpectState(s.Icon(i), {false, false, 0, 0, 0}, "medal " + std::to_string(i));
    EXPECT_FALSE(s.Icon(i).isOpen);
    EXPECT_FALSE(s.Icon(i).button->interactable);
    EXPECT_FALSE(s.Shown(s.Icon(i).quaNowGO));
    EXPECT_FALSE(s.Shown(s.Icon(i).timerReloadGO));
  }
  EXPECT_NE(before.reloadTimer, 0);
  // The tick no longer runs the medals.
  s.Ticks(5);
  EXPECT_EQ(s.Icon(1).reloadTimer, 0);

  // Earned again, the energy medal is born charged, not still running from before.
  s.TakeMedalsUpTo(354);
  // Both timers are 0 and the single use is back; the tick that follows must not revive the old
  // working time.
  ExpectState(s.Icon(2), {true, false, 0, 1, 0}, "reborn");
  s.Ticks(1);
  ExpectState(s.Icon(2), {true, false, 0, 1, 0}, "reborn, a tick later");
}

}  // namespace
