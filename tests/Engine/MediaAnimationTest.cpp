/*
 * Runs the Animator state machine and the Animation clip player frame by frame in a test scene and
 * checks their state and event logs. Both advance only when Tick steps the scene, so a trigger set
 * between frames takes effect on the next one, while Play and hiding the object act at once.
 * Durations are chosen as multiples of the 1/8 s frame, which lets a test name the exact tick on
 * which a state or clip ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Media/Animation.h"
#include "Engine/Media/Animator.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

class MediaAnimationTest : public UITest::UIFixture {
 protected:
  // Frames of 1/8 s add up exactly.
  void Tick(int n = 1) { Steps(n, 0.125); }
};

using Kind = AnimEvent::Kind;

}  // namespace

TEST_F(MediaAnimationTest, AnimatorLogsTriggersAndPlaysWithTheirGameTimeAndHandsEachOutOnce) {
  auto* anim = Box("Atom", nullptr, {}, {})->AddComponent<Animator>();
  scene->Begin();
  // A speed other than 1 shows that the log uses game time: after two ticks the entries say 0.25,
  // not 0.375.
  anim->speed = 1.5f;
  anim->SetTrigger("Merge_it");
  Tick(2);
  anim->SetTrigger("MergeStop");
  anim->Play("Idle");
  EXPECT_EQ(anim->log().entries(),
            (std::deque<AnimEvent>{{Kind::Trigger, "Merge_it", 0.0}, {Kind::Trigger, "MergeStop", 0.25},
                                   {Kind::Play, "Idle", 0.25}}));
  EXPECT_EQ(anim->ConsumeNewEvents().size(), 3u);
  EXPECT_TRUE(anim->ConsumeNewEvents().empty());
  anim->SetTrigger("Merge_it");
  EXPECT_EQ(anim->ConsumeNewEvents(), (std::vector<AnimEvent>{{Kind::Trigger, "Merge_it", 0.25}}));

  // The log keeps the latest entries only; counts and the consumer survive that.
  for (int i = 0; i < 100; ++i) anim->SetTrigger("t" + std::to_string(i));
  EXPECT_EQ(anim->log().size(), Animator::kLogCapacity);
  // 104 events have been logged by now and 64 are kept, so the four early ones and t0 to t35 are
  // gone.
  EXPECT_EQ(anim->log().entries().front().name, "t36");
  // Both Merge_it entries have left the log, so the count cannot come from searching it.
  EXPECT_EQ(anim->TriggerCount("Merge_it"), 2);
  // A consumer that falls behind gets what the log still holds: 64 of the 100 new events, ending
  // with the newest.
  std::vector<AnimEvent> fresh = anim->ConsumeNewEvents();
  ASSERT_EQ(fresh.size(), Animator::kLogCapacity);
  EXPECT_EQ(fresh.back().name, "t99");
}

TEST_F(MediaAnimationTest, TriggeredTimedStatesReturnToTheDefaultAfterTheirDurationAtTheAnimatorsSpeed) {
  auto* anim = Box("Atom", nullptr, {}, {})->AddComponent<Animator>();
  anim->SetDefaultState("Idle");
  // Names no source state, so it can be taken from Idle. The 0.5 s is how long Merge lasts at
  // speed 1 before the default state returns.
  anim->AddTransition("Merge_it", "Merge", 0.5f);
  // The last argument limits this transition to Merge; in Idle the trigger finds nothing to take
  // it.
  anim->AddTransition("MergeStop", "Idle", 0.0f, "Merge");
  scene->Begin();
  EXPECT_EQ(anim->currentState(), "Idle");

  struct Case {
    float speed;
    int ticksInState;  // frames of 1/8 s spent in "Merge"
  };
  for (Case c : {Case{1.0f, 4}, Case{2.0f, 2}, Case{0.5f, 8}}) {
    SCOPED_TRACE(c.speed);
    anim->speed = c.speed;
    anim->SetTrigger("Merge_it");
    EXPECT_EQ(anim->currentState(), "Idle") << "a trigger is taken on the next update";
    Tick();
    EXPECT_EQ(anim->currentState(), "Merge");
    // The update that takes the trigger also advances the new state, so one tick at speed 1
    // already stands at 0.125 / 0.5 = 0.25.
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.125f * c.speed / 0.5f);
    // One tick has been spent and the last is kept for the check below. At speed 1 that makes 1 +
    // 2 + 1 ticks, with Merge ending on the fourth; at speed 2 this call runs no ticks at all.
    Tick(c.ticksInState - 2);
    EXPECT_EQ(anim->currentState(), "Merge");
    Tick();
    EXPECT_EQ(anim->currentState(), "Idle");
  }
  // The time is copied from the entry itself, so just the kind and the name are really compared.
  EXPECT_EQ(anim->log().back(), (AnimEvent{Kind::Enter, "Idle", anim->log().back().time}));

  // A trigger no transition takes from here stays set until it can be used or is reset.
  anim->speed = 1.0f;
  anim->SetTrigger("MergeStop");
  Tick(3);
  EXPECT_TRUE(anim->IsTriggerSet("MergeStop"));
  anim->SetTrigger("Merge_it");
  // MergeStop is already set when Merge is entered, yet Merge survives this tick: the waiting
  // trigger is taken one update later.
  Tick();
  EXPECT_EQ(anim->currentState(), "Merge");
  Tick();
  EXPECT_EQ(anim->currentState(), "Idle") << "the waiting MergeStop ends Merge early";
  EXPECT_FALSE(anim->IsTriggerSet("MergeStop"));
  anim->SetTrigger("Merge_it");
  anim->ResetTrigger("Merge_it");
  Tick();
  EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(MediaAnimationTest, StateEventsFireEachLoopAndDisablingRebindsUnlessToldToKeepState) {
  GameObject* gen = Box("Generator", nullptr, {}, {});
  auto* anim = gen->AddComponent<Animator>();
  anim->AddState("Pulse", 1.0f, true);
  anim->SetDefaultState("Pulse");
  int pulses = 0;
  anim->AddStateEvent("Pulse", 0.5f, [&] { ++pulses; });
  anim->AddTransition("Boom", "Flash", 0.25f);
  scene->Begin();
  // The event halfway through the 1 s loop fires at 0.5, 1.5 and 2.5 s, and the third loop closes
  // exactly on the last tick, which leaves the normalized time at 0.
  Tick(24);  // 3 s
  EXPECT_EQ(pulses, 3);
  EXPECT_EQ(anim->loopCount(), 3);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);

  anim->SetBool("hot", true);
  anim->SetInteger("level", 4);
  anim->SetTrigger("Boom");
  Tick();
  EXPECT_EQ(anim->currentState(), "Flash");
  // Flash lasts two ticks and has had one, so the return to Pulse comes from disabling and not
  // from the state running out. The parameters fall back to false and 0 with it, before any
  // further tick.
  gen->SetActive(false);
  EXPECT_EQ(anim->currentState(), "Pulse");
  EXPECT_FALSE(anim->GetBool("hot"));
  EXPECT_EQ(anim->GetInteger("level"), 0);

  gen->SetActive(true);
  // Must be set before the object is hidden, since the state is reset at the moment of disabling.
  anim->keepAnimatorStateOnDisable = true;
  anim->SetFloat("f", 2.5f);
  // Entered through Play and not through the Boom trigger, Flash still has the 0.25 s given with
  // that transition.
  anim->Play("Flash");
  gen->SetActive(false);
  gen->SetActive(true);
  EXPECT_EQ(anim->currentState(), "Flash");
  EXPECT_EQ(anim->GetFloat("f"), 2.5f);
  Tick(2);
  EXPECT_EQ(anim->currentState(), "Pulse") << "timed states still run out";
}

TEST_F(MediaAnimationTest, ClipPlayerFinishesAfterTheClipLengthOrLoopsUntilStopped) {
  GameObject* o = Box("Panel", nullptr, {}, {});
  auto* player = o->AddComponent<Animation>();
  player->clip = "PanelOpen";
  player->SetClipLength("PanelOpen", 0.5f);
  player->SetClipLength("Spin", 0.25f);
  player->SetClipLoop("Spin", true);
  scene->Begin();
  EXPECT_TRUE(player->IsPlaying("PanelOpen")) << "plays its clip on enable";
  Tick(3);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FLOAT_EQ(player->time(), 0.375f);
  Tick();
  EXPECT_FALSE(player->isPlaying());

  EXPECT_TRUE(player->Play("Spin"));
  // 9 ticks are 1.125 s, four full loops of 0.25 s plus 0.125 s; time() gives the position within
  // the current loop.
  Tick(9);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  EXPECT_FLOAT_EQ(player->time(), 0.125f);
  player->Stop("PanelOpen");  // not the one playing
  EXPECT_TRUE(player->isPlaying());
  player->Stop();
  EXPECT_FALSE(player->isPlaying());

  EXPECT_TRUE(player->Play("Unknown"));
  Tick(7);
  EXPECT_TRUE(player->isPlaying()) << "an unknown clip lasts the default second";
  Tick();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(player->Play(""));

  // A clip that runs out logs a stop just like one that is stopped by hand. The Stop for a clip
  // that was not playing and the refused Play("") leave no entry.
  std::vector<std::string> seen;
  for (const AnimEvent& e : player->log().entries()) {
    seen.push_back((e.kind == Kind::Play ? "play " : "stop ") + e.name);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"play PanelOpen", "stop PanelOpen", "play Spin", "stop Spin",
                                            "play Unknown", "stop Unknown"}));
  // Spin loops and no tick follows, so nothing but hiding the object can end it here.
  player->Play("Spin");
  o->SetActive(false);
  EXPECT_FALSE(player->isPlaying()) << "hiding the object stops it";
}
