// The game-server client against scripted answers on a real loopback socket: registration,
// score upload, rating rows, the refresh loop, the registration gate and the server's faults.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ScriptedHttpServer.h"
#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpService.h"
#include "Main_Singlton/HubScene.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/GetPrizeForEvent/ScrollComand.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

using Auth = AuthentificoationForOnline;
using Client = GetPaleyerDatasInServer;

// Twenty letters and digits, the shape the client takes for well formed; the test of bad ids
// varies this one in length and in single characters.
constexpr const char* kId = "Q7fK2mZp9XcV4bN1sR8t";

// The routes of the game server's requests, for scripting answers and counting requests.
std::string RouteOf(const std::string& target) {
  // A player's id stands in the middle of most paths, so routes are told apart by their fixed
  // ends. The prefix test catches the rows by place, which carry no id: "/api/v1/top?from=0&to=39"
  // is "top-range", while "/api/v1/<id>/top?top=29&bottom=10" falls through to "top-around".
  if (target == "/api/v1/create") return "create";
  if (target.rfind("/api/v1/top?", 0) == 0) return "top-range";
  if (target.find("/set-score") != std::string::npos) return "set-score";
  if (target.find("/top?top=") != std::string::npos) return "top-around";
  // The length check comes first because size() is unsigned and the subtraction would wrap on a
  // shorter target. The slash in the suffix matters too: a path ending in "/set-score" ends in
  // "-score" and does not match.
  if (target.size() > 6 && target.compare(target.size() - 6, 6, "/score") == 0) return "score";
  if (target.size() > 7 && target.compare(target.size() - 7, 7, "/rating") == 0) return "rating";
  return "other";
}

struct ScriptedServer : ScriptedHttpServer {
  ScriptedServer() : ScriptedHttpServer(RouteOf) {}
};
using Seen = ScriptedHttpServer::Seen;

using Reply = ScriptedServer::Reply;

// Replies are written as status, body and two flags. The tables below use the third member for a
// request that gets no answer and the fourth for one that is held until the client's time-out.
Reply Ok(std::string body) { return Reply{200, std::move(body)}; }
const Reply kUploadOk = Ok(R"({"success":true,"message":"","data":0})");
Reply Created(int id) { return Ok(R"({"success":true,"message":"","data":)" + std::to_string(id) + "}"); }

// The name goes in unescaped, so it must hold no quote or backslash. std::to_string writes six
// decimals, so a score of 0.5 travels as 0.500000 and reads back as the same number.
std::string Row(int id, const std::string& name, double score, int place, int count) {
  return R"({"user":{"id":)" + std::to_string(id) + R"(,"name":")" + name + R"("},"score":)" + std::to_string(score) +
         R"(,"rating":)" + std::to_string(place) + R"(,"usersCount":)" + std::to_string(count) + "}";
}
// The comma goes before each row but the first, so no rows at all give "data":[], a valid
// successful answer with an empty list.
Reply Rows(std::vector<std::string> rows) {
  std::string list;
  for (const std::string& r : rows) list += (list.empty() ? "" : ",") + r;
  return Ok(R"({"success":true,"message":"","data":[)" + list + "]}");
}

// Every log line while alive.
struct LogLines {
  // The sink holds this object's address, so the object must stay where it was built. Tests
  // declare it before the scene; locals die in reverse order, so lines written while the scene is
  // torn down are still caught.
  LogLines() {
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      lines.emplace_back(line);
      if (level == Engine::Debug::Level::Warning) warnings.emplace_back(line);
    });
  }
  // An empty sink is put back so that no later line is written into a dead object.
  ~LogLines() { Engine::Debug::SetSink({}); }
  bool Any(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  std::vector<std::string> warnings;
};

// The hub scene with the scene's HTTP service, the client and the rating list, the player
// known by id and name and in the rating of a running event.
struct ClientScene : HubScene {
  Engine::Net::HttpService* http = nullptr;
  Client* client = nullptr;
  LeaderBoardPanel* board = nullptr;
  // A reference into the scene's save, not a copy, so tests see what the client stores. It is
  // bound before the constructor's body runs and relies on the base class having filled save by
  // then.
  SaveMain& record = save->SVM;

  explicit ClientScene(const std::string& url) {
    http = Make<Engine::Net::HttpService>("HttpService");
    client = Make<Client>("OnlineControl");
    board = Make<LeaderBoardPanel>("LeaderBoardPanel");
    Begin();
    client->leaderBoardPanel = board;
    // Half a second, so that a held reply times out well inside the five seconds Settle allows by
    // default.
    client->requestTimeoutSeconds = 0.5f;
    // From here on the state is static and outlives a scene, so it is set anew for each one. The
    // id 0 given to Auth means not yet registered; tests that need a known player call Registered
    // afterwards.
    OnlineEventControler::mainUrl = url;
    OnlineEventControler::curentEventStatus = "ACTIVE";
    Auth::AppointID_And_Player(kId, "Player 7", 0);
    MnPr_OnlineFirst::playerInRate = true;
    MnPr_OnlineFirst::score_MevPlus = 0.5;
  }
  // The running game and the save each keep the number. Both are set so that a test starts from a
  // state in which they agree, as the checks later expect.
  void Registered(int serverId) {
    Auth::player_ServerId = serverId;
    record.player_ServerId = serverId;
  }

  // Frames without game time until nothing is in flight, within a bound of wall time; the
  // clock stands still, so the loops' seconds stay where the test puts them.
  void Settle(int boundMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    // An answer handled in Step may send the next request, which keeps pending() above zero, so
    // one call follows a whole chain such as upload, registration, upload, rows. With nothing in
    // flight it ends after a single pass. When the bound runs out it returns without a failure, so
    // a test that depends on the end checks pending() or the routes itself.
    do {
      http->client.WaitForActivity(10);
      Step(0.0);
    } while (http->client.pending() > 0 && std::chrono::steady_clock::now() < end);
    Step(0.0);
  }
  // One whole second of real time, then the answers it caused.
  void Second() {
    Step(1.0);
    // Seconds without a request skip the wait, which keeps loops of hundreds of seconds short in
    // wall time.
    if (http->client.pending() > 0) Settle();
  }
};

// The upload goes out first even without a server id; the missing id is dealt with after its
// answer. Registration then brings 42, the score is sent again under the known player, and the
// delivered second upload asks for the rows around the player. The one scripted upload reply
// serves both uploads.
TEST(ServerClient, TheFirstUploadOfANewPlayerRegistersStoresTheIdAndShowsTheRowsAroundThePlayer) {
  ScriptedServer server;
  server.Script("set-score", {kUploadOk});
  server.Script("create", {Created(42)});
  server.Script("top-around", {Rows({Row(9, "Ada", 3.0, 1, 2), Row(42, "Player 7", 0.5, 2, 2)})});
  LogLines log;
  ClientScene s(server.Url());
  MnPr_OnlineFirst::score_MevPlus = 0.01;

  s.client->SendScoreBttn1(true);
  s.Settle();

  // The inner parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(server.Routes(), (std::vector<std::string>{"set-score", "create", "set-score", "top-around"}));
  const std::vector<Seen> seen = server.Requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].target, std::string("/api/v1/") + kId + "/set-score?value=0.01");
  EXPECT_EQ(seen[0].body, "");
  EXPECT_EQ(seen[1].method, "POST");
  EXPECT_EQ(seen[1].body, std::string(R"({"guid":")") + kId + R"(","name":"Player 7"})");
  EXPECT_EQ(seen[1].contentType, "application/json");
  EXPECT_EQ(seen[3].method, "GET");
  EXPECT_EQ(seen[3].target, std::string("/api/v1/") + kId + "/top?top=29&bottom=10");

  // The number from the registration answer must reach both the static and the save; with the save
  // left at 0 the next start would count as unregistered.
  EXPECT_EQ(Auth::player_ServerId, 42);
  EXPECT_EQ(s.record.player_ServerId, 42);
  EXPECT_EQ(s.record.idPlayer, kId);
  EXPECT_EQ(s.board->appointCount, 1);
  EXPECT_EQ(s.board->lastRequestKind, 0);
  ASSERT_EQ(LeaderBoardPanel::playerAround.size(), 2u);
  EXPECT_EQ(LeaderBoardPanel::playerAround[1].user.id, 42);
  EXPECT_TRUE(LeaderBoardPanel::topPlay.success);
  // A delivered upload winds the refresh counter back to its full period, so the loop does not
  // send again shortly after.
  EXPECT_EQ(Client::timer_Current, Client::timeToRequest);
  // Neither the player's id nor a request path may show up in a log line, on the successful way as
  // well as on the failing ones tested below.
  EXPECT_FALSE(log.Any(kId));
  EXPECT_FALSE(log.Any("/api/v1"));
}

// Two separate conditions lead to a registration. Status 203 does so even for a known player: id 5
// is replaced by 9. A failed upload does so just for a player with id 0; with id 5 the same lost
// answer or status 500 ends the chain after one request and the id stays 5.
TEST(ServerClient, AnUploadRegistersWhenTheServerForgotThePlayerOrWhenItWasNeverRegistered) {
  struct Case {
    const char* name;
    int serverIdBefore;
    Reply firstUpload;
    std::vector<std::string> routes;
    int serverIdAfter;
  } const cases[] = {
      {"203 replaces the id", 5, Reply{203, "{}"}, {"set-score", "create", "set-score", "top-around"}, 9},
      {"no answer, never registered", 0, Reply{200, "", true}, {"set-score", "create", "set-score", "top-around"}, 9},
      {"http 500, never registered", 0, Reply{500, "{}"}, {"set-score", "create", "set-score", "top-around"}, 9},
      {"no answer, registered", 5, Reply{200, "", true}, {"set-score"}, 5},
      {"http 500, registered", 5, Reply{500, "{}"}, {"set-score"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer server;
    // Replies are used in order: the first upload meets the case's answer, the one after the
    // registration is accepted.
    server.Script("set-score", {c.firstUpload, kUploadOk});
    server.Script("create", {Created(9)});
    server.Script("top-around", {Rows({Row(9, "Player 7", 0.5, 1, 1)})});
    ClientScene s(server.Url());
    s.Registered(c.serverIdBefore);
    s.client->SendScoreBttn1(true);
    s.Settle();
    EXPECT_EQ(server.Routes(), c.routes);
    EXPECT_EQ(Auth::player_ServerId, c.serverIdAfter);
    EXPECT_EQ(s.record.player_ServerId, c.serverIdAfter);
  }
}

TEST(ServerClient, ARefusedUploadIsNotDelivered) {
  ScriptedServer server;
  // The server's message repeats the player's id on purpose. The warning must still quote the
  // message, but with the id taken out.
  server.Script("set-score", {Ok(std::string(R"({"success":false,"message":"no event for )") + kId + R"(","data":0})")});
  server.Script("top-around", {Rows({})});
  LogLines log;
  ClientScene s(server.Url());
  s.Registered(5);
  // A marker value: a delivered upload would overwrite it with timeToRequest, so finding 17 again
  // proves that the refusal was not counted as delivered.
  Client::timer_Current = 17;
  s.client->SendScoreBttn1(true);
  s.Settle();
  EXPECT_EQ(server.Routes(), (std::vector<std::string>{"set-score"}));
  EXPECT_EQ(Client::timer_Current, 17);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("no event for"), std::string::npos);
  EXPECT_FALSE(log.Any(kId));
}

// The argument decides whether a call may upload or just re-sorts the shown rows. During scrolling
// both forms are reduced to the visual re-sort, and that happens only with the own row on show: of
// the three calls the first finds it hidden, so two are counted.
TEST(ServerClient, ScrollingHoldsUploadsBackAndReSortsTheShownRowsWhenTheOwnRowIsShown) {
  ScriptedServer server;
  server.Script("set-score", {kUploadOk});
  ClientScene s(server.Url());
  s.Registered(5);
  ScrollComand::userIsScrolling = true;
  s.client->SendScoreBttn1(true);
  s.board->ownRowShown = true;
  s.client->SendScoreBttn1(true);
  s.client->SendScoreBttn1(false);
  s.Settle(200);
  EXPECT_EQ(server.Requests().size(), 0u);
  EXPECT_EQ(s.board->visualResorts, 2);
  EXPECT_EQ(s.board->resorts, 0);

  ScrollComand::userIsScrolling = false;
  s.client->SendScoreBttn1(false);
  // With scrolling over, a call with false does the full re-sort and still sends nothing, as the
  // next check confirms.
  EXPECT_EQ(s.board->resorts, 1);
  s.Settle(200);
  EXPECT_EQ(server.Requests().size(), 0u);
  s.client->SendScoreBttn1(true);
  s.Settle();
  EXPECT_EQ(server.Count("set-score"), 1);
}

// The counter needs 61 seconds from full to an upload: nothing in the first 60, one request in the
// next. Each block of 60 + 1 below checks both sides of that edge, so a period one second shorter
// or longer fails.
TEST(ServerClient, TheRefreshLoopUploadsAfter61CountedSecondsAndRunsOnceHoweverOftenItIsStarted) {
  ScriptedServer server;
  server.Script("set-score", {kUploadOk});
  server.Script("top-around", {Rows({Row(5, "Player 7", 0.5, 1, 1)})});
  ClientScene s(server.Url());
  s.Registered(5);
  s.client->StartBlock();
  // The counter is static, so two loops would both work on it and the first upload would come
  // before the 61st second.
  s.client->StartBlock();
  EXPECT_EQ(Client::instance, s.client);
  EXPECT_EQ(s.client->leaderBoardPanel, s.board);
  EXPECT_TRUE(s.client->refreshLoopRunning());

  // Returns the total since the start, not the uploads of these n seconds.
  auto seconds = [&](int n) {
    for (int i = 0; i < n; ++i) s.Second();
    return server.Count("set-score");
  };
  EXPECT_EQ(seconds(60), 0);
  EXPECT_EQ(seconds(1), 1);
  EXPECT_EQ(seconds(60), 1);
  EXPECT_EQ(seconds(1), 2);
  s.client->StartBlock();  // a later start changes nothing of the period
  EXPECT_EQ(seconds(60), 2);
  EXPECT_EQ(seconds(1), 3);

  // Pending, or not in the rating: the counter stands still.
  OnlineEventControler::curentEventStatus = "PENDING";
  EXPECT_EQ(seconds(200), 3);
  OnlineEventControler::curentEventStatus = "ACTIVE";
  MnPr_OnlineFirst::playerInRate = false;
  EXPECT_EQ(seconds(200), 3);
  MnPr_OnlineFirst::playerInRate = true;
  // The count had just been wound back when the event went pending, so after 400 idle seconds the
  // full 61 are still to come.
  EXPECT_EQ(seconds(60), 3);
  EXPECT_EQ(seconds(1), 4);

  // A delivered upload 30 s after the loop's puts the next one 61 counted seconds after it.
  EXPECT_EQ(seconds(30), 4);
  s.client->SendScoreBttn1(true);
  s.Settle();
  EXPECT_EQ(server.Count("set-score"), 5);
  // Without the rewind by the manual upload the loop would send after 31 more seconds, inside
  // these 60.
  EXPECT_EQ(seconds(60), 5);
  EXPECT_EQ(seconds(1), 6);
}

// The two places may come in either order: 50 and 10 ask for from=10&to=50, as 10 and 50 do
// further down. The loading flag must fall after every kind of answer, because no later event
// would clear it for this request.
TEST(ServerClient, RowsByPlaceAskFromTheSmallerPlaceAndEndLoadingWhateverTheAnswer) {
  struct Case {
    const char* name;
    Reply reply;
    bool shown;
    size_t rows;
  } const cases[] = {
      {"rows", Rows({Row(1, "A", 9, 1, 3), Row(2, "B", 8, 2, 3)}), true, 2},
      {"one row as an object", Ok(R"({"success":true,"message":"","data":)" + Row(3, "C", 7, 3, 10) + "}"), true, 1},
      {"refused", Ok(R"({"success":false,"message":"no event","data":[]})"), false, 0},
      {"http 500", Reply{500, "oops"}, false, 99},
      {"not JSON", Ok("<html>"), false, 99},
      {"no answer", Reply{200, "", true}, false, 99},
      {"held past the time-out", Reply{200, "", false, true}, false, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer server;
    server.Script("top-range", {c.reply});
    ClientScene s(server.Url());
    // 99 blank rows mark the state before the answer. An answer that cannot be read leaves them
    // alone, so 99 is found again; a refusal that reads well replaces them with its empty list, so
    // 0 is found; neither refreshes the list.
    LeaderBoardPanel::playerAround.assign(99, PlayerTopEntry{});
    LeaderBoardPanel::isLoading = true;
    s.client->GetTop_Around_Top(50, 10, 2);
    s.Settle();
    const std::vector<Seen> seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "/api/v1/top?from=10&to=50");
    EXPECT_FALSE(LeaderBoardPanel::isLoading);
    EXPECT_EQ(s.board->appointCount, c.shown ? 1 : 0);
    if (c.shown) {
      EXPECT_EQ(s.board->lastRequestKind, 2);
    }
    EXPECT_EQ(LeaderBoardPanel::playerAround.size(), c.rows);
  }

  ScriptedServer server;
  server.Script("top-range", {Rows({})});
  ClientScene s(server.Url());
  s.client->GetTop_Around(10, 50, 3);
  // Despite its name this asks for places 0 to 39, as request kind 1.
  s.client->TOP10Playrs();
  s.Settle();
  const std::vector<Seen> seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].target, "/api/v1/top?from=10&to=50");
  EXPECT_EQ(seen[1].target, "/api/v1/top?from=0&to=39");
  EXPECT_EQ(s.board->lastRequestKind, 1);
}

// The rows and topPlay take over whatever was read, refused or not, but the panel and the
// ratePanel callback are told only about a success. Hence both counters stay at 1 after the second
// answer while the rows are already empty.
TEST(ServerClient, ARefusedRatingAnswerReplacesTheRowsKeptButDoesNotRefreshTheList) {
  ScriptedServer server;
  server.Script("top-around", {Rows({Row(5, "Player 7", 1, 1, 1)}),
                               Ok(R"({"success":false,"message":"later","data":[]})")});
  ClientScene s(server.Url());
  int ratePanels = 0;
  s.client->ratePanel = [&] { ++ratePanels; };
  s.client->GetTopAround_Player();
  s.Settle();
  ASSERT_EQ(LeaderBoardPanel::playerAround.size(), 1u);
  EXPECT_EQ(s.board->appointCount, 1);
  EXPECT_EQ(ratePanels, 1);
  s.client->GetTopAroundPlayer(0);
  s.Settle();
  EXPECT_TRUE(LeaderBoardPanel::playerAround.empty());
  EXPECT_FALSE(LeaderBoardPanel::topPlay.success);
  EXPECT_EQ(LeaderBoardPanel::topPlay.message, "later");
  EXPECT_EQ(s.board->appointCount, 1);
  EXPECT_EQ(ratePanels, 1);
}

// Six routes times seven kinds of answer, 42 scenes in all. In each one a single route misbehaves
// while the others answer normally, and all the requests are in flight together, so one bad answer
// must not disturb the rest.
TEST(ServerClient, EveryFaultOfTheServerLeavesTheGameRunningAndTheSaveIntact) {
  const std::string lone = R"({"success":true,"message":"","data":)" + Row(5, "Player 7", 1, 1, 1) + "}";
  const std::map<std::string, Reply> faults = {
      {"drop", Reply{200, "", true}},
      {"delay", Reply{200, "", false, true}},
      {"http500", Reply{500, "Internal Server Error"}},
      {"notjson", Ok("<html>busy</html>")},
      {"successfalse", Ok(std::string(R"({"success":false,"message":"refused )") + kId + R"(","data":null})")},
      {"status203", Reply{203, "{}"}},
      {"loneobject", Ok(lone)},
  };
  for (const std::string route : {"set-score", "create", "top-around", "top-range", "score", "rating"}) {
    for (const auto& [kind, reply] : faults) {
      SCOPED_TRACE(route + " " + kind);
      ScriptedServer server;
      server.Script("set-score", {kUploadOk});
      server.Script("create", {Created(8)});
      server.Script("top-around", {Rows({})});
      server.Script("top-range", {Rows({})});
      server.Script("score", {Ok("12")});
      server.Script("rating", {Ok("3")});
      // Must come after the normal scripts, since it takes the place of the one for this route.
      server.Script(route, {reply});
      LogLines log;
      ClientScene s(server.Url());
      // A known player with an accepted upload never asks for "create", so that route is reached
      // by starting with id 0.
      s.Registered(route == "create" ? 0 : 5);
      // A real copy: s.record refers to the live save and would otherwise be compared with itself.
      const SaveMain before = s.record;
      LeaderBoardPanel::isLoading = true;
      s.client->SendScoreBttn1(true);
      s.client->GetTop_Around_Top(0, 39, 1);
      s.client->GetThisPlayerScore();
      s.client->GetRateNum();
      s.Settle();
      s.Ticks(3);
      EXPECT_EQ(s.http->client.pending(), 0u);
      EXPECT_FALSE(LeaderBoardPanel::isLoading);
      EXPECT_EQ(s.record.idPlayer, before.idPlayer);
      EXPECT_EQ(s.record.playerName, before.playerName);
      // Only a registration that was answered with a number changes the stored one.
      const bool registered = route == "set-score" && kind == "status203";
      EXPECT_EQ(s.record.player_ServerId, registered ? 8 : before.player_ServerId);
      EXPECT_EQ(Auth::player_ServerId, s.record.player_ServerId);
      EXPECT_LE(server.Count("create"), 1);
      EXPECT_FALSE(log.Any(kId));
    }
  }
}

TEST(ServerClient, RegistrationsPassAGateOfAMinuteThatWidensWhileTheyBringNoDeliveredUpload) {
  ScriptedServer server;
  server.Script("set-score", {kUploadOk});
  // Accepted, but with 0 in place of an id. It must count as no registration, or the client would
  // store 0 and ask again at once.
  server.Script("create", {Ok(R"({"success":true,"message":"","data":0})")});
  LogLines log;
  ClientScene s(server.Url());
  // Never registered, and the server answers every registration with no number.
  s.client->SendScoreBttn1(true);
  s.Settle();
  EXPECT_EQ(server.Count("create"), 1);
  EXPECT_EQ(Auth::player_ServerId, 0);
  EXPECT_EQ(s.record.player_ServerId, 0);

  std::vector<double> sentAt;
  // Notes the clock after a step in which a registration went out.
  auto note = [&](int before) {
    if (server.Count("create") > before) sentAt.push_back(Engine::Time::realtimeSinceStartup);
  };
  sentAt.push_back(Engine::Time::realtimeSinceStartup);
  for (int i = 0; i < 1000; ++i) {
    const int before = server.Count("create");
    // One upload every five seconds makes 200 over the loop, each from a player who still has no
    // id and so asks to register again.
    if (i % 5 == 0) s.client->SendScoreBttn1(true);
    s.Second();
    note(before);
  }
  ASSERT_GE(sentAt.size(), 3u);
  EXPECT_LE(sentAt.size(), 6u);
  // Times are read after steps of a whole second, so a gap may look shorter than the gate; 1.5
  // seconds of slack cover that. Gaps of 60, 120 and 240 seconds would put the sends near 0, 60,
  // 180 and 420.
  for (size_t i = 1; i < sentAt.size(); ++i) EXPECT_GE(sentAt[i] - sentAt[i - 1], 60.0 - 1.5) << i;
  EXPECT_GE(sentAt[2] - sentAt[1], 120.0 - 1.5);
  // Far more uploads than registrations went.
  EXPECT_GE(server.Count("set-score"), 150);
}

TEST(ServerClient, AForgettingServerCannotMakeTheClientRegisterAndUploadWithoutEnd) {
  ScriptedServer server;
  server.Script("set-score", {Reply{203, "{}"}});
  server.Script("create", {Created(11)});
  ClientScene s(server.Url());
  s.Registered(11);
  s.client->SendScoreBttn1(true);
  // The refresh loop is not started and nothing else is pressed, so all traffic in these ten
  // minutes comes from the one upload above.
  for (int i = 0; i < 600; ++i) s.Second();
  // 0, 60, 180, 420: each registration and its upload, then the gate.
  EXPECT_GE(server.Count("create"), 3);
  EXPECT_LE(server.Count("create"), 4);
  // The first upload plus one after each of at most four registrations: 1 + 4 = 5.
  EXPECT_LE(server.Count("set-score"), 5);
}

// The first registration closes the gate, so both renames have to wait. They share one waiting
// registration, whose body is built on sending; that is why the last name, not the first, goes
// out.
TEST(ServerClient, ARenameWaitingAtTheGateIsSentWithTheNewNameWhenItOpens) {
  ScriptedServer server;
  server.Script("set-score", {kUploadOk});
  server.Script("create", {Created(4)});
  server.Script("top-around", {Rows({})});
  ClientScene s(server.Url());
  s.client->SendScoreBttn1(true);
  s.Settle();
  ASSERT_EQ(server.Count("create"), 1);
  ASSERT_EQ(Auth::player_ServerId, 4);

  Auth::AppointID_And_Player(kId, "Marie", 4);
  s.client->PlayerRegistration();
  Auth::AppointID_And_Player(kId, "Marie C", 4);
  s.client->PlayerRegistration();
  s.Settle(200);
  EXPECT_EQ(server.Count("create"), 1);
  EXPECT_TRUE(s.client->registrationWaiting());
  // 58 seconds stay short of the minute and three more pass it, which leaves room for a step of
  // rounding on either side.
  for (int i = 0; i < 58; ++i) s.Second();
  EXPECT_EQ(server.Count("create"), 1);
  for (int i = 0; i < 3; ++i) s.Second();
  ASSERT_EQ(server.Count("create"), 2);
  EXPECT_FALSE(s.client->registrationWaiting());
  EXPECT_EQ(server.Requests().back().route, "top-around");
  // Overwritten on each match, so the body of the last registration remains.
  std::string body;
  for (const Seen& seen : server.Requests())
    if (seen.route == "create") body = seen.body;
  EXPECT_EQ(body, std::string(R"({"guid":")") + kId + R"(","name":"Marie C"})");
}

TEST(ServerClient, AnIdThatIsNotWellFormedNeverGoesIntoAPathNorIntoTheLog) {
  // Two of these have the right length of 20 and fail on their characters, and the last one has
  // good characters but is 21 long, so both rules are tested on their own.
  for (const std::string bad : {"", "short", "Q7fK2mZp9XcV4bN1sR8/", "../../admin?x=1&y=22", "Q7fK2mZp9XcV4bN1sR8tX"}) {
    SCOPED_TRACE(bad);
    ScriptedServer server;
    server.Script("set-score", {kUploadOk});
    server.Script("create", {Created(3)});
    LogLines log;
    ClientScene s(server.Url());
    Auth::AppointID_And_Player(bad, "Player 7", 0);
    s.client->SendScoreBttn1(true);
    s.client->GetTopAround_Player();
    s.client->GetThisPlayerScore();
    s.client->GetRateNum();
    s.client->PlayerRegistration();
    s.Settle(200);
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_TRUE(log.Any("not well formed"));
    // An empty text is found at the start of any line, so the search makes sense only for ids with
    // some content.
    if (bad.size() > 4) {
      for (const std::string& line : log.lines) EXPECT_EQ(line.find(bad), std::string::npos) << line;
    }
  }
}

TEST(ServerClient, TheScoreTravelsInTheInvariantFormat) {
  struct Case {
    double score;
    const char* value;
  } const cases[] = {{0.5, "0.5"}, {1e20, "1E+20"}, {1234567.25, "1234567.25"}, {0.01, "0.01"}};
  for (const Case& c : cases) {
    ScriptedServer server;
    // Status 500 together with a known player ends the chain after the upload, so exactly one
    // request is there to look at.
    server.Script("set-score", {Reply{500, ""}});
    ClientScene s(server.Url());
    s.Registered(5);
    MnPr_OnlineFirst::score_MevPlus = c.score;
    s.client->SendScoreToServer();
    s.Settle();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, std::string("/api/v1/") + kId + "/set-score?value=" + c.value);
  }
}

TEST(ServerClient, RequestsOfADestroyedClientNeverAnswer) {
  ScriptedServer server;
  server.Script("set-score", {Reply{200, "", false, true}});
  ClientScene s(server.Url());
  s.Registered(5);
  s.client->StartBlock();
  s.client->SendScoreBttn1(true);
  // The upload has reached the server, which holds it unanswered.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Settle would not do here: it would wait until the request timed out, while the client has to
  // be destroyed with the request still open.
  while (server.Count("set-score") == 0 && std::chrono::steady_clock::now() < end) {
    s.http->client.WaitForActivity(10);
    s.Step(0.0);
  }
  ASSERT_EQ(server.Count("set-score"), 1);
  ASSERT_EQ(s.http->client.pending(), 1u);
  s.scene->Destroy(s.client->gameObject());
  // Long enough for the half-second time-out to end the request after its owner is gone.
  s.Settle(1000);
  EXPECT_EQ(s.http->client.pending(), 0u);
  EXPECT_EQ(Client::instance, nullptr);
  // More than the 61 seconds of the refresh period, so a loop that outlived the client would show
  // up as a second upload.
  for (int i = 0; i < 70; ++i) s.Second();
  EXPECT_EQ(server.Count("set-score"), 1);
}

}  // namespace
