/*
 * Runs the hub's once-a-second tick in stepped time and checks what a tick pays, saves and
 * announces, and when the review prompt opens. A test sets rates or counters on a scene first,
 * calls Begin, then moves time on with Step or Ticks and reads the totals back. Listeners go onto
 * the shared events of EventMaster, which are not part of a scene, so the tests that add one also
 * take it off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "HubScene.h"

namespace {

class Tick : public ::testing::Test {
 protected:
  // Both rates are powers of two, so repeated float sums stay exact and EXPECT_EQ can compare them
  // without a tolerance.
  Tick() {
    s.mn->StartBlock();
    s.mn->antimatterSpeed = 0.5f;
    s.mn->knowledgeSpeed = 2.0f;
  }
  HubScene s;
};

TEST_F(Tick, FirstIncomeComesOneRealSecondAfterStart) {
  s.Begin();
  EXPECT_EQ(s.mn->antimatterScore, 0.0f);
  s.Step(0.75);
  EXPECT_EQ(s.mn->antimatterScore, 0.0f);
  EXPECT_EQ(s.mn->timeInGame_Achive, 0);
  s.Step(0.25);
  EXPECT_EQ(s.mn->antimatterScore, 0.5f);
  EXPECT_EQ(s.mn->knowledge, 2.0f);
  EXPECT_EQ(s.mn->timeInGame_Achive, 1);
  s.Ticks(3);
  EXPECT_EQ(s.mn->antimatterScore, 2.0f);
  EXPECT_EQ(s.mn->timeInGame_Achive, 4);
  EXPECT_EQ(MnPr::timeForCircle, 1);
}

TEST_F(Tick, TheRewardBoostMultipliesAntimatterNotKnowledge) {
  s.mn->antimaterProfit_rwrdBonus = 2;
  s.Begin();
  s.Ticks(2);
  // 2 ticks x 0.5 x boost 2 = 2, while knowledge stays at 2 ticks x 2 = 4.
  EXPECT_EQ(s.mn->antimatterScore, 2.0f);
  EXPECT_EQ(s.mn->knowledge, 4.0f);
}

TEST_F(Tick, SavesOnEveryThirtiethTick) {
  s.Begin();
  s.Ticks(29);
  EXPECT_EQ(s.save->saves, 0);
  s.Ticks(1);
  EXPECT_EQ(s.save->saves, 1);
  s.Ticks(29);
  EXPECT_EQ(s.save->saves, 1);
  s.Ticks(1);
  EXPECT_EQ(s.save->saves, 2);
}

TEST_F(Tick, KeepsPayingWhileGameTimeIsStopped) {
  Engine::Time::timeScale = 0.0f;
  s.Begin();
  s.Ticks(5);
  EXPECT_EQ(s.mn->antimatterScore, 2.5f);
  EXPECT_EQ(s.mn->timeInGame_Achive, 5);
}

TEST_F(Tick, StopsWhileTheApplicationIsPaused) {
  s.Begin();
  s.Ticks(2);
  s.scene->SendApplicationPause(true);
  s.Ticks(10);
  s.scene->SendApplicationPause(false);
  EXPECT_EQ(s.mn->timeInGame_Achive, 2);
  s.Ticks(1);
  EXPECT_EQ(s.mn->timeInGame_Achive, 3);
}

TEST_F(Tick, EndsForGoodOnceItsObjectIsInactive) {
  s.Begin();
  s.Ticks(2);
  s.mnObject->SetActive(false);
  s.Ticks(3);
  // Unlike a pause, switching the object back on does not bring the tick back, so the count stays
  // at the 2 from before.
  s.mnObject->SetActive(true);
  s.Ticks(3);
  EXPECT_EQ(s.mn->timeInGame_Achive, 2);
}

TEST_F(Tick, KnowledgeRateIsReadBeforeAntimatterIsPaid) {
  // A listener of the antimatter change doubles the knowledge rate; this tick still pays the
  // rate it started with.
  struct Doubler {
    MnPr* mn;
    void On() { mn->knowledgeSpeed *= 2; }
  } d{s.mn};
  EventMaster::antimeterChange_Event.Add(&d, &Doubler::On);
  s.Begin();
  s.Ticks(1);
  // Tick 1 pays 2 and leaves the rate at 4; tick 2 pays 4, so the total is 6.
  EXPECT_EQ(s.mn->knowledge, 2.0f);
  s.Ticks(1);
  EXPECT_EQ(s.mn->knowledge, 2.0f + 4.0f);
  EventMaster::antimeterChange_Event.Remove(&d, &Doubler::On);
}

TEST_F(Tick, TimerEventComesAfterIncomeAndSave) {
  struct Probe {
    HubScene* s;
    std::vector<float> antimatter;
    std::vector<int> saves;
    void On() {
      antimatter.push_back(s->mn->antimatterScore);
      saves.push_back(s->save->saves);
    }
  } p{&s, {}, {}};
  EventMaster::timerMain_Event.Add(&p, &Probe::On);
  s.Begin();
  s.Ticks(30);
  ASSERT_EQ(p.antimatter.size(), 30u);
  EXPECT_EQ(p.antimatter.front(), 0.5f);
  // Index 28 is tick 29 and index 29 is tick 30, the first that saves; seeing 1 there means the
  // save had run before the event was raised.
  EXPECT_EQ(p.saves[28], 0);
  EXPECT_EQ(p.saves[29], 1);
  EventMaster::timerMain_Event.Remove(&p, &Probe::On);
}

TEST_F(Tick, AFailingListenerIsLoggedAndTheTickGoesOn) {
  std::vector<std::string> errors;
  Engine::Debug::SetSink([&](Engine::Debug::Level level, std::string_view line) {
    if (level == Engine::Debug::Level::Error) errors.emplace_back(line);
  });
  struct Thrower {
    int calls = 0;
    void On() {
      ++calls;
      throw std::runtime_error("broken listener");
    }
  } bad;
  EventMaster::timerMain_Event.Add(&bad, &Thrower::On);
  EventMaster::antimeterChange_Event.Add(&bad, &Thrower::On);
  s.Begin();
  s.Ticks(3);
  Engine::Debug::SetSink({});
  EXPECT_EQ(s.mn->timeInGame_Achive, 3);
  EXPECT_EQ(s.mn->antimatterScore, 1.5f);
  EXPECT_EQ(s.mn->knowledge, 6.0f);
  // Two events x 3 ticks: a throw in the antimatter event keeps neither the knowledge payment nor
  // the timer event of that tick from following.
  EXPECT_EQ(bad.calls, 6);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("broken listener"), std::string::npos);
  EventMaster::timerMain_Event.Remove(&bad, &Thrower::On);
  EventMaster::antimeterChange_Event.Remove(&bad, &Thrower::On);
}

// The review prompt: once, from 1800 s in game, never with the key or while blocked.
class ReviewPrompt : public Tick {
 protected:
  // Counts on one tick adding one second to timeInGame_Achive, so the target must not lie behind
  // the current value.
  void RunTo(int seconds) { s.Ticks(seconds - s.mn->timeInGame_Achive); }
  bool Shown() const { return s.panels->gamerewiev->activeSelf(); }
};

TEST_F(ReviewPrompt, OpensOnceAt1800Seconds) {
  s.mn->timeInGame_Achive = 1795;
  s.Begin();
  RunTo(1799);
  EXPECT_FALSE(Shown());
  RunTo(1800);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("gamerewiev"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("gamerewiev"), "gamerewiev");
  EXPECT_TRUE(s.panels->infoPanelOpen);
  s.panels->CloseGameRwvPanel();
  RunTo(1900);
  EXPECT_FALSE(Shown());
}

TEST_F(ReviewPrompt, NeverWithTheKey) {
  Engine::PlayerPrefs::SetString("gamerewiev", "gamerewiev");
  s.mn->timeInGame_Achive = 1799;
  s.Begin();
  RunTo(1805);
  EXPECT_FALSE(Shown());
}

TEST(ReviewPromptBlocked, WaitsWhileBlocked) {
  struct Blocker {
    const char* what;
    std::function<void(HubScene&, bool)> set;
  };
  const Blocker blockers[] = {
      {"mini game", [](HubScene& h, bool on) { h.miniGame->playOn = on; }},
      {"new-element panel", [](HubScene& h, bool on) { h.panels->newAtomInfoPanel->SetActive(on); }},
      {"offline panel", [](HubScene& h, bool on) { h.panels->offlinePanel->SetActive(on); }},
  };
  for (const Blocker& b : blockers) {
    // The prompt opens once, so each blocker needs a new scene; the round only works if that scene
    // starts without the key the last one stored.
    HubScene h;
    h.mn->StartBlock();
    h.mn->timeInGame_Achive = 1799;
    b.set(h, true);
    h.Begin();
    h.Ticks(5);
    EXPECT_FALSE(h.panels->gamerewiev->activeSelf()) << b.what;
    b.set(h, false);
    // The counter is at 1804 by now, so this tick opens the prompt at 1805: the condition is 1800
    // or more, not 1800 exactly.
    h.Ticks(1);
    EXPECT_TRUE(h.panels->gamerewiev->activeSelf()) << b.what;
  }
}

}  // namespace
