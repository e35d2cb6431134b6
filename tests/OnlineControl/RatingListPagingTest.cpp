// The rating list's load buttons ask the game-server client for the neighbouring page; the
// answer comes back as the page's request kind.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Engine/Net/HttpService.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/OnlineEventControler.h"
#include "RatingListFixture.h"
#include "ScriptedHttpServer.h"

namespace {

using namespace RatingListTest;

// rfind with start 0 can match only at the front, so this is a prefix test. The question mark is
// part of it: the path without a query counts as "other".
std::string RouteOf(const std::string& target) {
  return target.rfind("/api/v1/top?", 0) == 0 ? "top-range" : "other";
}

// Two rows at places 61 and 62. The upper bound becomes 61 and the lower one 62 - 1, so both
// bounds come out equal after this page.
const char* kPage =
    R"({"success":true,"message":"","data":[{"user":{"id":9,"name":"N"},"score":5.0,"rating":61,"usersCount":1000},)"
    R"({"user":{"id":10,"name":"M"},"score":4.0,"rating":62,"usersCount":1000}]})";

// The rating list with the client and the scene's HTTP service, pointed at a scripted server.
struct PagingScene : RatingScene {
  ScriptedHttpServer server{RouteOf};
  Engine::Net::HttpService* http = nullptr;
  GetPaleyerDatasInServer* client = nullptr;

  // The base is built without starting, so the HTTP service and the client are in the scene when
  // Begin runs.
  PagingScene() : RatingScene(10, false) {
    http = scene->CreateObject("HttpService")->AddComponent<Engine::Net::HttpService>();
    client = scene->CreateObject("OnlineControl")->AddComponent<GetPaleyerDatasInServer>();
    Begin();
    client->leaderBoardPanel = board;
    client->requestTimeoutSeconds = 0.5f;
    GetPaleyerDatasInServer::instance = client;
    OnlineEventControler::mainUrl = server.Url();
    server.Script("top-range", {ScriptedHttpServer::Reply{200, kPage}});
  }
  // Frames without game time until nothing is in flight, within a bound of wall time.
  void Settle() {
    // The bound uses wall time because these frames pass no game time, and a lost answer would
    // otherwise hang the test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
    // The body runs once before the first check, so a request that needs a frame to get going is
    // not missed. The extra frame after the loop lets the last answer take effect.
    do {
      http->client.WaitForActivity(10);
      Step(0.0);
    } while (http->client.pending() > 0 && std::chrono::steady_clock::now() < end);
    Step(0.0);
  }
  std::vector<std::string> Targets() const {
    std::vector<std::string> t;
    for (const auto& s : server.Requests()) t.push_back(s.target);
    return t;
  }
};

TEST(RatingListPaging, TheLoadButtonsAskForTheNeighbouringPage) {
  struct Case {
    const char* name;
    bool topButton;
    int minRate;
    int maxRate;
    int players;  // 0: the own row is unknown
    const char* target;
    float position;
  };
  // A page spans 40 places with both ends included. Above place 100 that is 60 to 99; above 25 it
  // is cut at 0 and runs to 39. Below 49 it is 50 to 89.
  const Case cases[] = {
      {"page above from place 25", true, 60, 25, 1000, "/api/v1/top?from=0&to=39", 0.0f},
      {"page above from place 100", true, 140, 100, 1000, "/api/v1/top?from=60&to=99", 0.0f},
      {"page below from 49", false, 49, 10, 1000, "/api/v1/top?from=50&to=89", 1.0f},
      // Lowered to the player count; the lower bound stays on the wire's first place.
      {"page below near the end", false, 10, 1, 30, "/api/v1/top?from=0&to=30", 1.0f},
      {"page below, own row unknown", false, 49, 10, 0, "/api/v1/top?from=50&to=89", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PagingScene s;
    if (c.players > 0) LeaderBoardPanel::thisPalyer = Row(5, "Me", 1.0, 30, c.players);
    LeaderBoardPanel::minRate = c.minRate;
    LeaderBoardPanel::maxRate = c.maxRate;
    // The middle is neither expected end, so a list that did not move fails for both buttons.
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    Engine::Button* button = c.topButton ? s.top : s.bottom;
    button->interactable = true;
    LeaderBoardPanel::isLoading = true;
    ASSERT_TRUE(button->Press());
    // The press ends the offer at once, before any answer has come in.
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(LeaderBoardPanel::isLoading);
    s.Settle();
    EXPECT_EQ(s.Targets(), std::vector<std::string>{c.target});
    // A page above is shown as kind 3 and ends at the bottom of the list, next to the rows just
    // left; a page below is kind 2 and starts at the top.
    EXPECT_EQ(s.board->lastRequestKind, c.topButton ? 3 : 2);
    EXPECT_EQ(LeaderBoardPanel::maxRate, 61);
    EXPECT_EQ(LeaderBoardPanel::minRate, 61);
    EXPECT_EQ(s.Rank(1), "62");
    EXPECT_NEAR(s.Position(), c.position, 1e-4f);
  }
}

TEST(RatingListPaging, AnOfferedButtonPressedLoadsThePageBelow) {
  PagingScene s;
  LeaderBoardPanel::thisPalyer = Row(5, "Me", 1.0, 30, 1000);
  LeaderBoardPanel::minRate = 69;
  // A real pull past the bottom enables the button here, where the test above sets it by hand.
  s.board->OnScrollEnd({0.0f, -0.3f});
  ASSERT_TRUE(s.bottom->Press());
  s.Settle();
  EXPECT_EQ(s.Targets(), std::vector<std::string>{"/api/v1/top?from=70&to=109"});
  // Three seconds go past the 2.5 s life of an offer, so a leftover timer would have shown itself.
  RunFor(s, 3.0);
  EXPECT_FALSE(s.bottom->interactable);
  EXPECT_FALSE(LeaderBoardPanel::isLoading);
}

}  // namespace
