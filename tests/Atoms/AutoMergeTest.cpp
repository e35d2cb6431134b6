#include <gtest/gtest.h>

#include "Atoms/FieldScene.h"
#include "Main_Singlton/InfoTexts.h"

namespace {

// No creation interferes: the timer never fills.
void StopCreation(FieldScene& f) { f.mn->timeToCreate = 1e9f; }

TEST(AutoMerge, WaitsFollowTheCreationTime) {
  struct Case {
    float timeToCreate;
    float before, after;
  };
  const Case cases[] = {
      {0.5f, 0.05f, 0.02f}, {0.6f, 0.06f, 0.03f},  // 0.6 in single precision lies above 0.6
      {0.7f, 0.06f, 0.03f}, {0.8f, 0.08f, 0.04f},  // so does 0.8
      {1.0f, 0.08f, 0.04f}, {1.5f, 0.08f, 0.04f},  // compared in single precision: exactly 1.5 is the third row
      {1.6f, 0.14f, 0.08f}, {8.0f, 0.14f, 0.08f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Corefuser::WaitBeforeMerge(c.timeToCreate), c.before) << c.timeToCreate;
    EXPECT_EQ(Corefuser::WaitAfterMerge(c.timeToCreate), c.after) << c.timeToCreate;
  }
}

TEST(AutoMerge, OneChargeMergesOnceAfterItsWaitsThenSwitchesOff) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.mn->timeToCreate = 2.0f;  // waits 0.14 before, 0.08 after
  f.creater->timerForCreateNow = -1e9f;
  f.mn->autoMerging = 1;
  FieldScene::Rolls({false, false, false, false});
  f.Played();
  f.fuser->StartAutoMerging();
  ASSERT_TRUE(Corefuser::autoMergeOn);

  // 0.01 to choose the first slot, then 0.14 before the merge.
  f.RunFor(0.14, 0.01);
  EXPECT_EQ(f.Level(0), 0);
  EXPECT_EQ(f.Level(1), 0);
  EXPECT_TRUE(f.atom[0]->conturImg->activeSelf());
  EXPECT_TRUE(f.atom[1]->conturImg->activeSelf());
  f.RunFor(0.02, 0.01);
  EXPECT_EQ(f.Level(0), 1);  // the lower index is the target
  EXPECT_EQ(f.Level(1), -1);
  EXPECT_EQ(f.mn->autoMerging, 0);
  EXPECT_EQ(f.info->autoMergingTxt->text, "0");
  EXPECT_EQ(AtomCreater::atomQua, 1);
  EXPECT_EQ(f.mn->maxAtomsLVL, 1);
  EXPECT_FALSE(f.atom[0]->conturImg->activeSelf());
  EXPECT_EQ(f.slot[0]->mergeAnim->mergeAnim->speed, 2.0f);
  EXPECT_TRUE(Corefuser::autoMergeOn);

  // After its 0.08 the loop finds no charge and switches itself off.
  f.RunFor(0.1, 0.01);
  EXPECT_FALSE(Corefuser::autoMergeOn);
  const std::vector<std::string> played = FieldScene::Played();
  EXPECT_EQ(FieldScene::Count(played, "chosencell"), 1);
  EXPECT_EQ(FieldScene::Count(played, "corefuse"), 1);
  EXPECT_EQ(FieldScene::Count(played, "button"), 2);  // switched on, switched off
}

TEST(AutoMerge, MergesPairByPairWhileChargesLast) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.Layout({0, 0, 5, 5, 9, 9});
  f.mn->autoMerging = 2;
  f.fuser->StartAutoMerging();
  f.RunFor(3.0, 0.01);
  EXPECT_FALSE(Corefuser::autoMergeOn);
  EXPECT_EQ(f.mn->autoMerging, 0);
  const std::vector<int> levels = f.Levels();
  // Without the plus rolls each merge raises by one; the third pair is left.
  EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 6), (std::vector<int>{1, -1, 6, -1, 9, 9}));
  EXPECT_EQ(AtomCreater::atomQua, 4);
}

TEST(AutoMerge, WaitsWhileFewerThanTwoAtomsAndWithoutCharges) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.Layout({3});
  f.mn->autoMerging = 5;
  f.fuser->StartAutoMerging();
  f.RunFor(2.0, 0.05);
  EXPECT_TRUE(Corefuser::autoMergeOn);
  EXPECT_EQ(f.mn->autoMerging, 5);
  f.creater->CreateAtoms_By(3);
  f.RunFor(1.0, 0.05);
  EXPECT_EQ(f.Level(0), 4);
  EXPECT_EQ(f.mn->autoMerging, 4);

  // The switch pressed again turns it off; with no charges it never turns on.
  f.fuser->StartAutoMerging();
  EXPECT_FALSE(Corefuser::autoMergeOn);
  f.mn->autoMerging = 0;
  f.fuser->StartAutoMerging();
  EXPECT_FALSE(Corefuser::autoMergeOn);
}

TEST(AutoMerge, TapsOnlyOpenInfoOnADoubleTap) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.Layout({1, 2});
  f.mn->autoMerging = 3;
  f.fuser->StartAutoMerging();
  f.Played();

  f.slot[0]->PressSlot();
  EXPECT_EQ(f.slot[0]->countClick, 1);
  f.RunFor(0.3);
  EXPECT_EQ(f.slot[0]->countClick, 0);
  f.slot[0]->PressSlot();
  f.RunFor(0.1);
  f.slot[0]->PressSlot();
  EXPECT_EQ(f.slot[0]->countClick, 0);
  // A tap on another slot resets the first slot's count.
  f.slot[1]->PressSlot();
  f.slot[0]->PressSlot();
  EXPECT_EQ(f.slot[1]->countClick, 0);

  const std::vector<std::string> played = FieldScene::Played();
  EXPECT_EQ(FieldScene::Count(played, "menuopen"), 1);
  EXPECT_EQ(f.Level(0), 1);
  EXPECT_EQ(f.Level(1), 2);
}

TEST(AutoMerge, SilentAwayFromTheMainField) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  DataBase::mainscene = false;
  f.mn->autoMerging = 1;
  f.Played();
  f.fuser->StartAutoMerging();
  f.RunFor(0.5, 0.01);
  EXPECT_EQ(f.Level(0), 1);
  const std::vector<std::string> played = FieldScene::Played();
  EXPECT_EQ(FieldScene::Count(played, "corefuse"), 0);
  EXPECT_EQ(FieldScene::Count(played, "chosencell"), 0);
  EXPECT_EQ(FieldScene::Count(played, "newatom"), 0);
  EXPECT_EQ(f.slot[0]->mergeAnim->mergeAnim->TriggerCount("Merge_it"), 0);
  EXPECT_FALSE(f.particles->isPlaying());
  EXPECT_EQ(f.mn->maxAtomsLVL, 1);
}

// Mended: the pair chosen before the wait is checked again before it merges.
TEST(AutoMerge, APairChangedDuringTheWaitIsNotMerged) {
  FieldScene f;
  f.Start();
  std::vector<int> layout{0, 0};
  for (int i = 2; i < FieldScene::slotCount; ++i) layout.push_back(10 + i);
  f.Layout(layout);
  ASSERT_TRUE(AtomCreater::slotsFull);
  f.mn->autoMerging = 3;
  f.fuser->StartAutoMerging();
  f.RunFor(0.05, 0.01);
  ASSERT_EQ(f.fuser->slot2, f.slot[1]);
  // The atom reward on a full field replaces the first atom of the creation level.
  f.creater->CreateAtoms_By(5);
  ASSERT_EQ(f.Level(0), 5);
  f.RunFor(1.0, 0.01);
  EXPECT_EQ(f.Level(0), 5);
  EXPECT_EQ(f.Level(1), 0);
  EXPECT_EQ(f.mn->autoMerging, 3);
  EXPECT_EQ(AtomCreater::atomQua, FieldScene::slotCount);
  for (Atom* a : f.atom) EXPECT_FALSE(a->conturImg->activeSelf());
}

// Mended: a first slot chosen by tap keeps no outline once the loop drops it.
TEST(AutoMerge, TapSelectionWithoutPartnerLosesItsOutline) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.Layout({4, 7});
  f.slot[0]->PressSlot();
  ASSERT_TRUE(f.atom[0]->conturImg->activeSelf());
  f.mn->autoMerging = 1;
  f.fuser->StartAutoMerging();
  f.RunFor(0.5, 0.01);
  EXPECT_FALSE(f.atom[0]->conturImg->activeSelf());
  EXPECT_EQ(f.mn->autoMerging, 1);
}

// Mended: a filled-slot count that disagrees with the field cannot make the loop spin without
// ever yielding to the frame.
TEST(AutoMerge, MiscountedFieldStillYields) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.Layout({});
  AtomCreater::atomQua = 5;
  f.mn->autoMerging = 1;
  f.fuser->StartAutoMerging();  // returns: the loop waits
  f.RunFor(1.0, 0.05);
  EXPECT_TRUE(Corefuser::autoMergeOn);
  EXPECT_EQ(f.mn->autoMerging, 1);
}

TEST(AutoMerge, StartingEndsARunningDrag) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.Layout({3, 3});
  f.fake->fakeDragOdj->transform.localPosition = {100.0f, 100.0f, 0.0f};
  f.slot[0]->OnDrag(f.ScreenAt(f.SlotPos(0)));
  ASSERT_TRUE(f.fake->Dragging());
  f.mn->autoMerging = 1;
  f.fuser->StartAutoMerging();
  EXPECT_FALSE(f.fake->Dragging());
  EXPECT_EQ(f.fuser->slotSwipe1, nullptr);
}

}  // namespace

namespace {

TEST(AutoMerge, ATapChoiceMadeBeforeSwitchingOnLooksForItsPartner) {
  FieldScene f;
  f.Start();
  StopCreation(f);
  f.Layout({4, 7, 4});
  f.slot[2]->PressSlot();
  f.mn->autoMerging = 1;
  FieldScene::Rolls({false, false, false, false});
  f.fuser->StartAutoMerging();
  f.RunFor(0.5, 0.01);
  // The tapped slot stays the first of the pair and so receives the merge.
  EXPECT_EQ(f.Level(0), -1);
  EXPECT_EQ(f.Level(1), 7);
  EXPECT_EQ(f.Level(2), 5);
}

}  // namespace
