// The event schedule: which event an answer names, its status and its countdown, across the clock.
#include <gtest/gtest.h>

#include <climits>

#include "EventSchedule.h"
#include "ServerTestSupport.h"

using namespace ServerTest;
using NucleonServer::EventSchedule;

namespace {

struct ScheduleCase {
  long long offset;  // seconds after the origin
  int id;
  const char* status;
  int seconds;
};

// Events of 100 s with gaps of 50 s.
const ScheduleCase kCases[] = {
    {-10, 1, "PENDING", 110},  // before the first event: its start + the event's length
    {0, 1, "ACTIVE", 100},     {99, 1, "ACTIVE", 1},
    {100, 2, "PENDING", 150},  // the gap names the next event
    {149, 2, "PENDING", 101},  {150, 2, "ACTIVE", 100},
    {249, 2, "ACTIVE", 1},     {250, 3, "PENDING", 150},
    {150 * 1000 + 20, 1001, "ACTIVE", 80},
};

TEST(ServerSchedule, EventAndSecondsAnswersFollowTheClock) {
  ServerProcess server({"--active-seconds", "100", "--pending-seconds", "50", "--start-time",
                        std::to_string(kOrigin)});
  REQUIRE_SERVER(server);
  Api api{server};
  for (const ScheduleCase& c : kCases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset));
    api.SetClock(kOrigin + c.offset);
    const Json a = api.GetJson("/api/v1/event");
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(Keys(a), (std::vector<std::string>{"success", "message", "data"}));
    EXPECT_EQ(a["success"], true);
    EXPECT_EQ(a["message"], "");
    const Json& d = a["data"];
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"id", "type", "status", "startTime", "endTime",
                                                 "secondsUntilEventCompletion"}));
    EXPECT_EQ(d["id"], c.id);
    EXPECT_EQ(d["type"], "GUN");
    EXPECT_EQ(d["status"], c.status);
    EXPECT_EQ(d["secondsUntilEventCompletion"], c.seconds);
    EXPECT_EQ(d["startTime"], NucleonServer::IsoUtc(kOrigin + (c.id - 1) * 150LL));
    EXPECT_EQ(d["endTime"], NucleonServer::IsoUtc(kOrigin + (c.id - 1) * 150LL + 100));

    const Json s = api.GetJson("/api/v1/seconds-until-event-completion");
    EXPECT_EQ(s["success"], true);
    EXPECT_EQ(s["data"], c.seconds);
  }
  // The clock can be read back and advanced.
  api.SetClock(kOrigin + 10);
  EXPECT_EQ(api.Post("/test/clock?advance=95").status, 200);
  EXPECT_EQ(api.GetJson("/test/clock")["now"], kOrigin + 105);
  EXPECT_EQ(api.GetJson("/api/v1/event")["data"]["status"], "PENDING");
}

TEST(ServerSchedule, IsoTimesAreUtc) {
  EXPECT_EQ(NucleonServer::IsoUtc(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(NucleonServer::IsoUtc(1700000000), "2023-11-14T22:13:20Z");
}

TEST(ServerSchedule, LongCountdownsClampToThirtyTwoBits) {
  // An event longer than 2^31 s: the countdown is computed in 64 bits and clamped.
  const EventSchedule schedule(0, 10000000000LL, 10);
  const auto active = schedule.At(5);
  EXPECT_TRUE(active.active);
  EXPECT_EQ(active.secondsUntilCompletion, INT_MAX);
  const auto before = schedule.At(-100);
  EXPECT_FALSE(before.active);
  EXPECT_EQ(before.id, 1);
  EXPECT_EQ(before.secondsUntilCompletion, INT_MAX);
  // The default schedule: five days on, one day off.
  const EventSchedule standard(1000, 432000, 86400);
  EXPECT_EQ(standard.At(1000 + 432000 + 86400 - 1).secondsUntilCompletion, 1 + 432000);
  EXPECT_EQ(standard.At(1000 + 432000 + 86400 - 1).id, 2);
}

}  // namespace
