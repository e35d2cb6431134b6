/*
 * Checks a scene's life cycle on a clock the tests move by hand: start-up order, activation,
 * hierarchy, time, pause, application notifications and destruction. Recorder components append
 * "name:Callback" entries to a shared log, which is cleared between stages so that a comparison
 * covers one step only. Tests build objects first, call Begin, which triggers the Awake callbacks,
 * and then step frames, since Start, updates and deferred destruction happen inside a frame. Small
 * helper components act from within callbacks, where ordering matters most. Static time and
 * application state is reset when a scene is destroyed, so tests may change it freely.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/Time.h"

using namespace Engine;
using CoreTest::CallLog;
using CoreTest::Recorder;

namespace {

class CoreSceneTest : public CoreTest::SceneFixture {};

// Adds a component from inside Update, once.
class Spawner : public Component {
 public:
  // The spawned pointer doubles as the once-only flag: while it is null, the next Update adds the
  // component.
  Spawner(GameObject* target, CallLog* log) : target_(target), log_(log) {}
  Recorder* spawned = nullptr;
  void Update(float) override {
    if (!spawned) spawned = target_->AddComponent<Recorder>(log_, "late", true);
  }

 private:
  GameObject* target_;
  CallLog* log_;
};

// In OnDisable, records what the hierarchy looks like.
class HierarchyProbe : public Component {
 public:
  explicit HierarchyProbe(GameObject* watched) : watched_(watched) {}
  // Starts as true, so a test that expects false also fails when OnDisable never ran.
  bool watchedActiveAtDisable = true;
  void OnDisable() override { watchedActiveAtDisable = watched_->activeInHierarchy(); }

 private:
  GameObject* watched_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up order

TEST_F(CoreSceneTest, BeginRunsAwakeInBuildOrderWithHigherAwakeOrderLastThenStartsBeforeUpdates) {
  // B is created after Loader but is a child of A, so build order (a, loader, b) differs from
  // hierarchy order (a, b, loader). That makes it visible which of the two a pass follows.
  GameObject* a = scene->CreateObject("A");
  GameObject* l = scene->CreateObject("Loader");
  GameObject* b = scene->CreateObject("B", a);
  a->AddComponent<Recorder>(&log, "a", true);
  auto* loader = l->AddComponent<Recorder>(&log, "loader", true);
  // Can still be set after AddComponent, because no callback runs before Begin. It moves loader
  // behind b for Awake, OnEnable and Start, while updates keep build order.
  loader->awakeOrder = 1;
  b->AddComponent<Recorder>(&log, "b", true);
  EXPECT_TRUE(log.empty()) << "the build phase runs no callbacks";

  scene->Begin();
  EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "loader:Awake", "loader:OnEnable"}));
  log.clear();

  Step(0.01);  // below one fixed step
  EXPECT_EQ(log, (CallLog{"a:Start", "b:Start", "loader:Start", "a:Update", "loader:Update", "b:Update",
                          "a:LateUpdate", "loader:LateUpdate", "b:LateUpdate"}));
  log.clear();
  Step(0.01);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:Start"), 0) << "Start runs once";
}

TEST_F(CoreSceneTest, InactiveOrDisabledComponentsAwakeAtBeginButStartOnlyOnceActiveAndEnabled) {
  GameObject* hidden = scene->CreateObject("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>(&log, "h");
  auto* off = scene->CreateObject("Off")->AddComponent<Recorder>(&log, "off");
  off->SetEnabled(false);
  EXPECT_TRUE(log.empty()) << "SetEnabled/SetActive before Begin run nothing";

  // Awake does not depend on the active or enabled state, but OnEnable does, so neither component
  // logs it here.
  scene->Begin();
  EXPECT_EQ(log, (CallLog{"h:Awake", "off:Awake"}));
  log.clear();
  Steps(3, 0.02);
  EXPECT_TRUE(log.empty());

  hidden->SetActive(true);
  off->SetEnabled(true);
  // OnEnable runs inside the SetActive and SetEnabled calls themselves; Start waits for the next
  // frame.
  EXPECT_EQ(log, (CallLog{"h:OnEnable", "off:OnEnable"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (CallLog{"h:Start", "off:Start"}));
}

TEST_F(CoreSceneTest, ComponentsOnInactiveObjectsAreNeverVisitedUntilShownThenStartAndUpdateInOrder) {
  auto* live = scene->CreateObject("Live")->AddComponent<Recorder>(&log, "live", true);
  GameObject* hidden = scene->CreateObject("Hidden");
  hidden->SetActive(false);
  GameObject* child = scene->CreateObject("Child", hidden);
  hidden->AddComponent<Recorder>(&log, "h1", true);
  child->AddComponent<Recorder>(&log, "h2", true);
  hidden->AddComponent<Recorder>(&log, "hl", true)->awakeOrder = 1;
  // A null log keeps these recorders silent. They are here only for their number, which would show
  // in the visit count if inactive components were walked over.
  for (int i = 0; i < 1000; ++i) scene->CreateObject("Idle", hidden)->AddComponent<Recorder>(nullptr, "idle");
  scene->Begin();
  Step();

  // Only the live component's callbacks are visited, however many wait on inactive objects,
  // also ones added to an inactive object after Begin.
  auto calls = [live] { return std::uint64_t(live->updates + live->fixedUpdates + live->lateUpdates); };
  auto expectOnlyLiveVisited = [&](const char* when) {
    // Both counters are compared as differences, so the result does not depend on what ran before.
    // One stray visit to any of the idle components makes them unequal.
    const std::uint64_t visits = scene->componentVisits(), liveCalls = calls();
    Steps(10, 0.02);
    EXPECT_EQ(scene->componentVisits() - visits, calls() - liveCalls) << when;
  };
  expectOnlyLiveVisited("after Begin");
  for (int i = 0; i < 1000; ++i) scene->CreateObject("Later", child)->AddComponent<Recorder>(nullptr, "later");
  expectOnlyLiveVisited("after adding more to the inactive object");

  log.clear();
  hidden->SetActive(true);
  Step(0.01);
  CallLog frame;
  // The colon in ":Update" matters: it leaves out "h1:LateUpdate" and "h1:FixedUpdate", where
  // other letters follow the colon. Awake and OnEnable entries are dropped too.
  std::copy_if(log.begin(), log.end(), std::back_inserter(frame), [](const std::string& e) {
    return e.find(":Start") != std::string::npos || e.find(":Update") != std::string::npos;
  });
  EXPECT_EQ(frame, (CallLog{"h1:Start", "h2:Start", "hl:Start", "live:Update", "h1:Update", "h2:Update",
                            "hl:Update"}))
      << "Starts by awake order, then updates in build order";

  hidden->SetActive(false);
  expectOnlyLiveVisited("after hiding again");
}

TEST_F(CoreSceneTest, ComponentAddedAfterBeginAwakesAtOnceAndStartsNextFrameBeforeItsFirstUpdate) {
  GameObject* host = scene->CreateObject("Host");
  // The spawner adds the recorder to its own object while that object's Update is running, so the
  // component list grows in the middle of the update pass.
  auto* spawner = host->AddComponent<Spawner>(host, &log);
  scene->Begin();
  Step();
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(log, (CallLog{"late:Awake", "late:OnEnable"})) << "no Update in the frame it was added";
  log.clear();
  // A 0.02 s frame holds one fixed step, so this also shows that Start comes before FixedUpdate
  // and not merely before Update.
  Step();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "late:Start");
  EXPECT_EQ(log[1], "late:FixedUpdate");

  // Added to an inactive object: Awake only; OnEnable and Start once it is shown.
  GameObject* hidden = scene->CreateObject("Hidden");
  hidden->SetActive(false);
  log.clear();
  hidden->AddComponent<Recorder>(&log, "hid");
  EXPECT_EQ(log, (CallLog{"hid:Awake"}));
}

// ---------------------------------------------------------------------------------------------
// Activation

TEST_F(CoreSceneTest, SetActiveCascadesThroughChildrenInOrderAndSkipsInactiveOrDisabledOnes) {
  // Builds Root with children C1 and C2, and G below C1. One component on C1 is disabled and C2 is
  // inactive by its own flag, so neither should log anything when Root is switched.
  GameObject* root = scene->CreateObject("Root");
  GameObject* c1 = scene->CreateObject("C1", root);
  GameObject* g = scene->CreateObject("G", c1);
  GameObject* c2 = scene->CreateObject("C2", root);
  root->AddComponent<Recorder>(&log, "root");
  c1->AddComponent<Recorder>(&log, "c1");
  c1->AddComponent<Recorder>(&log, "c1off")->SetEnabled(false);
  g->AddComponent<Recorder>(&log, "g");
  c2->AddComponent<Recorder>(&log, "c2");
  c2->SetActive(false);
  // Sits on Root, whose callbacks run before those of G. It would still see G as active if the
  // flags were changed object by object between callbacks.
  auto* probe = root->AddComponent<HierarchyProbe>(g);
  scene->Begin();
  Step();
  log.clear();

  root->SetActive(false);
  EXPECT_EQ(log, (CallLog{"root:OnDisable", "c1:OnDisable", "g:OnDisable"}));
  EXPECT_FALSE(probe->watchedActiveAtDisable) << "the whole subtree is inactive before callbacks run";
  EXPECT_FALSE(g->activeInHierarchy());
  EXPECT_TRUE(g->activeSelf());
  log.clear();

  root->SetActive(false);
  EXPECT_TRUE(log.empty()) << "no change, no callbacks";

  root->SetActive(true);
  EXPECT_EQ(log, (CallLog{"root:OnEnable", "c1:OnEnable", "g:OnEnable"}));
  EXPECT_FALSE(c2->activeInHierarchy()) << "its own flag still holds it inactive";
  log.clear();

  // Reparenting under an inactive parent deactivates; moving back reactivates.
  g->SetParent(c2);
  EXPECT_EQ(log, (CallLog{"g:OnDisable"}));
  log.clear();
  g->SetParent(nullptr);
  EXPECT_EQ(log, (CallLog{"g:OnEnable"}));
}

namespace {

// Turns itself off as soon as it is turned on.
class Shy : public Recorder {
 public:
  using Recorder::Recorder;
  // The base call comes first so that OnEnable is logged before SetEnabled triggers OnDisable.
  // That nested call runs at once, inside OnEnable.
  void OnEnable() override {
    Recorder::OnEnable();
    SetEnabled(false);
  }
};

}  // namespace

// However the state is toggled, an OnEnable is followed by one OnDisable. The component ends up
// disabled, so switching its object off and on must not add a second, unmatched OnDisable.
TEST_F(CoreSceneTest, CallbacksStayBalancedWhenACallbackTogglesStateAgain) {
  GameObject* o = scene->CreateObject("O");
  auto* shy = o->AddComponent<Shy>(&log, "shy");
  scene->Begin();
  EXPECT_EQ(log, (CallLog{"shy:Awake", "shy:OnEnable", "shy:OnDisable"}));
  EXPECT_FALSE(shy->enabled());
  log.clear();
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_TRUE(log.empty()) << "a disabled component gets nothing from activation";
  shy->SetEnabled(true);
  EXPECT_EQ(log, (CallLog{"shy:OnEnable", "shy:OnDisable"}));
}

namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  int invoked = 0;
  // Kept so that tests can ask whether the routine started in Start is still running.
  RoutineHandle handle;
  Routine Loop() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  void Start() override {
    handle = StartCoroutine(Loop());
    // With 0.02 s frames this counts one call per frame, which lets a test compare invokes with
    // frames directly.
    InvokeRepeating("Count", [this] { ++invoked; }, 0.0f, 0.02f);
  }
};

}  // namespace

TEST_F(CoreSceneTest, DeactivationEndsRoutinesForGoodWhileInvokesKeepRunning) {
  GameObject* root = scene->CreateObject("Root");
  GameObject* child = scene->CreateObject("Child", root);
  auto* t = child->AddComponent<Ticker>();
  scene->Begin();
  Steps(5, 0.02);
  // Start runs in the first frame and gives tick 1 straight away; the routine is not resumed again
  // in that frame, so five frames make 5 ticks.
  EXPECT_EQ(t->ticks, 5);
  ASSERT_TRUE(t->handle.running());

  root->SetActive(false);  // the parent, not the routine's own object
  EXPECT_FALSE(t->handle.running());
  // A handle stays valid after its routine has ended. Valid says that it once referred to a
  // routine, running says that the routine is still going.
  EXPECT_TRUE(t->handle.valid());
  const int invokedBefore = t->invoked;
  Steps(5, 0.02);
  root->SetActive(true);
  Steps(5, 0.02);
  // Start does not run a second time on reactivation either; a new Loop would have raised the
  // count to 6.
  EXPECT_EQ(t->ticks, 5) << "a routine never resumes once its object went inactive";
  EXPECT_EQ(t->invoked, invokedBefore + 10) << "invokes run on while the object is inactive";

  // Disabling the component alone does not stop its routines.
  RoutineHandle again = t->StartCoroutine(t->Loop());
  t->SetEnabled(false);
  Steps(2, 0.02);
  EXPECT_TRUE(again.running());
  EXPECT_EQ(t->ticks, 8);
}

TEST_F(CoreSceneTest, StartCoroutineOnInactiveObjectWarnsAndReturnsEmptyHandle) {
  GameObject* o = scene->CreateObject("Sleeper");
  auto* t = o->AddComponent<Ticker>();
  o->SetActive(false);
  scene->Begin();
  CoreTest::LogCapture capture;
  // Loop() creates the routine but does not run its body, which is why ticks can still be 0 after
  // StartCoroutine has refused it.
  RoutineHandle h = t->StartCoroutine(t->Loop());
  EXPECT_FALSE(h.valid());
  EXPECT_FALSE(h.running());
  EXPECT_EQ(t->ticks, 0) << "the body never ran";
  ASSERT_EQ(capture.lines.size(), 1u);
  // The message must name the object, so the refused call can be traced in a log.
  EXPECT_NE(capture.lines[0].find("Sleeper"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Hierarchy

TEST_F(CoreSceneTest, ParentingKeepsOrderAndFindFollowsPaths) {
  GameObject* canvas = scene->CreateObject("Canvas");
  GameObject* a = scene->CreateObject("A", canvas);
  GameObject* b = scene->CreateObject("B", canvas);
  GameObject* c = scene->CreateObject("C", canvas);
  GameObject* deep = scene->CreateObject("Deep", b);
  EXPECT_EQ(canvas->children(), (std::vector<GameObject*>{a, b, c}));
  EXPECT_EQ(c->GetSiblingIndex(), 2);

  c->SetSiblingIndex(0);
  EXPECT_EQ(canvas->children(), (std::vector<GameObject*>{c, a, b}));
  // An index past the end is clamped, which puts the child last.
  c->SetSiblingIndex(99);
  EXPECT_EQ(canvas->children(), (std::vector<GameObject*>{a, b, c}));

  a->SetParent(nullptr);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(scene->roots().back(), a);
  // Leaving and coming back costs A its old place. It now follows C, which the traversal check at
  // the end of this test relies on.
  a->SetParent(canvas);
  EXPECT_EQ(canvas->children().back(), a) << "a new child goes last";

  {
    CoreTest::LogCapture capture;
    // Deep lies below Canvas through B. The call is refused with a log line and leaves the parent
    // as it was, and so does making an object its own parent.
    canvas->SetParent(deep);  // would make a cycle
    EXPECT_EQ(canvas->parent(), nullptr);
    canvas->SetParent(canvas);
    EXPECT_EQ(canvas->parent(), nullptr);
    EXPECT_EQ(capture.lines.size(), 2u);
  }

  EXPECT_EQ(scene->Find("Canvas/B/Deep"), deep);
  EXPECT_EQ(canvas->Find("B/Deep"), deep);
  EXPECT_EQ(canvas->Find(""), canvas);
  EXPECT_EQ(canvas->Find("B/Nope"), nullptr);
  EXPECT_EQ(scene->Find("Nope"), nullptr);

  // Two siblings with the same name: the path search looks past the first dead end.
  GameObject* b2 = scene->CreateObject("B", canvas);
  GameObject* only = scene->CreateObject("Only", b2);
  // The first B has only Deep below it, so the search must back out of that branch and try the
  // second B.
  EXPECT_EQ(scene->Find("Canvas/B/Only"), only);

  std::vector<std::string> names;
  // Visits depth first, a parent before its children and siblings in list order, so Deep comes
  // directly after the first B.
  scene->ForEachObject([&names](GameObject& o) { names.push_back(o.name); });
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "B", "Deep", "C", "A", "B", "Only"}));
}

// Begin is never called here, so lookups have to work during the build phase too.
TEST_F(CoreSceneTest, ComponentLookupsFollowTypeAndHierarchy) {
  GameObject* root = scene->CreateObject("Root");
  GameObject* hidden = scene->CreateObject("Hidden", root);
  GameObject* shown = scene->CreateObject("Shown", root);
  hidden->SetActive(false);
  auto* r1 = hidden->AddComponent<Recorder>(nullptr, "r1");
  auto* r2 = shown->AddComponent<Recorder>(nullptr, "r2");
  auto* r3 = shown->AddComponent<Recorder>(nullptr, "r3");
  auto* ticker = shown->AddComponent<Ticker>();

  EXPECT_EQ(shown->GetComponent<Recorder>(), r2);
  EXPECT_EQ(shown->GetComponent<Ticker>(), ticker);
  // Lookup accepts derived types, and asking for the base type returns the component added first.
  EXPECT_EQ(shown->GetComponent<Component>(), r2);
  EXPECT_EQ(shown->GetComponents<Recorder>(), (std::vector<Recorder*>{r2, r3}));
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r2) << "inactive objects are skipped";
  // Passing true includes inactive objects. Hidden comes before Shown among the children, so its
  // component is found first.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r1);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{r1, r2, r3}));
  EXPECT_EQ(r3->GetComponent<Ticker>(), ticker);
  EXPECT_EQ(scene->FindObjectOfType<Ticker>(), ticker);
  EXPECT_EQ(root->GetComponent<Ticker>(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Time

struct FixedStepCase {
  const char* name;
  double frameSeconds;
  int frames;
  float timeScale;
  int expectedFixedSteps;
};

class CoreFixedStepTest : public CoreTest::SceneFixture, public ::testing::WithParamInterface<FixedStepCase> {};

// Compares exact counts, so one step lost or gained by rounding over a long run fails the test.
TEST_P(CoreFixedStepTest, FixedUpdateRunsExactlyEveryFixedDeltaOfGameTime) {
  const FixedStepCase& c = GetParam();
  auto* r = scene->CreateObject("R")->AddComponent<Recorder>(nullptr, "r");
  scene->Begin();
  Time::timeScale = c.timeScale;
  Steps(c.frames, c.frameSeconds);
  EXPECT_EQ(r->fixedUpdates, c.expectedFixedSteps);
  if (c.expectedFixedSteps > 0) {
    // An exact comparison on purpose: inside FixedUpdate the delta is the fixed step itself, not a
    // share of the frame time.
    EXPECT_EQ(r->lastFixedDelta, 0.02f) << "Time::deltaTime inside FixedUpdate";
  }
  // Update runs once per frame whatever the fixed steps do, also at a time scale of zero.
  EXPECT_EQ(r->updates, c.frames);
}

// In the last case a 1 s frame counts as only 0.3333333 s, so ten frames give about 3.33 s of game
// time and 166 whole steps. The long cases look for accumulated error, since 1/60 has no exact
// binary form.
INSTANTIATE_TEST_SUITE_P(
    Frames, CoreFixedStepTest,
    ::testing::Values(FixedStepCase{"OneStepPerFrameFor2000s", 0.02, 100000, 1.0f, 100000},
                      FixedStepCase{"AnHourAt60fps", 1.0 / 60.0, 216000, 1.0f, 180000},
                      FixedStepCase{"TwoAndAHalfStepsPerFrame", 0.05, 400, 1.0f, 1000},
                      FixedStepCase{"EveryOtherFrame", 0.01, 1000, 1.0f, 500},
                      FixedStepCase{"HalfTimeScale", 0.02, 1000, 0.5f, 500},
                      FixedStepCase{"ZeroTimeScale", 0.02, 1000, 0.0f, 0},
                      FixedStepCase{"FramesCappedAtMaximumDelta", 1.0, 10, 1.0f, 166}),
    [](const ::testing::TestParamInfo<FixedStepCase>& info) { return std::string(info.param.name); });

TEST_F(CoreSceneTest, GameTimeIsScaledAndCappedWhileRealTimeIsNot) {
  scene->Begin();
  // Longer than the maximum delta, so game time advances by 0.3333333 s while the unscaled clock
  // gets the full 0.5 s. The 0.1 s frame at double scale then adds 0.2 and 0.1, for totals of
  // about 0.533 and 0.6.
  Step(0.5);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.3333333f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.5f);
  Time::timeScale = 2.0f;
  Step(0.1);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.2f);
  EXPECT_NEAR(Time::timeAsDouble, 0.3333333 + 0.2, 1e-6);
  EXPECT_NEAR(Time::unscaledTimeAsDouble, 0.6, 1e-9);
  EXPECT_EQ(Time::frameCount, 2);
  EXPECT_EQ(scene->frameCount, 2);
}

namespace {

// Runs the same one-second wait on both clocks, with a flag for each, so that a difference in how
// a pause treats them becomes visible.
class RealWaiter : public Component {
 public:
  bool realDone = false;
  bool gameDone = false;
  Routine Real() {
    co_await WaitForSecondsRealtime(1.0f);
    realDone = true;
  }
  Routine Game() {
    co_await WaitForSeconds(1.0f);
    gameDone = true;
  }
  void Start() override {
    StartCoroutine(Real());
    StartCoroutine(Game());
  }
};

}  // namespace

TEST_F(CoreSceneTest, PauseStopsGameTimeRealTimeWaitsAndCallbacks) {
  GameObject* o = scene->CreateObject("O");
  auto* rec = o->AddComponent<Recorder>(&log, "r");
  auto* w = o->AddComponent<RealWaiter>();
  scene->Begin();
  Steps(25, 0.02);  // 0.5 s
  const int updatesBefore = rec->updates;
  const double gameBefore = Time::timeAsDouble;

  scene->SendApplicationPause(true);
  EXPECT_TRUE(Application::isPaused);
  // Four times the length of the waits, so any paused time that leaked in would finish them here.
  Steps(200, 0.02);  // 4 s of wall time, paused
  EXPECT_FALSE(w->realDone) << "real-time waits stop while paused";
  EXPECT_FALSE(w->gameDone);
  EXPECT_EQ(rec->updates, updatesBefore);
  EXPECT_EQ(Time::timeAsDouble, gameBefore);
  EXPECT_NEAR(Time::realtimeSinceStartup, 4.5, 1e-9) << "the wall clock itself moves on";

  // Time that passes without frames (the app suspended) does not count either.
  clock->Advance(1000.0);
  scene->SendApplicationPause(false);
  // Both waits began in the first frame (t = 0.02) and end at t = 1.02: 26 frames on.
  Steps(25, 0.02);
  EXPECT_FALSE(w->realDone);
  EXPECT_FALSE(w->gameDone);
  Step(0.02);
  EXPECT_TRUE(w->realDone);
  EXPECT_TRUE(w->gameDone);
  EXPECT_NEAR(Time::timeAsDouble, 1.02, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Application notifications

TEST_F(CoreSceneTest, ApplicationNotificationsReachEveryComponentOfActiveObjectsInHierarchyOrder) {
  GameObject* root = scene->CreateObject("Root");
  GameObject* child = scene->CreateObject("Child", root);
  GameObject* hidden = scene->CreateObject("Hidden", root);
  GameObject* second = scene->CreateObject("Second");
  // Second gets its component before the others, so build order would put it first. The
  // notifications follow the hierarchy instead: root, child, second.
  second->AddComponent<Recorder>(&log, "second");
  child->AddComponent<Recorder>(&log, "child");
  // Being disabled does not keep a component from receiving notifications; being on an inactive
  // object, as Hidden is, does.
  root->AddComponent<Recorder>(&log, "root")->SetEnabled(false);
  hidden->AddComponent<Recorder>(&log, "hidden");
  hidden->SetActive(false);
  scene->Begin();
  log.clear();

  scene->SendApplicationFocus(false);
  EXPECT_FALSE(Application::isFocused);
  scene->SendApplicationPause(true);
  scene->SendApplicationQuit();
  EXPECT_EQ(log, (CallLog{"root:Focus(false)", "child:Focus(false)", "second:Focus(false)", "root:Pause(true)",
                          "child:Pause(true)", "second:Pause(true)", "root:Quit", "child:Quit", "second:Quit"}));
}

// ---------------------------------------------------------------------------------------------
// Destruction

namespace {

class Listener : public Component {
 public:
  explicit Listener(int* calls) : calls_(calls) {}
  void OnPing() { ++*calls_; }
  // Defined below the class because it needs pingEvent, which is declared with handlers of this
  // class in mind.
  void Awake() override;

 private:
  int* calls_;
};

// Shared by several tests and longer lived than any scene, so a test must not leave subscriptions
// behind that refer to its own locals.
Event<> pingEvent;
void Listener::Awake() { pingEvent.Add(this, &Listener::OnPing); }

// Destroys a target from Update on a chosen frame.
class Destroyer : public Component {
 public:
  GameObject* target = nullptr;
  Component* targetComponent = nullptr;
  float delay = 0.0f;
  // Arms one destruction. Update clears it before acting, so a test has to set it again for the
  // next one.
  bool fire = false;
  void Update(float) override {
    if (!fire) return;
    fire = false;
    // The delay applies to objects only; a component is destroyed without one.
    if (target) scene().Destroy(target, delay);
    if (targetComponent) scene().Destroy(targetComponent);
  }
};

}  // namespace

TEST_F(CoreSceneTest, DestroyIsDeferredToFrameEndAndRunsCallbacksParentsFirst) {
  GameObject* victim = scene->CreateObject("Victim");
  GameObject* kid = scene->CreateObject("Kid", victim);
  victim->AddComponent<Recorder>(&log, "victim", true);
  kid->AddComponent<Recorder>(&log, "kid");
  int calls = 0;
  kid->AddComponent<Listener>(&calls);
  auto* d = scene->CreateObject("Destroyer")->AddComponent<Destroyer>();
  d->target = victim;
  scene->Begin();
  Step(0.005);  // frames shorter than a fixed step keep FixedUpdate out of the log
  // The listener subscribed in Awake, which ran during Begin. The check makes sure that the later
  // count of 0 means a removal.
  EXPECT_EQ(pingEvent.Count(), 1u);
  const std::size_t objectsBefore = scene->objectCount();
  log.clear();

  d->fire = true;
  Step(0.005);
  // Destroyer updates after Victim here (build order), so this frame's LateUpdate still runs.
  EXPECT_EQ(log, (CallLog{"victim:Update", "victim:LateUpdate", "victim:OnDisable", "kid:OnDisable",
                          "victim:OnDestroy", "kid:OnDestroy"}));
  EXPECT_EQ(scene->Find("Victim"), nullptr);
  EXPECT_EQ(scene->objectCount(), objectsBefore - 2);
  EXPECT_EQ(pingEvent.Count(), 0u) << "the destroyed listener's subscriptions are gone";
  // The listener's memory is gone by now, so a subscription left in the event would call into a
  // freed object.
  pingEvent.Raise();
  EXPECT_EQ(calls, 0);
}

TEST_F(CoreSceneTest, DelayedDestroyWaitsGameTimeAndComponentDestroyLeavesTheObject) {
  GameObject* victim = scene->CreateObject("Victim");
  auto* keep = victim->AddComponent<Recorder>(&log, "keep");
  auto* gone = victim->AddComponent<Ticker>();
  auto* d = scene->CreateObject("Destroyer")->AddComponent<Destroyer>();
  scene->Begin();
  Step();

  d->targetComponent = gone;
  d->fire = true;
  Step();
  EXPECT_EQ(victim->GetComponent<Ticker>(), nullptr);
  EXPECT_EQ(victim->GetComponent<Recorder>(), keep);
  EXPECT_EQ(victim->components().size(), 1u);

  // The component was freed in the previous frame, so the stale pointer must be cleared before the
  // destroyer fires again.
  d->targetComponent = nullptr;
  d->target = victim;
  d->delay = 0.5f;
  d->fire = true;
  Time::timeScale = 0.5f;  // 1/64 s of game time per frame: 0.5 s is 32 frames after the call
  // Fire is handled in the first of these frames, so only 31 frames of delay have passed at the
  // end and the object is still there. The next frame is the 32nd. Steps of 1/64 s are exact in
  // binary, so no rounding shifts the due frame.
  Steps(32, 1.0 / 32.0);
  EXPECT_NE(scene->Find("Victim"), nullptr);
  Step(1.0 / 32.0);
  EXPECT_EQ(scene->Find("Victim"), nullptr);
}

TEST_F(CoreSceneTest, DestroyCancelsInvokesAndRoutinesOfTheDestroyedComponents) {
  GameObject* victim = scene->CreateObject("Victim");
  auto* t = victim->AddComponent<Ticker>();
  int lateInvokes = 0;
  auto* d = scene->CreateObject("Destroyer")->AddComponent<Destroyer>();
  d->target = victim;
  scene->Begin();
  Step();
  t->Invoke("Late", [&lateInvokes] { ++lateInvokes; }, 1.0f);
  // Copied out because the component that holds it is freed in the next step. The copy can still
  // be asked afterwards and reports that the routine has ended.
  RoutineHandle h = t->handle;
  ASSERT_TRUE(h.running());
  d->fire = true;
  Step();
  EXPECT_FALSE(h.running());
  Steps(100, 0.02);
  EXPECT_EQ(lateInvokes, 0);
}

TEST_F(CoreSceneTest, DestroyBeforeBeginFreesAtOnceWithoutCallbacksAndSkipsItMidRaise) {
  // Before Begin nothing has had a callback, so Destroy frees at once: a raise in progress must
  // skip the freed receiver (ASan reports a call into freed memory).
  GameObject* a = scene->CreateObject("A");
  GameObject* b = scene->CreateObject("B");
  int callsA = 0;
  int callsB = 0;
  auto* la = a->AddComponent<Listener>(&callsA);
  auto* lb = b->AddComponent<Listener>(&callsB);
  // Subscribes by hand, since Awake has not run before Begin. The order is essential: la is called
  // first, the "kill" handler then frees B, and lb would have been next.
  pingEvent.Add(la, &Listener::OnPing);
  Event<> trigger;
  // Goes through a second event, so the object is freed inside a nested raise while the outer one
  // is still walking its handlers.
  trigger.Add(nullptr, "kill", [&] { scene->Destroy(b); });
  pingEvent.Add(nullptr, "kill", [&] { trigger.Raise(); });
  pingEvent.Add(lb, &Listener::OnPing);
  pingEvent.Raise();
  EXPECT_EQ(callsA, 1);
  EXPECT_EQ(callsB, 0);
  EXPECT_EQ(scene->Find("B"), nullptr);
  EXPECT_EQ(pingEvent.CountFor(la), 1);
  // The "kill" handler has no owner that would remove it, and it captures locals by reference.
  // Left in the shared event, it would be called with dangling references by a later raise.
  pingEvent.Clear();
}

namespace {

// Lives at namespace scope because the registered callback may run long after the test that
// registered it.
int resetCalls = 0;

}  // namespace

TEST(CoreSceneTeardownTest, DestructorDestroysEverythingThenResetsStatics) {
  // A static initializer runs once per process, so repeating the test does not register a second
  // callback and count a teardown twice.
  static const bool registered = [] {
    StaticReset::Register([] { ++resetCalls; });
    return true;
  }();
  (void)registered;
  // Teardown of other scenes adds to the counter as well, so only the difference is compared.
  const int resetsBefore = resetCalls;
  // The log, the event and the clock are declared outside the inner block so that they outlive the
  // scene, whose destructor still writes to the log.
  CallLog log;
  Event<int> numbers;
  auto clock = std::make_shared<ManualClock>();
  {
    Scene scene(clock);
    GameObject* root = scene.CreateObject("Root");
    root->AddComponent<Recorder>(&log, "root");
    scene.CreateObject("Kid", root)->AddComponent<Recorder>(&log, "kid");
    scene.CreateObject("Other")->AddComponent<Recorder>(&log, "other");
    scene.Begin();
    scene.Frame();
    numbers.Add(&scene, "n", [](int) {});
    // Moves the static state away from its defaults, so the checks after the block can tell a
    // reset from values that were never changed.
    Time::timeScale = 3.0f;
    Application::isPaused = true;
    log.clear();
  }
  // Root objects go one after the other: Root's subtree is disabled and destroyed completely
  // before Other gets its first callback.
  EXPECT_EQ(log, (CallLog{"root:OnDisable", "kid:OnDisable", "root:OnDestroy", "kid:OnDestroy", "other:OnDisable",
                          "other:OnDestroy"}));
  EXPECT_EQ(resetCalls, resetsBefore + 1);
  EXPECT_FALSE(numbers.HasSubscribers());
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(Application::isPaused);
  EXPECT_EQ(Scene::active(), nullptr);
}
