// A finished event's result: its medal and prizes by place, reading the server's answer, and
// the results history in the save record.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Json/Json.h"
#include "OnlineControl/LastEventHistory.h"

namespace {

// Each row goes through both ways of making a result, the constructor and FromJson, and both must
// give the same medal and prizes. The percent is place * 100 / players, so 3 of 1000 is 0.3.
// Places 1 to 5 get medals 0 to 4 whatever the percent: 5 of 5 is 100 % and still medal 4, while 6
// of 6 falls to medal 12.
TEST(LastEvent, ThePlaceGivesTheMedalAndThePrizes) {
  constexpr int none = LastEvent::noMedal;
  // From place 6 on the percent picks the medal, and an upper bound belongs to the better one.
  // With 1000 players, place 50 (5.0 %) is medal 5 and place 51 (5.1 %) medal 6; places 100 and
  // 101 split 6 from 7, and 200 and 201 split 7 from 8.
  struct Case {
    int rank, users;
    float percent;
    int medal, quants, points;
  } const cases[] = {
      {1, 10, 10.0f, 0, 250, 220},    {3, 1000, 0.3f, 2, 150, 150},  {5, 5, 100.0f, 4, 75, 100},
      {1, 1000, 0.1f, 0, 250, 220},   {5, 1000, 0.5f, 4, 75, 100},   {6, 1000, 0.6f, 5, 50, 50},
      {6, 6, 100.0f, 12, 2, 2},       {50, 1000, 5.0f, 5, 50, 50},   {51, 1000, 5.1f, 6, 50, 35},
      {100, 1000, 10.0f, 6, 50, 35},  {101, 1000, 10.1f, 7, 40, 24}, {200, 1000, 20.0f, 7, 40, 24},
      {201, 1000, 20.1f, 8, 30, 15},  {900, 1000, 90.0f, 11, 5, 4},
      // The first five places need no share of the players.
      {1, 0, 0.0f, 0, 250, 220},
      // Beyond the rating, no players, or no place at all: no medal and nothing to pay.
      {7, 6, 700.0f / 6.0f, none, 0, 0}, {8, 0, 0.0f, none, 0, 0},
      {0, 10, 0.0f, none, 0, 0},         {-1, 10, -10.0f, none, 0, 0},
      {0, 1000, 0.0f, none, 0, 0},       {-1, 1000, -0.1f, none, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rank) + " of " + std::to_string(c.users));
    // Score and event number are the same for every row, so only place and player count can change
    // the outcome.
    const LastEvent e(c.rank, 12.5, c.users, 17);
    // With zero players there is no share to compute; the 0.0f in those rows is a filler and is
    // not compared.
    if (c.users > 0) {
      EXPECT_FLOAT_EQ(e.lastEvent_percent, c.percent);
    }
    EXPECT_EQ(e.lastEvent_MedalNum, c.medal);
    EXPECT_EQ(e.lastEvent_QuantPrize, c.quants);
    EXPECT_EQ(e.lastEvent_PointPrize, c.points);
    EXPECT_EQ(e.lastEvent_eventNUm, 17);
    EXPECT_EQ(e.lastEvent_rank, c.rank);
    EXPECT_EQ(e.lastEvent_allUsers, c.users);
    // The server's answer of the same place is a result exactly when it earns a medal.
    const std::string json = "{\"success\":true,\"data\":[{\"rating\":" + std::to_string(c.rank) +
                             ",\"score\":12.5,\"usersCount\":" + std::to_string(c.users) + "}]}";
    const std::optional<LastEvent> read = LastEvent::FromJson(json, 17);
    // Place 1 with zero players still reads as a result, but place 8 with zero players does not.
    ASSERT_EQ(read.has_value(), c.medal != none);
    if (read) {
      EXPECT_EQ(read->lastEvent_MedalNum, c.medal);
      EXPECT_EQ(read->lastEvent_QuantPrize, c.quants);
      EXPECT_EQ(read->lastEvent_PointPrize, c.points);
    }
  }
}

// An unusable answer must come back as an empty optional, not as an exception or a result with
// default values. The "success" key is not required: rows without it are still read.
TEST(LastEvent, OnlyARowWithAPlaceOfOneOrMoreIsAResult) {
  struct Case {
    const char* what;
    const char* json;
    // 4294967299 is 2^32 + 3, so cutting it to 32 bits would turn it into a believable place 3; it
    // has to be rejected instead.
    bool result;
  } const cases[] = {
      {"a row", R"({"success":true,"data":[{"rating":3,"score":7.5,"usersCount":1000}]})", true},
      {"the first of two rows", R"({"data":[{"rating":4,"score":1,"usersCount":9},{"rating":1,"score":2,"usersCount":9}]})",
       true},
      {"an empty list", R"({"success":true,"data":[]})", false},
      {"no data", R"({"success":true})", false},
      {"data not a list", R"({"data":{"rating":3,"score":1,"usersCount":9}})", false},
      {"a row that is no object", R"({"data":[3]})", false},
      {"place 0", R"({"data":[{"rating":0,"score":7.5,"usersCount":1000}]})", false},
      {"place -1", R"({"data":[{"rating":-1,"score":7.5,"usersCount":1000}]})", false},
      {"no place", R"({"data":[{"score":7.5,"usersCount":1000}]})", false},
      {"a place of another type", R"({"data":[{"rating":"3","score":7.5,"usersCount":1000}]})", false},
      {"a place beyond 32 bits", R"({"data":[{"rating":4294967299,"score":7.5,"usersCount":1000}]})", false},
      {"negative players", R"({"data":[{"rating":3,"score":7.5,"usersCount":-4}]})", false},
      {"not JSON", "Internal error", false},
      {"a JSON list", "[1]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<LastEvent> e = LastEvent::FromJson(c.json, 16);
    ASSERT_EQ(e.has_value(), c.result);
    if (e) {
      EXPECT_EQ(e->lastEvent_eventNUm, 16);
    }
  }
  // The loop checks only the event number, which comes from the caller and not from the JSON; here
  // the fields taken from the row are checked too.
  const std::optional<LastEvent> e =
      LastEvent::FromJson(R"({"data":[{"rating":3,"score":7.5,"usersCount":1000}]})", 16);
  EXPECT_EQ(e->lastEvent_rank, 3);
  EXPECT_DOUBLE_EQ(e->lastEvent_score, 7.5);
  EXPECT_EQ(e->lastEvent_allUsers, 1000);
  EXPECT_EQ(e->lastEvent_MedalNum, 2);
}

TEST(LastEventHistory, ResultsKeepTheirOrderAndEveryKeyAndAnEventEntersOnce) {
  LastEventHistory h = LastEventHistory::Load("");
  EXPECT_TRUE(h.events.empty());
  EXPECT_TRUE(h.AddEvent(LastEvent(3, 10.0, 1000, 16)));
  EXPECT_TRUE(h.AddEvent(LastEvent(60, 2.0, 100, 17)));
  // The refused event leaves the list untouched, so the size below stays 2.
  EXPECT_FALSE(h.AddEvent(LastEvent(3, 10.0, 1000, 16)));
  ASSERT_EQ(h.events.size(), 2u);

  // ordered_json keeps the keys as written; the default json type sorts them by name, which would
  // hide a changed order.
  const Engine::Json::ordered_json j = Engine::Json::ordered_json::parse(h.ToJson());
  ASSERT_TRUE(j.contains("events"));
  ASSERT_EQ(j["events"].size(), 2u);
  const char* keys[] = {"lastEvent_rank",     "lastEvent_score",    "lastEvent_percent",    "lastEvent_allUsers",
                        "lastEvent_eventNUm", "lastEvent_MedalNum", "lastEvent_QuantPrize", "lastEvent_PointPrize"};
  for (const auto& e : j["events"]) {
    int i = 0;
    for (auto it = e.begin(); it != e.end(); ++it, ++i) EXPECT_EQ(it.key(), keys[i]);
    // Catches a missing key at the end, which the loop alone would pass over.
    EXPECT_EQ(i, 8);
  }
  EXPECT_EQ(j["events"][0]["lastEvent_eventNUm"], 16);
  EXPECT_EQ(j["events"][1]["lastEvent_eventNUm"], 17);

  // A full round trip: the medal and the fractional percent must survive being written as text and
  // read back.
  const LastEventHistory back = LastEventHistory::Load(h.ToJson());
  ASSERT_EQ(back.events.size(), 2u);
  EXPECT_EQ(back.events[1].lastEvent_MedalNum, h.events[1].lastEvent_MedalNum);
  EXPECT_FLOAT_EQ(back.events[0].lastEvent_percent, 0.3f);
}

TEST(LastEventHistory, AnUnreadableOrDoubledSavedHistoryLoadsSoundly) {
  EXPECT_TRUE(LastEventHistory::Load("not json").events.empty());
  // Valid JSON whose root is a list, not an object, also gives an empty history.
  EXPECT_TRUE(LastEventHistory::Load("[]").events.empty());
  // Event 4 appears twice with different places. The first entry wins, so place 2 stays, place 9
  // is dropped and event 5 moves up to index 1. Entries that lack the other keys still load.
  const LastEventHistory doubled = LastEventHistory::Load(
      R"({"events":[{"lastEvent_eventNUm":4,"lastEvent_rank":2},{"lastEvent_eventNUm":4,"lastEvent_rank":9},)"
      R"({"lastEvent_eventNUm":5,"lastEvent_rank":1}]})");
  ASSERT_EQ(doubled.events.size(), 2u);
  EXPECT_EQ(doubled.events[0].lastEvent_rank, 2);
  EXPECT_EQ(doubled.events[1].lastEvent_eventNUm, 5);
}

}  // namespace
