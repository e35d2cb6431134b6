// A real event's end in a real window against our real game server: the player scores in the
// event, the event ends, the wait panel counts the prize wait down, and then the prize panel shows
// the player's place, medal and prize, taken once with the mouse. The gallery then holds the
// medal. Screenshots under build/frontend-test-output/online-prizes-server-*.png.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"
#include "OnlineControl/BonusForOnlinePoints/MedalOnlinePanel.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/GetPrizeForEvent/PrizePanelOnline.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineWindowTest.h"
#include "../../tests/ServerProcess.h"

namespace {

using C = OnlineEventControler;
using M = MnPr_OnlineFirst;
using Auth = AuthentificoationForOnline;

constexpr int kActive = 3600;
constexpr int kPending = 86400;

class OnlinePrizesServerWindow : public FrontendTest::OnlineWindowTest {
 protected:
  static OpenClosePanels* Panels() { return LnObj::sin->openClosePanels; }
};

TEST_F(OnlinePrizesServerWindow, AfterTheEventEndsThePrizeOfThePlayersPlaceIsTakenOnce) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    ServerProcess server({"--active-seconds", std::to_string(kActive), "--pending-seconds", std::to_string(kPending)});
    ASSERT_TRUE(server.running());
    ASSERT_LT(server.Call("POST", "/test/players?count=9").status, 300);
    ASSERT_TRUE(ServerAddress::SetOverride(server.Url()));
    Start(w, h, 0.25);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "ACTIVE" && M::eventWork; }, 400));

    // The player takes part: a rating score uploaded, which registers him.
    M::score_MevPlus = 1.0e9;
    M::playerInRate = true;
    LnObj::sin->mnPr_Online1->server->SendScoreBttn1(true);
    const std::string id = Auth::playerId;
    auto scored = [&] {
      const auto r = server.Call("GET", "/api/v1/" + id + "/score");
      return r.status == 200 && !r.body.empty() && std::stod(r.body) == 1.0e9;
    };
    ASSERT_TRUE(PumpUntil(scored, 400)) << server.Call("GET", "/api/v1/" + id + "/score").body;

    // The event ends on the server; the game learns it at its next resync and counts it down.
    server.Advance(kActive - 5);
    session->scene().SendApplicationFocus(false);
    session->scene().SendApplicationFocus(true);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "PENDING"; }, 400));
    Engine::GameObject* wait = Panels()->congratulatedEventEnd;
    ASSERT_TRUE(wait->activeInHierarchy());
    Capture("online-prizes-server-wait-" + shape + ".png");
    server.Advance(60);

    // After the prize wait the result comes with the next event's answer.
    const MnPr& mn = *LnObj::sin->mnPr;
    const int quants = mn.quant;
    const int points = mn.online_BonusPoints;
    Engine::GameObject* prize = Panels()->onlineLastEventScore;
    ASSERT_TRUE(PumpUntil([prize] { return prize->activeInHierarchy(); }, 2000));
    EXPECT_FALSE(wait->activeInHierarchy());
    const LastEvent& r = C::lastEventData;
    EXPECT_EQ(r.lastEvent_eventNUm, 1);
    EXPECT_EQ(r.lastEvent_rank, 1) << "a billion beats the test players";
    EXPECT_EQ(r.lastEvent_allUsers, 10);
    EXPECT_EQ(r.lastEvent_MedalNum, 0);
    const MedalInPanel* card = prize->GetComponent<PrizePanelOnline>()->medal;
    EXPECT_EQ(card->rank_Txt->text, "1");
    EXPECT_EQ(card->allusers_Txt->text, "10");
    EXPECT_EQ(card->QuantBonus_Txt->text, "250");
    EXPECT_EQ(card->PointBonus_Txt->text, "220");
    EXPECT_FALSE(card->medalName_Tr_Txt->text.empty());
    Capture("online-prizes-server-prize-" + shape + ".png");

    Click(*prize->Find("Window/Take"));
    EXPECT_FALSE(prize->activeInHierarchy());
    EXPECT_EQ(mn.quant, quants + DataBaseGetPrizeOnline::quantumRewards[0]);
    EXPECT_EQ(mn.online_BonusPoints, points + DataBaseGetPrizeOnline::pointsRewards[0]);
    EXPECT_EQ(C::eventNumber, 2) << "the finished event is dealt with";
    // A second look at the server finds nothing more to pay.
    session->scene().SendApplicationFocus(false);
    session->scene().SendApplicationFocus(true);
    Steps(60);
    EXPECT_FALSE(prize->activeInHierarchy());
    EXPECT_EQ(mn.quant, quants + DataBaseGetPrizeOnline::quantumRewards[0]);
    ASSERT_EQ(C::history_online.events.size(), 1u);

    // The gallery holds the medal.
    Panels()->Open_MedalOnline_Panel();
    Steps(3);
    auto* gallery = Panels()->medal_Online_Panel->GetComponent<MedalOnlinePanel>();
    ASSERT_NE(gallery, nullptr);
    ASSERT_FALSE(gallery->medalGO.empty());
    EXPECT_TRUE(gallery->medalGO[0]->activeInHierarchy());
    EXPECT_EQ(gallery->medalClass[0]->rank_Txt->text, "1");
    Capture("online-prizes-server-gallery-" + shape + ".png");
    Stop();
    ServerAddress::ClearOverride();
  }
}

}  // namespace
