/*
 * Steps a scene frame by frame and checks what coroutines and timed invokes have done by then.
 * Worker holds sample routines that append to trace or count ticks, and many of them keep a
 * FrameGuard, so a routine frame that is not freed shows up in a counter. The fixtures begin the
 * scene before the test body runs: StartCoroutine then runs a routine to its first await at once,
 * and the rest needs stepped frames. Invokes are tested the same way through Caller, which stamps
 * calls with the frame number.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

using namespace Engine;

namespace {

// Counts live instances, so a test sees when a routine's frame (and its locals) is gone.
struct FrameGuard {
  explicit FrameGuard(int* alive) : alive_(alive) { ++*alive_; }
  // A copied guard would decrement a count it had never incremented, so copying is ruled out.
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
  ~FrameGuard() { --*alive_; }
  int* alive_;
};

class Worker : public Component {
 public:
  std::vector<std::string> trace;
  int alive = 0;
  // Can be pointed at an int outside the component, so the count is still readable after the
  // Worker is destroyed. Set it before starting routines: a guard keeps the pointer it was built
  // with.
  int* counter = &alive;  // where FrameGuards count
  int ticks = 0;
  bool flag = false;

  Routine WaitGame(float s) {
    FrameGuard g(counter);
    trace.push_back("game:begin");
    co_await WaitForSeconds(s);
    trace.push_back("game:end");
  }
  Routine WaitReal(float s) {
    FrameGuard g(counter);
    trace.push_back("real:begin");
    co_await WaitForSecondsRealtime(s);
    trace.push_back("real:end");
  }
  // Takes one frame per level. Inner(1) waits a frame and then awaits Inner(0), which begins in
  // that same frame and waits one more; both end lines follow together in the second frame.
  Routine Inner(int depth) {
    FrameGuard g(counter);
    trace.push_back("inner" + std::to_string(depth) + ":begin");
    co_await NextFrame{};
    if (depth > 0) co_await Inner(depth - 1);
    trace.push_back("inner" + std::to_string(depth) + ":end");
  }
  Routine Outer() {
    FrameGuard g(counter);
    trace.push_back("outer:begin");
    co_await Inner(1);
    trace.push_back("outer:after");
    co_await WaitForSeconds(0.1f);
    trace.push_back("outer:end");
  }
  Routine Forever() {
    FrameGuard g(counter);
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  // Keeps two guards alive, its own and that of the nested Forever, so a stop that freed only the
  // outer frame would leave the count at 1.
  Routine ForeverNested() {
    FrameGuard g(counter);
    co_await Forever();
  }
  // Holds no FrameGuard, so it adds nothing to the live count in the tests that start it.
  Routine UntilFlag() {
    co_await WaitUntil([this] { return flag; });
    trace.push_back("until");
    co_await WaitWhile([this] { return flag; });
    trace.push_back("while");
  }
  // Awaits a frame first, so the exception is thrown while the scene resumes the routine and not
  // inside the StartCoroutine call.
  Routine Thrower() {
    FrameGuard g(counter);
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  Routine CatchesChild() {
    try {
      co_await Thrower();
    } catch (const std::runtime_error& e) {
      trace.push_back(std::string("caught:") + e.what());
    }
  }
  Routine StopsItself() {
    FrameGuard g(counter);
    trace.push_back("self:begin");
    co_await NextFrame{};
    StopAllCoroutines();
    trace.push_back("self:after-stop");  // runs on to the next await, like the engine
    co_await NextFrame{};
    trace.push_back("self:never");
  }
  Routine ZeroWait() {
    for (;;) {
      ++ticks;
      co_await WaitForSeconds(0.0f);
    }
  }
};

class CoreRoutineTest : public CoreTest::SceneFixture {
 protected:
  Worker* w = nullptr;
  // Begins the scene here, so a routine started in a test body has an awake, active owner, and the
  // first Step is frame 1.
  void SetUp() override {
    w = scene->CreateObject("Worker")->AddComponent<Worker>();
    scene->Begin();
  }
};

}  // namespace

// The synchronous start gives tick 1 and ten frames give ten more, hence 11. ZeroWait follows the
// same count: 1 at the start plus 3 frames is 4.
TEST_F(CoreRoutineTest, RunsSynchronouslyToFirstAwaitAndResumesOncePerFrame) {
  RoutineHandle h = w->StartCoroutine(w->Forever());
  EXPECT_EQ(w->ticks, 1) << "the body ran up to its first co_await";
  EXPECT_TRUE(h.valid());
  EXPECT_TRUE(h.running());
  Steps(10, 0.02);
  EXPECT_EQ(w->ticks, 11);

  // A routine that waits zero seconds comes back next frame, not in a loop within the frame.
  w->StopAllCoroutines();
  w->ticks = 0;
  w->StartCoroutine(w->ZeroWait());
  Steps(3, 0.02);
  EXPECT_EQ(w->ticks, 4);
}

// At half time scale a 0.02 s frame adds 0.01 s of game time. One second is therefore 50 frames
// for the real-time wait and 100 for the game-time wait, and both are checked one frame before
// they are due as well.
TEST_F(CoreRoutineTest, GameTimeWaitsFollowTimeScaleRealTimeWaitsDoNot) {
  Time::timeScale = 0.5f;
  w->StartCoroutine(w->WaitGame(1.0f));
  w->StartCoroutine(w->WaitReal(1.0f));
  Steps(49, 0.02);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"game:begin", "real:begin"}));
  Step(0.02);  // 1 s real
  EXPECT_EQ(w->trace.back(), "real:end");
  Steps(49, 0.02);
  EXPECT_EQ(w->trace.back(), "real:end");
  Step(0.02);  // 2 s real = 1 s of game time
  EXPECT_EQ(w->trace.back(), "game:end");
  EXPECT_EQ(w->alive, 0) << "finished frames are freed";
}

TEST_F(CoreRoutineTest, NestedRoutinesRunToCompletionBeforeTheCallerGoesOn) {
  RoutineHandle h = w->StartCoroutine(w->Outer());
  EXPECT_EQ(w->trace, (std::vector<std::string>{"outer:begin", "inner1:begin"}));
  Step();
  EXPECT_EQ(w->trace.back(), "inner0:begin");
  // This one frame unwinds the whole chain: inner0 ends, inner1 goes on and ends, and Outer runs
  // on to its 0.1 s wait, all without a frame lost between the levels.
  Step();
  EXPECT_EQ(w->trace, (std::vector<std::string>{"outer:begin", "inner1:begin", "inner0:begin", "inner0:end",
                                                "inner1:end", "outer:after"}));
  EXPECT_TRUE(h.running());
  // The wait began at t = 0.04 and is due at 0.14, so four frames (t = 0.12) are not enough and
  // the fifth ends it.
  Steps(4, 0.02);
  EXPECT_TRUE(h.running());
  Step();
  EXPECT_EQ(w->trace.back(), "outer:end");
  EXPECT_FALSE(h.running());
  EXPECT_EQ(w->alive, 0);
}

TEST_F(CoreRoutineTest, WaitUntilAndWaitWhileAreCheckedEachFrame) {
  w->StartCoroutine(w->UntilFlag());
  Steps(5, 0.02);
  EXPECT_TRUE(w->trace.empty());
  w->flag = true;
  Step();
  EXPECT_EQ(w->trace, (std::vector<std::string>{"until"}));
  Steps(3, 0.02);
  EXPECT_EQ(w->trace.size(), 1u);
  w->flag = false;
  Step();
  EXPECT_EQ(w->trace, (std::vector<std::string>{"until", "while"}));
}

// Three guards are alive at first: two from ForeverNested and one from WaitGame. Stopping the
// first routine must take away exactly two, without waiting for a frame.
TEST_F(CoreRoutineTest, StoppingFreesTheFrameIncludingNestedOnesAndNeverResumesIt) {
  RoutineHandle a = w->StartCoroutine(w->ForeverNested());
  RoutineHandle b = w->StartCoroutine(w->WaitGame(0.5f));
  EXPECT_EQ(w->alive, 3);
  Steps(3, 0.02);
  w->StopCoroutine(a);
  EXPECT_FALSE(a.running());
  EXPECT_TRUE(b.running());
  EXPECT_EQ(w->alive, 1) << "outer and nested frame destroyed at once";
  const int ticks = w->ticks;
  Steps(3, 0.02);
  EXPECT_EQ(w->ticks, ticks);

  // A handle of another component's routine is not this component's to stop.
  auto* other = scene->CreateObject("Other")->AddComponent<Worker>();
  other->StopCoroutine(b);
  EXPECT_TRUE(b.running());

  w->StopAllCoroutines();
  EXPECT_FALSE(b.running());
  EXPECT_EQ(w->alive, 0);
  w->StopCoroutine(b);  // already stopped: nothing happens
  w->StopCoroutine(RoutineHandle{});
}

TEST_F(CoreRoutineTest, RoutineStoppingItselfFinishesAtItsNextAwait) {
  RoutineHandle h = w->StartCoroutine(w->StopsItself());
  Step();
  EXPECT_EQ(w->trace, (std::vector<std::string>{"self:begin", "self:after-stop"}));
  EXPECT_FALSE(h.running());
  EXPECT_EQ(w->alive, 0);
  Steps(3, 0.02);
  EXPECT_EQ(w->trace.size(), 2u);
}

// The child's exception surfaces at the co_await in CatchesChild and is handled there. Started on
// its own, Thrower has no awaiting routine, so the exception ends it, frees its frame and leaves
// one log line.
TEST_F(CoreRoutineTest, ExceptionsReachTheAwaitingRoutineOrEndTheTopLevelOneWithAnError) {
  w->StartCoroutine(w->CatchesChild());
  Step();
  EXPECT_EQ(w->trace, (std::vector<std::string>{"caught:boom"}));

  CoreTest::LogCapture capture;
  RoutineHandle h = w->StartCoroutine(w->Thrower());
  Step();
  EXPECT_FALSE(h.running());
  EXPECT_EQ(w->alive, 0);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_NE(capture.lines[0].find("boom"), std::string::npos);
}

TEST_F(CoreRoutineTest, DestroyingTheOwnerDestroysEveryFrameAndNothingResumesAfter) {
  int alive = -1;
  int frames = 0;
  {
    auto* victim = scene->CreateObject("Victim")->AddComponent<Worker>();
    // Redirected to a local, since the victim's own alive member is gone by the time the count is
    // checked.
    victim->counter = &frames;
    victim->StartCoroutine(victim->ForeverNested());
    victim->StartCoroutine(victim->WaitReal(5.0f));
    victim->StartCoroutine(victim->UntilFlag());
    Step();
    EXPECT_EQ(frames, 3);
    // Would overwrite the -1 in the local if it ever ran; it is due 0.1 s from now, after the
    // victim has been destroyed.
    victim->Invoke("Observe", [victim, &alive] { alive = victim->alive; }, 0.1f);
    scene->Destroy(victim->gameObject());
  }
  Step();
  EXPECT_EQ(frames, 0) << "every frame, nested ones included, is destroyed with its component";
  // Six seconds, which is longer than the 5 s wait that was pending, so that a stale wake-up would
  // fall inside this run.
  Steps(300, 0.02);  // ASan reports any resumed frame of the freed component
  EXPECT_EQ(alive, -1) << "the invoke was due after its component was gone";
}

// The 50 paused frames add up to 1 s, ten times what either wait needs, yet neither ends. After
// the pause both still need their full 0.1 s, which is five frames.
TEST_F(CoreRoutineTest, PausedApplicationHoldsEveryKindOfWait) {
  w->StartCoroutine(w->WaitGame(0.1f));
  w->StartCoroutine(w->WaitReal(0.1f));
  RoutineHandle f = w->StartCoroutine(w->Forever());
  scene->SendApplicationPause(true);
  const int ticks = w->ticks;
  Steps(50, 0.02);
  EXPECT_EQ(w->ticks, ticks);
  EXPECT_EQ(w->trace.size(), 2u);
  scene->SendApplicationPause(false);
  Steps(5, 0.02);
  EXPECT_EQ(w->trace.size(), 4u);
  EXPECT_EQ(w->ticks, ticks + 5);
  EXPECT_TRUE(f.running());
}

// ---------------------------------------------------------------------------------------------
// Invoke

namespace {

class Caller : public Component {
 public:
  std::vector<std::string> calls;
  // The frame number is part of the text, so one comparison checks both the order of calls and the
  // frame they ran in, as in "later@5".
  void Record(const std::string& what) { calls.push_back(what + "@" + std::to_string(Time::frameCount)); }
};

class CoreInvokeTest : public CoreTest::SceneFixture {
 protected:
  Caller* c = nullptr;
  GameObject* obj = nullptr;
  void SetUp() override {
    obj = scene->CreateObject("Caller");
    c = obj->AddComponent<Caller>();
    scene->Begin();
  }
};

}  // namespace

TEST_F(CoreInvokeTest, InvokeWaitsGameTimeAndZeroDelayRunsNextFrame) {
  c->Invoke("Now", [this] { c->Record("now"); }, 0.0f);
  EXPECT_TRUE(c->calls.empty()) << "never synchronous";
  EXPECT_TRUE(c->IsInvoking("Now"));
  c->Invoke("Later", [this] { c->Record("later"); }, 0.1f);
  Step();
  EXPECT_EQ(c->calls, (std::vector<std::string>{"now@1"}));
  EXPECT_FALSE(c->IsInvoking("Now"));
  EXPECT_TRUE(c->IsInvoking("Later"));
  Steps(3, 0.02);
  EXPECT_EQ(c->calls.size(), 1u);
  Step();  // t = 0.1
  EXPECT_EQ(c->calls.back(), "later@5");
  EXPECT_FALSE(c->IsInvoking());
}

// A single 0.1 s frame makes the three entries due together, so only sorting by due time (0.05,
// 0.07, 0.09) can give a, b, c. All carry @1 because they run in that one frame.
TEST_F(CoreInvokeTest, DueInvokesRunInDueOrderNotInOrderOfCalls) {
  c->Invoke("C", [this] { c->Record("c"); }, 0.09f);
  c->Invoke("A", [this] { c->Record("a"); }, 0.05f);
  c->Invoke("B", [this] { c->Record("b"); }, 0.07f);
  Step(0.1);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
}

TEST_F(CoreInvokeTest, CancelByNameOnlyTouchesThatNameAndIsInvokingFollows) {
  int a = 0;
  int b = 0;
  c->Invoke("A", [&a] { ++a; }, 0.1f);
  c->Invoke("A", [&a] { ++a; }, 0.2f);
  c->InvokeRepeating("B", [&b] { ++b; }, 0.0f, 0.1f);
  EXPECT_TRUE(c->IsInvoking());
  // Removes both pending "A" entries: a name may be queued more than once, and cancelling is not
  // limited to the first match.
  c->CancelInvoke("A");
  EXPECT_FALSE(c->IsInvoking("A"));
  EXPECT_TRUE(c->IsInvoking("B"));
  EXPECT_FALSE(c->IsInvoking("Nope"));
  Steps(50, 0.02);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 11) << "due at 0 (run next frame), then every 0.1 s through t = 1.0";
  EXPECT_TRUE(c->IsInvoking("B")) << "a repeating invoke stays pending";
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking());
  Steps(50, 0.02);
  EXPECT_EQ(b, 11);
}

TEST_F(CoreInvokeTest, RepeatingKeepsItsCadenceAndCanCancelItselfFromInside) {
  std::vector<double> times;
  c->InvokeRepeating("Tick", [&] {
    times.push_back(Time::timeAsDouble);
    if (times.size() == 4) c->CancelInvoke("Tick");
  }, 0.5f, 1.0f);
  // Runs for 8 s although the fourth call comes at 3.5 s, so a cancel that failed from inside the
  // callback would show up as extra entries.
  Steps(400, 0.02);
  ASSERT_EQ(times.size(), 4u);
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.5 + static_cast<double>(i), 1e-9);

  // A rate below the frame time catches up within the frame.
  int n = 0;
  c->InvokeRepeating("Fast", [&n] { ++n; }, 0.0f, 0.1f);
  Step(0.3);  // the entry was due at t, and at t + 0.1, t + 0.2, t + 0.3
  EXPECT_EQ(n, 4);
}

// Tick is due every 0.1 s, or five frames: ten frames while disabled and inactive give 2 calls, 50
// paused frames give none, and five more after the pause give the third.
TEST_F(CoreInvokeTest, InvokesRunWhileDisabledOrInactiveStopWhilePausedEndWithTheComponent) {
  int n = 0;
  c->InvokeRepeating("Tick", [&n] { ++n; }, 0.1f, 0.1f);
  c->SetEnabled(false);
  obj->SetActive(false);
  Steps(10, 0.02);
  EXPECT_EQ(n, 2);
  scene->SendApplicationPause(true);
  Steps(50, 0.02);
  EXPECT_EQ(n, 2);
  scene->SendApplicationPause(false);
  Steps(5, 0.02);
  EXPECT_EQ(n, 3);

  CoreTest::LogCapture capture;
  // A repeat interval of zero is refused with one log line. Repeats catch up within a frame, and
  // with no interval the due time would never move past the current time.
  c->InvokeRepeating("Bad", [&n] { ++n; }, 0.0f, 0.0f);
  EXPECT_FALSE(c->IsInvoking("Bad"));
  EXPECT_EQ(capture.lines.size(), 1u);

  scene->Destroy(c);
  // Destruction takes effect in this frame. Game time is only 0.32 s here and Tick is next due at
  // 0.4 s, so n must stay at 3.
  Step();
  Steps(50, 0.02);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(obj->GetComponent<Caller>(), nullptr);
}

namespace {

// Starts a routine on another component in the middle of a frame. The worker pointer must be set
// before the first frame, because Update uses it without a check.
class StartsInUpdate : public Component {
 public:
  Worker* worker = nullptr;
  bool started = false;
  void Update(float) override {
    if (!started) {
      started = true;
      worker->StartCoroutine(worker->Forever());
    }
  }
};

}  // namespace

// The start inside Update gives tick 1 by running Forever to its NextFrame. The resume belongs to
// the following frame, which gives tick 2.
TEST_F(CoreRoutineTest, RoutineStartedDuringAFrameIsNotResumedAgainInThatFrame) {
  auto* s = scene->CreateObject("Starter")->AddComponent<StartsInUpdate>();
  s->worker = w;
  Step();
  EXPECT_EQ(w->ticks, 1) << "the routine pass after Update must not resume it a second time";
  Step();
  EXPECT_EQ(w->ticks, 2);
}
