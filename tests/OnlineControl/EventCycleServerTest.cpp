// The event cycle against our real game server, its clock moved on by the test: an active
// event's countdown, the resync on focus, the event's end with the prize wait, the next event's
// start countdown and the finished event's result with its prize.
#include <gtest/gtest.h>

#include <string>

#include "EventCycleFixture.h"
#include "ServerProcess.h"

namespace {

using namespace EventCycleTest;

constexpr int kActive = 432000;
constexpr int kPending = 86400;

std::string Args(int v) { return std::to_string(v); }

TEST(EventCycleServer, AnEventRunsEndsAndThePlayersResultComesWithTheNextOne) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  ServerProcess server({"--active-seconds", Args(kActive), "--pending-seconds", Args(kPending)});
  ASSERT_TRUE(server.running());

  // Event 1 runs; the player takes part with a score, among 9 others.
  ASSERT_EQ(server.Call("POST", "/api/v1/create",
                        std::string("{\"guid\":\"") + kPlayerId + "\",\"name\":\"Player 7\"}")
                .status,
            200);
  ASSERT_LT(server.Call("POST", std::string("/api/v1/") + kPlayerId + "/set-score?value=5").status, 300);
  ASSERT_LT(server.Call("POST", "/test/players?count=9").status, 300);

  CycleScene s(server.Url(), {0, 0, "", ""});
  s.Settle();
  ASSERT_EQ(C::mainUrl, server.Url());
  EXPECT_EQ(C::curentEventStatus, "ACTIVE");
  ASSERT_TRUE(C::thisEvent.has_value());
  EXPECT_EQ(C::thisEvent->data.id, 1);
  EXPECT_GT(C::curentTimeToEnd, kActive - 30);
  EXPECT_LE(C::curentTimeToEnd, kActive);
  EXPECT_TRUE(s.manager->eventWork);
  // The previous event (none) knows no player: dealt with.
  EXPECT_EQ(C::eventNumber, 1);

  // The game is away while the server's clock runs: focus back, the resync pays the time away.
  server.Advance(kActive - 20);
  s.scene->SendApplicationFocus(false);
  s.scene->SendApplicationFocus(true);
  s.Settle();
  EXPECT_GE(C::curentTimeToEnd, 15);
  EXPECT_LE(C::curentTimeToEnd, 20);
  EXPECT_EQ(s.prestige->offlineBonusCalls, 1);

  // The event ends: the game follows its countdown, the server its clock.
  server.Advance(25);
  s.TicksSettled(C::curentTimeToEnd);
  EXPECT_EQ(C::curentEventStatus, "PENDING");
  EXPECT_TRUE(s.endPanel->activeSelf());
  for (int i = 0; i < 300; ++i) s.Step(1.0);
  s.Settle();
  s.Wait(1.0);
  EXPECT_FALSE(s.endPanel->activeSelf());

  // Event 2 is named, pending; event 1's result is the player's.
  ASSERT_EQ(C::thisEvent->data.id, 2);
  EXPECT_EQ(C::curentEventStatus, "PENDING");
  EXPECT_GT(C::curentTimeToStart, kPending - 400);
  EXPECT_LE(C::curentTimeToStart, kPending);
  ASSERT_EQ(C::history_online.events.size(), 1u);
  const LastEvent& r = C::history_online.events[0];
  EXPECT_EQ(r.lastEvent_eventNUm, 1);
  EXPECT_GE(r.lastEvent_rank, 1);
  EXPECT_EQ(r.lastEvent_allUsers, 10);
  EXPECT_DOUBLE_EQ(r.lastEvent_score, 5.0);
  EXPECT_TRUE(s.prizePanel->activeSelf());
  // Until the prize is taken event 1 stays to be dealt with, but event 2 is already the played one.
  EXPECT_EQ(C::eventNumber, 1);
  EXPECT_EQ(C::playedEventNumber, 2);
}

TEST(EventCycleServer, ABrokenServerIsRetriedUntilItAnswersAndThenFollowed) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  ServerProcess server({"--active-seconds", Args(kActive), "--pending-seconds", Args(kPending)});
  ASSERT_TRUE(server.running());
  server.Fault("event", "notjson");
  CycleScene s(server.Url(), {0, 0, "", ""});
  s.Settle();
  EXPECT_TRUE(C::mainUrl.empty());
  server.Fault("event", "http500");
  s.Wait(60.0);
  EXPECT_TRUE(C::mainUrl.empty());
  server.ClearFaults();
  s.Wait(60.0);
  EXPECT_EQ(C::mainUrl, server.Url());
  EXPECT_EQ(C::curentEventStatus, "ACTIVE");

  // A resync that fails changes nothing; the next one, 60 steps on, sets the countdown.
  server.Fault("seconds", "drop");
  const int before = C::curentTimeToEnd;
  s.TicksSettled(60);
  EXPECT_EQ(C::curentTimeToEnd, before - 60);
  server.ClearFaults();
  server.Advance(1000);
  s.TicksSettled(60);
  EXPECT_LE(C::curentTimeToEnd, before - 1000);
  EXPECT_GE(C::curentTimeToEnd, before - 1200);
}

}  // namespace
