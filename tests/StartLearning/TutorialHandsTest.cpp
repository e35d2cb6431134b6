// The hands of a new game, the glide of the hand, and the rank hint with the achievement hands.
#include <gtest/gtest.h>

#include "Achive/AchBlock.h"
#include "Achive/Achivement.h"
#include "Atoms/Atom.h"
#include "Atoms/Slot.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "StartLearning/TutorialScene.h"

namespace {

// The swipe hand appears between 0.4 and 0.6 seconds into a new game and stays until the first
// merge. The tap hand then takes over until the tenth tap, after which handleOver keeps both away.
TEST(Hands, ANewGameShowsTheSwipeThenTheTapHandUntilTenTaps) {
  TutorialScene s;
  s.Step(0.4);
  EXPECT_FALSE(TutorialScene::Shown(s.SwipeHand()));
  s.Step(0.2);
  ASSERT_TRUE(TutorialScene::Shown(s.SwipeHand()));
  EXPECT_FALSE(TutorialScene::Shown(s.learn->pointerX_Tap));
  EXPECT_FALSE(s.learn->handleOver);
  s.Ticks(2);
  EXPECT_TRUE(TutorialScene::Shown(s.SwipeHand()));

  // The first merge: the two first atoms, one tap each.
  s.main.slots[0]->PressSlot();
  // The second press completes the merge, which raises maxAtomsLVL above 0; the next tick swaps
  // the hands.
  s.main.slots[1]->PressSlot();
  ASSERT_GT(s.mn->maxAtomsLVL, 0);
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.SwipeHand()));
  EXPECT_TRUE(TutorialScene::Shown(s.learn->pointerX_Tap));

  // Nine taps are the last count that still shows the hand; ten end it.
  s.mn->tapsAll_Achive = 9;
  s.Ticks(1);
  EXPECT_TRUE(TutorialScene::Shown(s.learn->pointerX_Tap));
  s.mn->tapsAll_Achive = 10;
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->pointerX_Tap));
  EXPECT_TRUE(s.learn->handleOver);
  // Putting the count back to 0 must not bring the hand back, since handleOver is already set.
  s.mn->tapsAll_Achive = 0;
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->pointerX_Tap));
}

// With level 5 and 12 taps both hands are already past their limits: no swipe after the delay, and
// the first tick sets handleOver.
TEST(Hands, ASavedGameNeverShowsTheSwipeHand) {
  TutorialScene s(SavedGame, [](TutorialScene& t) {
    t.mn->maxAtomsLVL = 5;
    t.mn->tapsAll_Achive = 12;
  });
  s.Step(0.6);
  EXPECT_FALSE(TutorialScene::Shown(s.SwipeHand()));
  s.Ticks(1);
  EXPECT_TRUE(s.learn->handleOver);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->pointerX_Tap));
  EXPECT_FALSE(TutorialScene::Shown(s.SwipeHand()));
}

TEST(Hands, TheSwipeHandWaitsForAGameWithoutMerges) {
  // A merge before the delay runs out: the swipe hand is not needed any more.
  TutorialScene s;
  s.mn->maxAtomsLVL = 1;
  // Long enough for the swipe hand to have appeared in a game without merges.
  s.Step(0.6);
  EXPECT_FALSE(TutorialScene::Shown(s.SwipeHand()));
}

// The hand alone in a small scene: points 3 units apart, 3 units per second.
struct GlideScene {
  // Shared with the scene, so advancing it here moves the time that the scene's frames see.
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::Scene scene{clock};
  PointerX* hand = nullptr;
  Engine::GameObject* start = nullptr;
  Engine::GameObject* finish = nullptr;

  GlideScene() {
    Engine::GameObject* parent = scene.CreateObject("Gesture");
    start = scene.CreateObject("Start", parent);
    finish = scene.CreateObject("Finish", parent);
    // 3 units at a speed of 3 make one glide last one second, which the times in the tests rely
    // on.
    finish->transform.localPosition = {3.0f, 0.0f, 0.0f};
    Engine::GameObject* o = scene.CreateObject("Hand", parent);
    Engine::GameObject* press = scene.CreateObject("Press", o);
    hand = o->AddComponent<PointerX>();
    hand->startPoint = start;
    hand->finishPoint = finish;
    hand->target = finish;
    hand->thisObj = o;
    hand->pushBtnAnimObj = press;
    hand->pointerSpeed = 3.0f;
    // Starts hidden, so a test can see that AppointData_PointerX turns the hand on.
    o->SetActive(false);
    scene.Begin();
    scene.Frame();
  }
  void Run(double seconds, double frame = 0.05) {
    // Adding 0.05 again and again gathers rounding error. The small margin keeps a sum just under
    // the end from adding a frame: 0.5 seconds should be 10 frames, not 11.
    for (double t = 0; t < seconds - 1e-9; t += frame) {
      // The clock moves before the frame, so that frame already covers the elapsed time.
      clock->Advance(frame);
      scene.Frame();
    }
  }
  float X() const { return hand->thisObj->transform.localPosition.x; }
};

// One cycle by the clock: x is 1.5 at 0.5 s, exactly 3 at 1.0 s, still 3 at 1.2 s and back at 0 at
// 1.4 s.
TEST(PointerXGlide, GlidesRestsJumpsBackAndGlidesAgain) {
  GlideScene g;
  g.hand->AppointData_PointerX();
  EXPECT_TRUE(g.hand->thisObj->activeSelf());
  EXPECT_EQ(g.hand->moveType, PointerX::moveGlide);
  EXPECT_FLOAT_EQ(g.X(), 0.0f);
  g.Run(0.5);
  EXPECT_NEAR(g.X(), 1.5f, 1e-4f);
  g.Run(0.5);
  // Arrives exactly, then rests there.
  EXPECT_EQ(g.X(), 3.0f);
  g.Run(0.2);
  EXPECT_EQ(g.X(), 3.0f);
  g.Run(0.2);
  // Back at the start after its rest, resting again before the next glide.
  EXPECT_EQ(g.X(), 0.0f);
  // A full glide takes one second, and part of this second goes to the rest at the start, so the
  // hand must be somewhere between the ends.
  g.Run(1.0);
  EXPECT_GT(g.X(), 0.0f);
  EXPECT_LT(g.X(), 3.0f);
  g.hand->CloseHandle();
  EXPECT_FALSE(g.hand->thisObj->activeSelf());
}

TEST(PointerXGlide, PressingStandsOnTheTargetWithThePressShown) {
  GlideScene g;
  // Created under the same parent as the hand and its end points, so that their local positions
  // can be compared directly.
  Engine::GameObject* button = g.scene.CreateObject("Button", g.start->parent());
  button->transform.localPosition = {1.0f, 2.0f, 0.0f};
  // With one object the hand presses in place; with two, as below, it glides between them.
  g.hand->AppointData_PointerX(button);
  EXPECT_EQ(g.hand->moveType, PointerX::movePress);
  EXPECT_TRUE(g.hand->pushBtnAnimObj->activeSelf());
  g.Run(1.0);
  EXPECT_EQ(g.hand->thisObj->transform.localPosition, button->transform.localPosition);
  EXPECT_TRUE(g.hand->pushBtnAnimObj->activeSelf());

  // Gliding between two given points moves the gesture's ends there and hides the press.
  Engine::GameObject* other = g.scene.CreateObject("Other", g.start->parent());
  other->transform.localPosition = {1.0f, 5.0f, 0.0f};
  g.hand->AppointData_PointerX(button, other);
  // The existing end points are moved rather than replaced, so the target is still the finish
  // object.
  EXPECT_EQ(g.start->transform.localPosition, button->transform.localPosition);
  EXPECT_EQ(g.finish->transform.localPosition, other->transform.localPosition);
  EXPECT_EQ(g.hand->target, g.finish);
  g.Run(0.5);
  EXPECT_FALSE(g.hand->pushBtnAnimObj->activeSelf());
  // From y 2 towards y 5 at 3 units per second: half a second gives 2 + 1.5 = 3.5.
  EXPECT_NEAR(g.hand->thisObj->transform.localPosition.y, 3.5f, 1e-4f);
}

// ---- the rank hint ----------------------------------------------------------------------------

// Goals reached at level 0 of the tracks: taps and time in game.
void TwoGoals(MnPr& mn, const Achivement& a) {
  // Exactly the first threshold is enough; a goal does not need to be exceeded.
  mn.tapsAll_Achive = a.tapsArr[0];
  mn.timeInGame_Achive = a.timerArr[0];
}

// Both conditions must hold. The Student cases pin the limit for that rank at 3 points: 2 is too
// few even with two goals, while Schoolboy needs none.
TEST(RankHint, NeedsTwoGoalsAndEnoughPointsForTheRank) {
  const struct {
    const char* name;
    int goals;
    MnPr::SceinistStatus rank;
    int points;
    bool expected;
  } cases[] = {
      {"two goals, first rank", 2, MnPr::SceinistStatus::Schoolboy, 0, true},
      {"one goal", 1, MnPr::SceinistStatus::Schoolboy, 5, false},
      {"two goals, too few points", 2, MnPr::SceinistStatus::Student, 2, false},
      {"two goals, points make the rank", 2, MnPr::SceinistStatus::Student, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialScene s;
    Achivement& a = *s.hub->achivement;
    s.mn->scienistStatusNow = c.rank;
    a.sciencPoints = c.points;
    // The conditions build on each other: a case with two goals passes both lines, one with a
    // single goal sets only the taps.
    if (c.goals >= 1) s.mn->tapsAll_Achive = a.tapsArr[0];
    if (c.goals >= 2) s.mn->timeInGame_Achive = a.timerArr[0];
    EXPECT_EQ(s.learn->AchiveStatus(), c.expected);
  }
}

TEST(RankHint, ShowsAtLowRanksAndTheHandsPointAtClaimableBlocks) {
  TutorialScene s;
  s.QuietOtherHints();
  // Removed after QuietOtherHints, so that the rank hint's key is absent when the ticks begin.
  Engine::PlayerPrefs::DeleteKey(LearningMngr2::achiveKey);
  Achivement& a = *s.hub->achivement;
  TwoGoals(*s.mn, a);
  s.Ticks(1);
  ASSERT_TRUE(TutorialScene::Shown(s.learn->achiveInfoPanek));
  EXPECT_EQ(s.learn->achiveText->text,
            (*s.hub->td).upScienseStatus_Lrng2[static_cast<size_t>(Language::langv)]);

  ASSERT_FALSE(s.learn->achblocks.empty());
  // The lists run in parallel: hand i belongs to block i. The loop below indexes both, so their
  // sizes must match.
  ASSERT_EQ(s.learn->achblocks.size(), s.learn->achblocks_Handles.size());
  s.ocp->OpenAchivePanel();
  a.OpenAchivePanel();
  s.Frame();
  int claimable = 0;
  for (size_t i = 0; i < s.learn->achblocks.size(); ++i) {
    const bool ready = s.learn->achblocks[i]->getBonus->interactable;
    claimable += ready;
    EXPECT_EQ(TutorialScene::Shown(s.learn->achblocks_Handles[i]), ready) << i;
  }
  // The two goals set above must give at least two claimable blocks; without this bound the loop
  // would also pass if no block were ready and no hand shown.
  EXPECT_GE(claimable, 2);
  // Opening the achievements puts the bubble away.
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->achiveInfoPanek));

  // Ends the hint for good: it stores the key and hides the hands, and later ticks leave the
  // bubble away although the goals are still met.
  s.learn->Close_AchiveLearn();
  EXPECT_TRUE(TutorialScene::Key("AchiveLearning"));
  for (Engine::GameObject* h : s.learn->achblocks_Handles) EXPECT_FALSE(TutorialScene::Shown(h));
  s.Ticks(2);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->achiveInfoPanek));
}

TEST(RankHint, AboveRankTwoItStaysAwayAndNoHandShows) {
  TutorialScene s;
  s.QuietOtherHints();
  Engine::PlayerPrefs::DeleteKey(LearningMngr2::achiveKey);
  TwoGoals(*s.mn, *s.hub->achivement);
  s.mn->scienistStatusNow = MnPr::SceinistStatus::Specialist;
  // Ample points and two reached goals leave the rank as the only thing that can hold the hint
  // back.
  s.hub->achivement->sciencPoints = 100;
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->achiveInfoPanek));
  s.ocp->OpenAchivePanel();
  s.hub->achivement->OpenAchivePanel();
  s.Frame();
  for (Engine::GameObject* h : s.learn->achblocks_Handles) EXPECT_FALSE(TutorialScene::Shown(h));
}

// A tap hides the bubble but stores no key, so the next tick shows it again. Close_AchiveLearn is
// what stores the key.
TEST(RankHint, TappingTheBubbleOnlyPutsItAway) {
  TutorialScene s;
  s.QuietOtherHints();
  Engine::PlayerPrefs::DeleteKey(LearningMngr2::achiveKey);
  TwoGoals(*s.mn, *s.hub->achivement);
  s.Ticks(1);
  ASSERT_TRUE(TutorialScene::Shown(s.learn->achiveInfoPanek));
  ASSERT_TRUE(s.learn->achiveInfoPanek->GetComponent<Engine::Button>()->Press());
  EXPECT_FALSE(TutorialScene::Shown(s.learn->achiveInfoPanek));
  EXPECT_FALSE(TutorialScene::Key("AchiveLearning"));
  s.Ticks(1);
  EXPECT_TRUE(TutorialScene::Shown(s.learn->achiveInfoPanek));
}

}  // namespace
