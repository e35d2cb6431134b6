/*
 * Exercises the static event bus: subscribing, raising and removing handlers, with the order of
 * calls written to a log. The events are shared by the whole process, so the fixture empties those
 * it uses after each test. The cases settle what a change of the list during a raise does, how
 * duplicates are treated, and that destroying a component ends its subscription. The last test
 * compares the number of distinct events with the bus's own count.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/EventMaster.h"
#include "Scenes/GameStatics.h"

namespace {

// Writes its id into a log shared with other handlers, so one vector shows both who ran and in
// what order. It does not own the log.
struct Recorder {
  std::vector<int>* log;
  int id;
  void On() { log->push_back(id); }
};

class Bus : public ::testing::Test {
 protected:
  // Handlers in these tests are mostly local objects. A subscription left in a static event would
  // point at a dead object when the next test raises it.
  ~Bus() override {
    EventMaster::money.Clear();
    EventMaster::resetGame_Event.Clear();
    EventMaster::PressedSlot.Clear();
  }
  std::vector<int> log;
};

TEST_F(Bus, RaiseWithoutSubscribersDoesNothing) {
  EXPECT_FALSE(EventMaster::money.HasSubscribers());
  EventMaster::money.Raise();
  EventMaster::PressedSlot.Raise(nullptr);
  EXPECT_TRUE(log.empty());
}

// The list is a, b, a and a raise logs 1, 2, 1. Removing a takes the last entry and leaves a, b,
// hence 1, 2; taking the first would have given 2, 1.
TEST_F(Bus, DuplicatesRunTwiceAndRemoveTakesTheLatest) {
  Recorder a{&log, 1}, b{&log, 2};
  EventMaster::money.Add(&a, &Recorder::On);
  EventMaster::money.Add(&b, &Recorder::On);
  EventMaster::money.Add(&a, &Recorder::On);
  EventMaster::money.Raise();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 1}));
  log.clear();
  EventMaster::money.Remove(&a, &Recorder::On);
  EventMaster::money.Raise();
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  // Removing a pair that is not subscribed leaves the list as it is.
  Recorder c{&log, 3};
  EventMaster::money.Remove(&c, &Recorder::On);
  EXPECT_EQ(EventMaster::money.Count(), 2u);
}

TEST_F(Bus, AScreenShownAndHiddenManyTimesHasOneSubscription) {
  Recorder screen{&log, 7};
  for (int i = 0; i < 5; ++i) {
    EventMaster::money.Add(&screen, &Recorder::On);
    EXPECT_EQ(EventMaster::money.CountFor(&screen), 1);
    EventMaster::money.Remove(&screen, &Recorder::On);
    EXPECT_EQ(EventMaster::money.CountFor(&screen), 0);
  }
}

// A raise runs over the list as it stood at the start. The first logs 10, 20, 40, while the
// remover leaves and late joins at the end; the second therefore logs 20, 40, 30.
TEST_F(Bus, ARaiseWorksOnTheListAsItBegan) {
  struct SelfRemover {
    std::vector<int>* log;
    void On() {
      log->push_back(10);
      EventMaster::money.Remove(this, &SelfRemover::On);
    }
  } remover{&log};
  struct Adder {
    std::vector<int>* log;
    Recorder* late;
    void On() {
      log->push_back(20);
      EventMaster::money.Add(late, &Recorder::On);
    }
  };
  Recorder late{&log, 30}, tail{&log, 40};
  Adder adder{&log, &late};
  EventMaster::money.Add(&remover, &SelfRemover::On);
  EventMaster::money.Add(&adder, &Adder::On);
  EventMaster::money.Add(&tail, &Recorder::On);
  EventMaster::money.Raise();
  // The handler that removed itself did not stop the others; the one added meanwhile waits.
  EXPECT_EQ(log, (std::vector<int>{10, 20, 40}));
  log.clear();
  EventMaster::money.Raise();
  EXPECT_EQ(log, (std::vector<int>{20, 40, 30}));
}

TEST_F(Bus, PressedSlotCarriesTheSlot) {
  struct Catcher {
    Slot* got = nullptr;
    void On(Slot* s) { got = s; }
  } catcher;
  EventMaster::PressedSlot.Add(&catcher, &Catcher::On);
  // Only the address matters: the pointer is passed through and compared, never dereferenced as a
  // Slot.
  Slot* someSlot = reinterpret_cast<Slot*>(&catcher);
  EventMaster::PressedSlot.Raise(someSlot);
  EXPECT_EQ(catcher.got, someSlot);
}

TEST_F(Bus, ADestroyedComponentIsNeverCalled) {
  struct Listener : Engine::Component {
    int calls = 0;
    void On() { ++calls; }
  };
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Scene scene(clock);
  auto* l = scene.CreateObject("l")->AddComponent<Listener>();
  scene.Begin();
  EventMaster::resetGame_Event.Add(l, &Listener::On);
  EventMaster::resetGame_Event.Raise();
  EXPECT_EQ(l->calls, 1);
  scene.Destroy(l->gameObject());
  // The subscription is checked after a frame has run on the destroyed object. From here on l must
  // not be used; the raise below would reach the dead component if its entry had stayed.
  scene.Frame();
  EXPECT_FALSE(EventMaster::resetGame_Event.HasSubscribers());
  EventMaster::resetGame_Event.Raise();
}

// Collecting addresses in a set makes an event that is listed twice, or is an alias of another,
// lower the size. A new event has to be added both to this list and to eventCount.
TEST(EventMasterList, ThirtySevenDistinctEvents) {
  const std::set<const void*> events = {
      &EventMaster::PressedSlot, &EventMaster::moneySpeed_event, &EventMaster::money, &EventMaster::timerMain_Event,
      &EventMaster::reactorAction_Event, &EventMaster::CaughtAntimatter_Event, &EventMaster::quantsRestChange_Event,
      &EventMaster::changeTranslate_Event, &EventMaster::changeRewardStatus_Event,
      &EventMaster::changeNumberFormat_Event, &EventMaster::knowChange_Event, &EventMaster::knowledgeSpeed_Change_Event,
      &EventMaster::prestigeChange_Event, &EventMaster::antimeterChange_Event, &EventMaster::openNewLocation_Event,
      &EventMaster::getMedal_Event, &EventMaster::resetGame_Event, &EventMaster::techoValueCh_Event,
      &EventMaster::techoSpeedCh_Event, &EventMaster::upOptionChange, &EventMaster::resetCompLine_Event,
      &EventMaster::cyrcleChange_Event, &EventMaster::handleTranzistors_Event,
      &EventMaster::handleGoldTranzistors_Event, &EventMaster::studyOverLegendary, &EventMaster::ai_Ups_Event,
      &EventMaster::googlePlayAuthentificated_Event, &EventMaster::locationBttn_Event, &EventMaster::cardInc_Event,
      &EventMaster::generatorCardChangeLvl_Event, &EventMaster::moreIngectionOfCollider_Event,
      &EventMaster::applyCard_Event, &EventMaster::mevchange_Event, &EventMaster::neironsInc_Event,
      &EventMaster::tecnoCardAchive_Event, &EventMaster::maxAtom_Event, &EventMaster::achiveStar_Event};
  EXPECT_EQ(events.size(), static_cast<size_t>(EventMaster::eventCount));
}

}  // namespace
