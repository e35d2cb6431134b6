// The game-server client against our own server, run as a real process on a loopback port.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpService.h"
#include "Main_Singlton/HubScene.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "ServerProcess.h"

namespace {

using Auth = AuthentificoationForOnline;
using Client = GetPaleyerDatasInServer;

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor has to take it out again, or a later log line would write into a dead object.
struct LogCapture {
  LogCapture() {
    Engine::Debug::SetSink([this](Engine::Debug::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { Engine::Debug::SetSink({}); }
  // Finds the text anywhere inside a line, so an id in the middle of a longer message counts as
  // well.
  bool Any(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// A hub scene with its save, the real HTTP service and the client, so an answer can be followed
// from the server into the panel and the save record.
struct LiveScene : HubScene {
  Engine::Net::HttpService* http = nullptr;
  Client* client = nullptr;
  LeaderBoardPanel* board = nullptr;
  // A reference, not a copy: checks read the save as it stands at that moment.
  SaveMain& record = save->SVM;

  explicit LiveScene(const std::string& url) {
    http = Make<Engine::Net::HttpService>("HttpService");
    client = Make<Client>("OnlineControl");
    board = Make<LeaderBoardPanel>("LeaderBoardPanel");
    Begin();
    client->leaderBoardPanel = board;
    // Shorter than the 4 s used by the delay fault below, so a delayed answer runs into this
    // limit.
    client->requestTimeoutSeconds = 2.0f;
    OnlineEventControler::mainUrl = url;
    OnlineEventControler::curentEventStatus = "ACTIVE";
    // Each scene gets a fresh random id and server number 0, so the server meets an unknown player
    // even when several scenes share one process.
    Auth::AppointID_And_Player(Auth::GenerateRandomID(Auth::idLength), "Player 4711", 0);
    MnPr_OnlineFirst::playerInRate = true;
    MnPr_OnlineFirst::score_MevPlus = 0.01;
  }
  // Frames without game time until nothing is in flight or the bound of wall time passes.
  bool Settle(int boundMs = 10000) {
    // Returns false if requests are still in flight at the bound, which is why callers assert the
    // result. A request started by an answer is waited for too, as long as it begins within the
    // frame that handles that answer.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    do {
      http->client.WaitForActivity(20);
      Step(0.0);
    } while (http->client.pending() > 0 && std::chrono::steady_clock::now() < end);
    Step(0.0);
    return http->client.pending() == 0;
  }
  // The pointer leads into the static list and is good only until the next answer replaces the
  // rows. Null means the player is not among them.
  const PlayerTopEntry* OwnRow() const {
    for (const PlayerTopEntry& e : LeaderBoardPanel::playerAround)
      if (e.user.id == Auth::player_ServerId) return &e;
    return nullptr;
  }
};

// Must stand directly in a test body: skipping and the assertion both return from the enclosing
// function, and the server it declares has to live to the end of the test. That is also why it is
// not wrapped in a block of its own.
#define NEED_SERVER()                                                               \
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";     \
  ServerProcess server;                                                             \
  ASSERT_TRUE(server.running()) << "nucleon-server did not start: " << ServerProcess::Binary()

TEST(ServerClientLive, TheFirstUploadOfANewPlayerEndsWithTheOwnRowInTheRating) {
  NEED_SERVER();
  LogCapture log;
  LiveScene s(server.Url());
  // One call has to carry the whole chain: get a number, send the score and fetch the rows around
  // the player.
  s.client->SendScoreBttn1(true);
  ASSERT_TRUE(s.Settle());

  EXPECT_GT(Auth::player_ServerId, 0);
  EXPECT_EQ(s.record.player_ServerId, Auth::player_ServerId);
  EXPECT_EQ(s.board->appointCount, 1);
  EXPECT_EQ(s.board->lastRequestKind, 0);
  const PlayerTopEntry* own = s.OwnRow();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->user.name, "Player 4711");
  EXPECT_DOUBLE_EQ(own->score, 0.01);
  EXPECT_GE(own->rating, 1);
  EXPECT_GE(own->usersCount, 1);
  EXPECT_EQ(Client::timer_Current, Client::timeToRequest);
  // The player id must not turn up in any log line.
  EXPECT_FALSE(log.Any(Auth::playerId));
}

TEST(ServerClientLive, AServerThatForgotThePlayerGivesANewNumberAndTheRowsFollowIt) {
  NEED_SERVER();
  LogCapture log;
  LiveScene s(server.Url());
  s.client->SendScoreBttn1(true);
  ASSERT_TRUE(s.Settle());
  ASSERT_GT(Auth::player_ServerId, 0);

  // A server with an empty store, and other players registered before this one comes back.
  server.Stop();
  // The store is removed only after the server has stopped. With the error code a missing file
  // does not throw.
  std::error_code ec;
  std::filesystem::remove(server.DbPath(), ec);
  server.Restart();
  ASSERT_TRUE(server.running());
  // Five others take numbers in the empty store first, so the player's old number may now be
  // somebody else's. The name and score checks below show that the row found is really the
  // player's.
  server.Call("POST", "/test/players?count=5");
  OnlineEventControler::mainUrl = server.Url();
  // The gate lets one registration a minute through.
  s.Step(61.0);
  MnPr_OnlineFirst::score_MevPlus = 2.5;
  s.client->SendScoreBttn1(true);
  ASSERT_TRUE(s.Settle());
  const PlayerTopEntry* own = s.OwnRow();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->user.name, "Player 4711");
  EXPECT_DOUBLE_EQ(own->score, 2.5);
  EXPECT_EQ(s.record.player_ServerId, Auth::player_ServerId);
  // Five added players and the one who came back.
  EXPECT_GE(own->usersCount, 6);
  EXPECT_FALSE(log.Any(Auth::playerId));
}

TEST(ServerClientLive, RowsByPlaceComeInPlaceOrderFromTheSmallerBound) {
  NEED_SERVER();
  server.Call("POST", "/test/players?count=30");
  LiveScene s(server.Url());
  LeaderBoardPanel::isLoading = true;
  // The bounds are passed the wrong way round on purpose: 20 and 1 must still give places 1 to 20
  // in rising order.
  s.client->GetTop_Around_Top(20, 1, 2);
  ASSERT_TRUE(s.Settle());
  EXPECT_FALSE(LeaderBoardPanel::isLoading);
  EXPECT_EQ(s.board->lastRequestKind, 2);
  ASSERT_EQ(LeaderBoardPanel::playerAround.size(), 20u);
  for (size_t i = 0; i < LeaderBoardPanel::playerAround.size(); ++i) {
    EXPECT_EQ(LeaderBoardPanel::playerAround[i].rating, static_cast<int>(i) + 1);
    if (i > 0) {
      EXPECT_GE(LeaderBoardPanel::playerAround[i - 1].score, LeaderBoardPanel::playerAround[i].score);
    }
  }
}

TEST(ServerClientLive, EveryInjectedFaultLeavesTheGameRunningAndTheSaveIntactAndTheNextUploadGoesThrough) {
  NEED_SERVER();
  // Four endpoints by seven faults make 28 rounds against one server process, each with a new
  // scene and a new player.
  for (const char* endpoint : {"set-score", "create", "top-around", "top-range"}) {
    for (const char* kind : {"drop", "delay", "http500", "notjson", "successfalse", "status203", "loneobject"}) {
      SCOPED_TRACE(std::string(endpoint) + " " + kind);
      LogCapture log;
      LiveScene s(server.Url());
      // To reach "create" the player must still be without a number. For the other endpoints the
      // player is registered first, so that the faulty call is not held up by registration.
      if (std::string_view(endpoint) != "create") {
        s.client->SendScoreBttn1(true);
        ASSERT_TRUE(s.Settle());
        ASSERT_GT(Auth::player_ServerId, 0);
      }
      // A real copy, since the record itself goes on changing with the game.
      const SaveMain before = s.record;
      // The fault is set for one call only. The two requests sent below cover the upload path and
      // the range of places, so one round can reach whichever endpoint is chosen.
      server.Call("POST", std::string("/test/fault?endpoint=") + endpoint + "&kind=" + kind + "&count=1&delay=4");
      // Set by hand, so that finding it cleared shows the failed load did not leave the list
      // waiting for ever.
      LeaderBoardPanel::isLoading = true;
      s.client->SendScoreBttn1(true);
      s.client->GetTop_Around_Top(0, 39, 1);
      ASSERT_TRUE(s.Settle());
      EXPECT_FALSE(LeaderBoardPanel::isLoading);
      EXPECT_EQ(s.record.idPlayer, before.idPlayer);
      EXPECT_EQ(s.record.playerName, before.playerName);
      // Compares the save with the running game, not with the old value: in the "create" rounds a
      // number may or may not have been given.
      EXPECT_EQ(s.record.player_ServerId, Auth::player_ServerId);
      EXPECT_FALSE(log.Any(Auth::playerId));

      // Once the fault is gone (and the gate open), an upload reaches the rating.
      server.ClearFaults();
      s.Step(61.0);
      // Whatever the long step sets off is finished first, so that the upload below starts with
      // nothing in flight.
      ASSERT_TRUE(s.Settle());
      s.client->SendScoreBttn1(true);
      ASSERT_TRUE(s.Settle());
      ASSERT_TRUE(s.Settle());
      EXPECT_GT(Auth::player_ServerId, 0);
      EXPECT_NE(s.OwnRow(), nullptr);
      EXPECT_FALSE(log.Any(Auth::playerId));
    }
  }
}

}  // namespace
