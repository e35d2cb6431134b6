/*
 * Checks Event, which keeps handlers under an owner and a method or text key, runs them in the
 * order they were added and drops them by that pair or by owner. A raise works on the list as it
 * stood at its start, so handlers may add, remove or raise again while it runs. The later tests
 * bring in a Scene, where destroying an object has to forget its handlers in whichever event holds
 * them. Many handlers write to one shared trace, which the fixture empties before each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/StaticReset.h"

using namespace Engine;

namespace {

// Holds the names in the order the handlers ran. The tests that raise again after a change clear
// it in between, so each comparison covers one raise.
std::vector<std::string> trace;

// Subscribed by address, so a receiver has to stay where it is for as long as an event may call
// it.
struct Receiver {
  explicit Receiver(std::string n) : name(std::move(n)) {}
  std::string name;
  void On() { trace.push_back(name); }
  void Other() { trace.push_back(name + ".other"); }
  void WithValue(int v) { trace.push_back(name + ":" + std::to_string(v)); }
};

class CoreEventTest : public ::testing::Test {
 protected:
  void SetUp() override { trace.clear(); }
  void TearDown() override { StaticReset::ResetAll(); }
};

}  // namespace

TEST_F(CoreEventTest, PairsRunInOrderDuplicatesRunTwiceRemoveTakesTheMostRecentMatch) {
  Event<> e;
  Receiver a("a");
  Receiver b("b");
  e.Add(&a, &Receiver::On);
  e.Add(&b, &Receiver::On);
  e.Add(&a, &Receiver::On);
  e.Add(&a, &Receiver::Other);
  EXPECT_EQ(e.Count(), 4u);
  // Counts every entry of the owner, whatever the method: On twice and Other once.
  EXPECT_EQ(e.CountFor(&a), 3);
  e.Raise();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a", "a.other"}));

  trace.clear();
  e.Remove(&a, &Receiver::On);  // the later a.On, so b now comes after the first a
  e.Raise();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a.other"}));

  trace.clear();
  e.Remove(&b, &Receiver::Other);  // never added: nothing changes
  Receiver c("c");
  // The method alone is no match either: On is subscribed for a and b, but not for c.
  e.Remove(&c, &Receiver::On);
  e.Raise();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a.other"}));
}

TEST_F(CoreEventTest, RaiseWithoutSubscribersDoesNothingAndArgumentsReachEveryHandler) {
  Event<int> e;
  EXPECT_FALSE(e.HasSubscribers());
  e.Raise(1);
  Receiver a("a");
  int sum = 0;
  e.Add(&a, &Receiver::WithValue);
  // The address of sum serves only as the owner's identity; the handler reaches the variable
  // through its capture.
  e.Add(&sum, "sum", [&sum](int v) { sum += v; });
  EXPECT_TRUE(e.HasSubscribers());
  e.Raise(7);
  e.Raise(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:7", "a:5"}));
  EXPECT_EQ(sum, 12);
  e.Clear();
  EXPECT_FALSE(e.HasSubscribers());
  e.Raise(1);
  EXPECT_EQ(sum, 12);
}

TEST_F(CoreEventTest, KeyedHandlersAreKnownByOwnerAndKey) {
  Event<> e;
  int owner1 = 0;
  int owner2 = 0;
  e.Add(&owner1, "k", [] { trace.push_back("1k-first"); });
  e.Add(&owner2, "k", [] { trace.push_back("2k"); });
  e.Add(&owner1, "k", [] { trace.push_back("1k-second"); });
  e.Add(&owner1, "j", [] { trace.push_back("1j"); });
  // Both parts must match and the latest match goes, so the second 1k leaves while 2k, with the
  // same key, stays.
  e.Remove(&owner1, "k");
  e.Raise();
  EXPECT_EQ(trace, (std::vector<std::string>{"1k-first", "2k", "1j"}));
  EXPECT_EQ(e.CountFor(&owner1), 2);
  // Takes no event, and drops what is left of this owner under both of its keys.
  ForgetReceiver(&owner1);
  EXPECT_EQ(e.Count(), 1u);
}

// The snapshot rules: what a raise sees is fixed when it begins.
TEST_F(CoreEventTest, RaiseRunsTheListAsItStoodWhenItBegan) {
  Event<> e;
  Receiver a("a");
  Receiver late("late");
  Receiver removed("removed");
  Receiver forgotten("forgotten");
  // Added first, so its three changes are made before the other two handlers have had their turn.
  e.Add(&a, "changer", [&] {
    trace.push_back("changer");
    e.Add(&late, &Receiver::On);
    e.Remove(&removed, &Receiver::On);
    // Forgetting is what happens to a destroyed object, so its handler must not run even from a
    // list already taken. A handler that was only removed still has a living receiver.
    ForgetReceiver(&forgotten);
  });
  e.Add(&removed, &Receiver::On);
  e.Add(&forgotten, &Receiver::On);
  e.Raise();
  EXPECT_EQ(trace, (std::vector<std::string>{"changer", "removed"}))
      << "added: not this raise; removed: still this raise; forgotten: skipped";
  trace.clear();
  e.Remove(&a, "changer");
  e.Raise();
  // The handler added during the last raise is now the only one left.
  EXPECT_EQ(trace, (std::vector<std::string>{"late"}));
}

TEST_F(CoreEventTest, NestedRaisesEachRunTheirOwnSnapshot) {
  Event<int> e;
  e.Add(&trace, "outer", [&e](int depth) {
    trace.push_back("h1:" + std::to_string(depth));
    // The inner raise runs both handlers to the end before the outer one goes on, so h1 counts up
    // to 2 on the way in and h2 counts down on the way out.
    if (depth < 2) e.Raise(depth + 1);
  });
  e.Add(&trace, "second", [](int depth) { trace.push_back("h2:" + std::to_string(depth)); });
  e.Raise(0);
  EXPECT_EQ(trace, (std::vector<std::string>{"h1:0", "h1:1", "h1:2", "h2:2", "h2:1", "h2:0"}));
}

namespace {

struct Interface {
  virtual ~Interface() = default;
  virtual void Poke() = 0;
};

// Component deliberately not the first base: its address differs from the object's.
class MultiListener : public Interface, public Component {
 public:
  explicit MultiListener(Event<>* e, int* calls) : event_(e), calls_(calls) {}
  void Poke() override {}
  void OnRaise() { ++*calls_; }
  // Subscribes under the address of the whole object, which is not that of its Component part.
  // Nothing here unsubscribes, so the entry goes only if destruction finds it.
  void Awake() override { event_->Add(this, &MultiListener::OnRaise); }

 private:
  Event<>* event_;
  int* calls_;
};

}  // namespace

TEST_F(CoreEventTest, DestroyedComponentIsForgottenWhateverItsBaseLayout) {
  Event<> e;
  int calls = 0;
  {
    auto clock = std::make_shared<ManualClock>();
    Scene scene(clock);
    auto* m = scene.CreateObject("M")->AddComponent<MultiListener>(&e, &calls);
    // Guards the premise: with equal addresses the rest of the test would prove nothing about the
    // base layout.
    ASSERT_NE(static_cast<const void*>(static_cast<Component*>(m)), static_cast<const void*>(m));
    scene.Begin();
    EXPECT_EQ(e.CountFor(m), 1);
    EXPECT_EQ(e.CountFor(static_cast<Interface*>(m)), 1) << "typed lookups use the most-derived address";
    e.Raise();
    EXPECT_EQ(calls, 1);
    scene.Destroy(m->gameObject());
    // Time moves on and a frame runs before the check, so the destruction need not be finished
    // inside Destroy.
    clock->Advance(0.02);
    scene.Frame();
    EXPECT_EQ(e.Count(), 0u);
    e.Raise();
    EXPECT_EQ(calls, 1);
    // Its owner is a plain int that no object's destruction would forget, so only the teardown of
    // the scene can remove it.
    e.Add(&calls, "survivor", [&calls] { calls += 100; });
  }
  EXPECT_FALSE(e.HasSubscribers()) << "the scene's teardown clears every event";
}

TEST_F(CoreEventTest, DestroyedSubtreeIsForgottenInEveryEventAndOthersKeepTheirPlaces) {
  Event<> e, f;
  int inside = 0, outside = 0;
  auto clock = std::make_shared<ManualClock>();
  Scene scene(clock);
  GameObject* root = scene.CreateObject("Root");
  scene.CreateObject("Before")->AddComponent<MultiListener>(&e, &outside);
  root->AddComponent<MultiListener>(&e, &inside);
  GameObject* child = scene.CreateObject("Child", root);
  child->AddComponent<MultiListener>(&e, &inside);
  auto* grandchild = scene.CreateObject("Grandchild", child)->AddComponent<MultiListener>(&f, &inside);
  // Owned through the Component pointer, a different address from the one Awake subscribes under.
  // Both entries have to go with the object.
  e.Add(static_cast<Component*>(grandchild), "keyed", [&inside] { inside += 10; });
  scene.CreateObject("After")->AddComponent<MultiListener>(&e, &outside);
  scene.Begin();
  e.Raise();
  f.Raise();
  // Root and child add 1 each through e; the grandchild adds 1 and its keyed handler 10 through f,
  // which makes 13.
  EXPECT_EQ(inside, 13);
  EXPECT_EQ(outside, 2);

  scene.Destroy(root);
  clock->Advance(0.02);
  scene.Frame();
  // What remains in e are the handlers of Before and After, which add 2 more to outside below.
  EXPECT_EQ(e.Count(), 2u);
  EXPECT_EQ(f.Count(), 0u);
  e.Raise();
  f.Raise();
  EXPECT_EQ(inside, 13) << "nothing of the destroyed subtree runs, keyed handlers included";
  EXPECT_EQ(outside, 4);
}
