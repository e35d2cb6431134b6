// The test controls' fault injection: each kind on its endpoint, counts, clearing.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "ServerTestSupport.h"

using namespace ServerTest;

namespace {

// Each test gets a server process of its own, so a fault left armed by one test cannot reach
// another. The server is declared before the Api because the Api keeps a reference to it. The
// score of 4 uploaded here is the value later tests read back to show that nothing has changed.
class ServerFaults : public ::testing::Test {
 protected:
  ServerProcess server{{"--start-time", std::to_string(kOrigin)}};
  Api api{server};
  const std::string me = Guid(1);
  void SetUp() override {
    REQUIRE_SERVER(server);
    // Ten seconds past the start time handed to the server, which puts the clock inside the first
    // event.
    api.SetClock(kOrigin + 10);
    ASSERT_EQ(api.Register(me, "Player 1"), 1);
    ASSERT_EQ(api.SetScore(me, "4"), 200);
  }
};

// A fault is armed with a count of 1 and the same request is sent twice: the first answer must be
// the faulted one, the second a plain 200. Because each case uses up its own fault, the event
// endpoint can stand in the table twice.
TEST_F(ServerFaults, EachKindShowsOnceThenTheEndpointAnswersAgain) {
  struct Case {
    const char* endpoint;
    const char* kind;
    std::string method, path;
    long status;       // of the faulted answer; 0: no answer at all
    bool json;         // the faulted body is JSON
    bool success;      // its success, when JSON
  };
  const std::string p = "/api/v1/" + me;
  const Case cases[] = {
      {"event", "drop", "GET", "/api/v1/event", 0, false, false},
      {"seconds", "http500", "GET", "/api/v1/seconds-until-event-completion", 500, true, false},
      {"participate", "notjson", "GET", p + "/participate?prev=False", 200, false, false},
      {"create", "successfalse", "POST", "/api/v1/create", 200, true, false},
      {"set-score", "status203", "POST", p + "/set-score?value=4", 203, true, false},
      {"event", "status203", "GET", "/api/v1/event", 203, true, true},  // an answer all the same
      {"previous", "http500", "GET", p + "/top?top=0&bottom=0&prev=true", 500, true, false},
      {"top-around", "drop", "GET", p + "/top?top=29&bottom=10", 0, false, false},
      {"top-range", "notjson", "GET", "/api/v1/top?from=1&to=10", 200, false, false},
      {"score", "http500", "GET", p + "/score", 500, true, false},
      {"rating", "status203", "GET", p + "/rating", 203, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.endpoint) + " " + c.kind);
    // The create request alone needs a body; set-score carries its value in the query. The body
    // repeats the player registered in SetUp, so the second call also shows that creating a known
    // player again answers 200.
    const std::string body =
        c.method == "POST" && c.path == "/api/v1/create" ? Json{{"guid", me}, {"name", "Player 1"}}.dump() : "";
    server.Fault(c.endpoint, c.kind, 1);
    const auto faulted = server.Call(c.method, c.path, body);
    EXPECT_EQ(faulted.status, c.status);
    // Parse does not throw, so an empty body after a drop and a broken body both end up as
    // something other than an object. A bare number is not an object either, which is what the
    // json column really separates.
    const Json j = Parse(faulted.body);
    EXPECT_EQ(j.is_object(), c.json) << faulted.body;
    if (c.json && j.is_object()) {
      EXPECT_EQ(j["success"], c.success);
    }
    const auto again = server.Call(c.method, c.path, body);
    EXPECT_EQ(again.status, 200);
  }
}

// The two uploads use different values, 99 and 98, so if one got through, the final score would
// tell which. The score must still be the 4 from SetUp.
TEST_F(ServerFaults, RefusalsAndUnknownPlayerFaultsChangeNothing) {
  server.Fault("set-score", "successfalse", 1);
  EXPECT_EQ(Parse(api.Post("/api/v1/" + me + "/set-score?value=99").body)["success"], false);
  server.Fault("set-score", "status203", 1);
  EXPECT_EQ(api.SetScore(me, "98"), 203);
  EXPECT_EQ(api.Get("/api/v1/" + me + "/score").body, "4");
}

TEST_F(ServerFaults, LoneObjectSendsOneRowWhereAListBelongs) {
  api.Post("/test/players?count=2");  // scores 2 and 1: the player stays first
  server.Fault("top-range", "loneobject", 1);
  const Json lone = api.ByPlace(1, 3);
  // A hard stop, because the next lines index data by key and the JSON library throws when that is
  // done to an array.
  ASSERT_TRUE(lone["data"].is_object());
  EXPECT_EQ(lone["data"]["user"]["id"], 1);
  EXPECT_EQ(lone["data"]["rating"], 1);
  EXPECT_EQ(lone["data"]["usersCount"], 3);
  // The count of 1 is spent, so the same request brings a list again.
  EXPECT_TRUE(api.ByPlace(1, 3)["data"].is_array());
  server.Fault("top-around", "loneobject", 1);
  EXPECT_TRUE(api.Around(me, 29, 10)["data"].is_object());
}

TEST_F(ServerFaults, DelayHoldsTheAnswerBack) {
  // The fault is armed by a direct request because the delay in seconds is passed as a parameter
  // of its own.
  ASSERT_EQ(api.Post("/test/fault?endpoint=event&kind=delay&count=1&delay=1").status, 200);
  const auto start = std::chrono::steady_clock::now();
  const auto r = api.Get("/api/v1/event");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(Parse(r.body)["success"], true);
  // The lower bound sits a little under the one second asked for, to allow for timer differences;
  // the upper one is wide, so a slow machine does not fail the test.
  EXPECT_GE(seconds, 0.9);
  EXPECT_LT(seconds, 5.0);
}

// Three ways for a fault to end are covered: its count runs out, ClearFaults is called, or the
// kind "none" is set on the same endpoint.
TEST_F(ServerFaults, CountsAllAndClearing) {
  server.Fault("event", "http500", 2);
  EXPECT_EQ(api.Get("/api/v1/event").status, 500);
  EXPECT_EQ(api.Get("/api/v1/event").status, 500);
  EXPECT_EQ(api.Get("/api/v1/event").status, 200);

  server.Fault("all", "http500");  // no count: until cleared
  // Three calls in a row show that a fault without a count is not used up, and the rating call
  // after them that "all" reaches another endpoint.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(api.Get("/api/v1/seconds-until-event-completion").status, 500);
  EXPECT_EQ(api.Get("/api/v1/" + me + "/rating").status, 500);
  server.ClearFaults();
  EXPECT_EQ(api.Get("/api/v1/seconds-until-event-completion").status, 200);

  server.Fault("score", "notjson");
  server.Fault("score", "none");
  EXPECT_EQ(api.Get("/api/v1/" + me + "/score").body, "4");

  EXPECT_EQ(api.Post("/test/fault?endpoint=event&kind=explode").status, 400);
  EXPECT_EQ(api.Post("/test/fault?endpoint=everything&kind=drop").status, 400);
  // The two refused requests must not have armed anything, so the event endpoint still answers
  // normally.
  EXPECT_EQ(api.Get("/api/v1/event").status, 200);
}

}  // namespace

namespace {

TEST_F(ServerFaults, ADroppedRequestIsLoggedWithoutAStatus) {
  server.Fault("top-around", "drop", 1);
  EXPECT_EQ(api.Around(me, 29, 10).is_discarded(), true);
  // The log is read after the server has been stopped, so the count is not taken while lines may
  // still be added.
  server.Stop();
  std::ifstream in(server.dir() / "server.log");
  int dropped = 0;
  for (std::string line; std::getline(in, line);) {
    const Json j = Parse(line);
    // Lines that are not JSON objects are passed over; the one for the dropped request must carry
    // status 0.
    if (j.is_object() && j["route"] == "top-around") {
      EXPECT_EQ(j["status"], 0);
      ++dropped;
    }
  }
  EXPECT_EQ(dropped, 1);
}

TEST_F(ServerFaults, StoppingCutsAHeldAnswerShort) {
  // The hold of 60 s is far above the 3 s bound below, so a server that waited it out would
  // clearly fail.
  ASSERT_EQ(api.Post("/test/fault?endpoint=event&kind=delay&delay=60").status, 200);
  // Declared before the thread, which writes to it by reference.
  ServerProcess::Reply held;
  std::thread client([&] { held = api.Get("/api/v1/event"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the request is being held
  const auto start = std::chrono::steady_clock::now();
  server.Stop();
  // The join comes before held is read: it ends the other thread's write, and the measured time
  // then covers both the stop and the client's return.
  client.join();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
  EXPECT_EQ(held.status, 0);
}

}  // namespace
