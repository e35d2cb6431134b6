// A finished event's prize against our real game server, its clock moved on by the test: the
// event ends, the wait panel counts the prize wait down, the prize panel shows the player's
// place, medal and prize, and the prize is paid once, also when the game restarts before the
// take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "EventCycleFixture.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"
#include "OnlineControl/GetPrizeForEvent/PrizePanelOnline.h"
#include "OnlineControl/WaitRewadrForOnlinePanel.h"
#include "ServerProcess.h"

namespace {

using namespace EventCycleTest;

constexpr int kActive = 432000;
constexpr int kPending = 86400;

// The main scene on the settings store as it stands, its cycle pointed at the server.
struct LiveScene : MainSceneHarness {
  explicit LiveScene(const std::string& url) {
    RegisterGameStatics();
    BuildMain();
    hub->onlineControler->baseUrls = {url, url};
    Begin();
  }
  Engine::GameObject* prize() const { return ocp->onlineLastEventScore; }
  Engine::GameObject* wait() const { return ocp->congratulatedEventEnd; }
  MedalInPanel* card() const { return prize()->GetComponent<PrizePanelOnline>()->medal; }
  Engine::Text* timer() const { return wait()->GetComponent<WaitRewadrForOnlinePanel>()->timer_Txt; }
  void Take() {
    ASSERT_TRUE(prize()->Find("Window/Take")->GetComponent<Engine::Button>()->Press());
    scene->Frame();
  }
  void Settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int quiet = 0;
    while (quiet < 3 && std::chrono::steady_clock::now() < end) {
      Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
      if (http->pending() > 0) {
        quiet = 0;
        http->WaitForActivity(20);
      } else {
        ++quiet;
      }
      scene->Frame();
    }
  }
  void TicksSettled(int n) {
    for (int i = 0; i < n; ++i) {
      Step(1.0);
      Settle();
    }
  }
};

TEST(EventPrizeServer, TheEndedEventsPrizeIsShownAfterTheWaitAndPaidOnceAcrossARestart) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  ServerProcess server({"--active-seconds", std::to_string(kActive), "--pending-seconds", std::to_string(kPending)});
  ASSERT_TRUE(server.running());
  // Event 1: the player scores best among 10.
  ASSERT_EQ(server.Call("POST", "/api/v1/create", std::string("{\"guid\":\"") + kPlayerId + "\",\"name\":\"Player 7\"}")
                .status,
            200);
  ASSERT_LT(server.Call("POST", "/test/players?count=9").status, 300);
  ASSERT_LT(server.Call("POST", std::string("/api/v1/") + kPlayerId + "/set-score?value=1000000").status, 300);

  Engine::PlayerPrefs::UseMemoryStore();
  {
    SaveMain r;
    r.idPlayer = kPlayerId;
    r.playerName = "Player 7";
    r.quant = 40;
    r.mainOnlineScore = 5;
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
  }
  int quantsPrize = 0;
  int pointsPrize = 0;
  {
    LiveScene s(server.Url());
    s.Settle();
    ASSERT_EQ(C::curentEventStatus, "ACTIVE");
    ASSERT_EQ(C::eventNumber, 1);

    // The event ends: the wait panel counts the prize wait down.
    server.Advance(kActive - 5);
    s.scene->SendApplicationFocus(false);
    s.scene->SendApplicationFocus(true);
    s.Settle();
    ASSERT_LE(C::curentTimeToEnd, 5);
    server.Advance(10);
    s.TicksSettled(C::curentTimeToEnd);
    ASSERT_TRUE(s.wait()->activeInHierarchy());
    EXPECT_EQ(s.timer()->text, "05 : 00");
    s.TicksSettled(150);
    EXPECT_EQ(s.timer()->text, "02 : 30");
    EXPECT_FALSE(s.prize()->activeInHierarchy());
    // Once the wait is over the panel shows no time until the cycle closes it (the tick and the
    // wait's seconds run half a second apart here). Seen on the tick, after the panel's own
    // handler, which was added first.
    std::vector<std::string> afterWait;
    EventMaster::timerMain_Event.Add(&afterWait, "test", [&s, &afterWait] {
      if (C::timerForGetPrize <= 0 && s.wait()->activeInHierarchy()) afterWait.push_back(s.timer()->text);
    });
    s.Step(0.5);
    for (int i = 0; i < 320 && s.wait()->activeInHierarchy(); ++i) {
      s.Step(0.5);
      s.Settle();
    }
    EventMaster::timerMain_Event.Remove(&afterWait, "test");
    EXPECT_EQ(afterWait, std::vector<std::string>{""});
    s.TicksSettled(2);
    EXPECT_FALSE(s.wait()->activeInHierarchy());

    // Event 2 is named: event 1's result, place 1 of 10, is on the prize panel.
    ASSERT_TRUE(s.prize()->activeInHierarchy());
    EXPECT_EQ(C::thisEvent->data.id, 2);
    ASSERT_EQ(C::history_online.events.size(), 1u);
    const LastEvent& r = C::lastEventData;
    EXPECT_EQ(r.lastEvent_eventNUm, 1);
    EXPECT_EQ(r.lastEvent_rank, 1);
    EXPECT_EQ(r.lastEvent_allUsers, 10);
    EXPECT_EQ(r.lastEvent_MedalNum, 0);
    quantsPrize = r.lastEvent_QuantPrize;
    pointsPrize = r.lastEvent_PointPrize;
    EXPECT_EQ(quantsPrize, 250);
    EXPECT_EQ(pointsPrize, 220);
    EXPECT_EQ(s.card()->rank_Txt->text, "1");
    EXPECT_EQ(s.card()->allusers_Txt->text, "10");
    EXPECT_EQ(s.card()->pecent_Txt->text, "90.00 %");
    EXPECT_EQ(s.card()->rang_num_Val_TR_Txt->text, "1");
    EXPECT_EQ(s.card()->QuantBonus_Txt->text, "250");
    EXPECT_EQ(s.card()->PointBonus_Txt->text, "220");
    EXPECT_EQ(s.mn->quant, 40) << "nothing paid before the take";
    // The game closes before the take.
    s.hub->save->SaveMn();
  }
  // The next start, same save and settings: the result is shown again and paid once.
  {
    LiveScene s(server.Url());
    s.Settle();
    ASSERT_TRUE(s.prize()->activeInHierarchy());
    EXPECT_EQ(C::history_online.events.size(), 1u);
    EXPECT_EQ(s.card()->rank_Txt->text, "1");
    s.Take();
    EXPECT_FALSE(s.prize()->activeInHierarchy());
    EXPECT_EQ(s.mn->quant, 40 + quantsPrize);
    EXPECT_EQ(s.mn->online_BonusPoints, 5 + pointsPrize);
    EXPECT_EQ(C::eventNumber, 2);
    s.ocp->OpenLastEventPrizePanel();
    s.Take();
    EXPECT_EQ(s.mn->quant, 40 + quantsPrize);
    EXPECT_EQ(s.mn->online_BonusPoints, 5 + pointsPrize);
  }
  // And once more: nothing is left to collect.
  LiveScene s(server.Url());
  s.Settle();
  EXPECT_FALSE(s.prize()->activeInHierarchy());
  EXPECT_EQ(s.mn->quant, 40 + quantsPrize);
  EXPECT_EQ(s.mn->online_BonusPoints, 5 + pointsPrize);
  EXPECT_EQ(C::history_online.events.size(), 1u);
}

}  // namespace
