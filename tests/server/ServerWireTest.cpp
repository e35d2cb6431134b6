// The server's answers read by the game's own record reader, and the scores as the game
// writes them into the upload: the two peers agree on the wire.
#include <gtest/gtest.h>

#include "OnlineControl/ServerRecords.h"
#include "ServerTestSupport.h"

using namespace ServerTest;

namespace {

TEST(ServerWire, TheGameReadsEveryAnswer) {
  ServerProcess server({"--start-time", std::to_string(kOrigin)});
  REQUIRE_SERVER(server);
  Api api{server};
  api.SetClock(kOrigin + 100);
  const std::string me = Guid(1);

  CreateRequest create;
  create.guid = me;
  create.name = "Player 77";
  const auto reg = ServerWire::ReadAnswer<ServerResponse>(
      api.Post("/api/v1/create", ServerWire::WriteCreateRequest(create)).body);
  ASSERT_TRUE(reg.has_value());
  EXPECT_TRUE(reg->success);
  EXPECT_EQ(reg->data, 1);

  const auto event = ServerWire::ReadAnswer<ApiResponse>(api.Get("/api/v1/event").body);
  ASSERT_TRUE(event.has_value());
  EXPECT_TRUE(event->success);
  EXPECT_EQ(event->data.id, 1);
  EXPECT_EQ(event->data.type, "GUN");
  EXPECT_EQ(event->data.status, "ACTIVE");
  EXPECT_EQ(event->data.secondsUntilEventCompletion, 432000 - 100);

  const auto seconds =
      ServerWire::ReadAnswer<EventTimeResponse>(api.Get("/api/v1/seconds-until-event-completion").body);
  ASSERT_TRUE(seconds.has_value());
  EXPECT_EQ(seconds->data, 432000 - 100);

  // Every form the game writes a score in is taken, and read back as the same number.
  for (double score : {0.01, 0.5, 12.0, 1234567.891, 1e20, 1.5e-7, 123456789012345678.0}) {
    const std::string text = ServerWire::FormatScore(score);
    SCOPED_TRACE(text);
    ASSERT_EQ(api.Post("/api/v1/" + me + "/set-score?value=" + text).status, 200);
    const auto rows = ServerWire::ReadAnswer<TopPlayersResponse>(
        ServerWire::FixJsonArray(api.Get("/api/v1/" + me + "/top?top=29&bottom=10").body));
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->data.size(), 1u);
    EXPECT_DOUBLE_EQ(rows->data[0].score, std::stod(text));
    EXPECT_EQ(rows->data[0].user.id, 1);
    EXPECT_EQ(rows->data[0].user.name, "Player 77");
    EXPECT_EQ(rows->data[0].rating, 1);
    EXPECT_EQ(rows->data[0].usersCount, 1);
  }

  const auto took = ServerWire::ReadAnswer<ParticipationResponse>(
      api.Get("/api/v1/" + me + "/participate?prev=True").body);
  ASSERT_TRUE(took.has_value());
  EXPECT_TRUE(took->success);
  EXPECT_FALSE(took->data);

  // A lone row where the list belongs reads, after the game's repair, as a list of that row.
  api.Post("/test/players?count=9");
  server.Fault("top-range", "loneobject", 1);
  const std::string lone = api.Get("/api/v1/top?from=3&to=3").body;
  EXPECT_EQ(lone.find("\"data\":["), std::string::npos);
  const auto repaired = ServerWire::ReadAnswer<TopPlayersResponse>(ServerWire::FixJsonArray(lone));
  ASSERT_TRUE(repaired.has_value());
  ASSERT_EQ(repaired->data.size(), 1u);
  EXPECT_EQ(repaired->data[0].rating, 3);
  EXPECT_EQ(repaired->data[0].usersCount, 10);
  // An ordinary list arrives compact, as the repair looks for it.
  EXPECT_NE(api.Get("/api/v1/top?from=1&to=3").body.find("\"data\":["), std::string::npos);
}

}  // namespace
