// The gun event's side panels in a real window against our real game server: the buttons under
// the gun open the prestige, boost and contract panels with the mouse, and one control of each
// pays: the prestige points cashed into gun speed, a gun-speed boost and auto-fire for quants;
// the offer for the time away is taken; the tutorial's first bubble shows and goes. Screenshots under
// build/frontend-test-output/online-panels-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/HttpService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "OnlineWindowTest.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/MnPr.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "../../tests/ServerProcess.h"

namespace {

using C = OnlineEventControler;
using M = MnPr_OnlineFirst;
using P = PrestigeOnlineFirst;
using R = OnlineOne_RwrdBonus;

class OnlineEventPanelsWindow : public FrontendTest::OnlineWindowTest {
 protected:
  // An object by its path under root, or under the scene without one.
  GameObject* At(const std::string& path, GameObject* root = nullptr) const {
    return root ? root->Find(path) : session->scene().Find(path);
  }
  Engine::Button* ButtonAt(const std::string& path, GameObject* root = nullptr) const {
    GameObject* o = At(path, root);
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
  void ClickAt(const std::string& path, GameObject* root = nullptr) {
    GameObject* o = At(path, root);
    ASSERT_NE(o, nullptr) << path;
    Click(*o);
  }
  // The location menu's online entry opens the event's screen.
  void EnterEventByMouse() {
    Engine::GameObject* root = session->scene().Find("LocationMenuCanvas");
    LocationButton* menu = root ? root->GetComponentInChildren<LocationButton>(true) : nullptr;
    ASSERT_NE(menu, nullptr);
    Engine::GameObject* toggle = menu->gameObject()->Find("LocationMenuButton");
    ASSERT_NE(toggle, nullptr);
    Click(*toggle);
    Steps(4);
    ASSERT_NE(menu->onlineEntry, nullptr);
    ASSERT_TRUE(menu->onlineEntry->interactable);
    Click(*menu->onlineEntry->gameObject());
    Steps(4);
    ASSERT_TRUE(DataBaseOnlineFirst::locationOpen);
  }
};

TEST_F(OnlineEventPanelsWindow, EachPanelOpensByMouseAndOneOfItsControlsPays) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    ServerProcess server;
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(ServerAddress::SetOverride(server.Url()));
    Start(w, h, 0.25);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "ACTIVE" && M::eventWork; }, 400));
    ASSERT_NO_FATAL_FAILURE(EnterEventByMouse());
    M* m = LnObj::sin->mnPr_Online1;
    OpenClose_OnlineFirst_Panel* sw = LnObj::sin->openCloseOnline;
    ASSERT_NE(sw, nullptr);
    LnObj::sin->IncreaseQuants(100);
    const int quants = LnObj::sin->mnPr->quant;
    Capture("online-panels-screen-" + shape + ".png");

    // The tutorial's first bubble once the gun is charged, its fire button framed.
    GameObject* fireBubble = At("OnlineEvent/Screen/Learning/FireBubble");
    ASSERT_NE(fireBubble, nullptr);
    EXPECT_TRUE(PumpUntil([fireBubble] { return fireBubble->activeInHierarchy(); }, 120));
    EXPECT_TRUE(At("OnlineEvent/Screen/Learning/FireFrame")->activeInHierarchy());
    Capture("online-panels-bubble-fire-" + shape + ".png");
    ASSERT_NO_FATAL_FAILURE(ClickAt("OnlineEvent/Screen/Gun/Fire/Button"));
    EXPECT_TRUE(PumpUntil([fireBubble] { return !fireBubble->activeSelf(); }, 20)) << "firing ends the first step";
    EXPECT_FALSE(At("OnlineEvent/Screen/Learning/FireFrame")->activeSelf());

    // Prestige: 150 points waiting are cashed into the gun-speed multiplier.
    m->prestige->valueForCollect = 150.0f;
    ASSERT_NO_FATAL_FAILURE(ClickAt("OnlineEvent/Screen/Actions/PrestigeBttn"));
    ASSERT_TRUE(sw->prestige_Panel->activeInHierarchy());
    Engine::Button* cash = ButtonAt("Window/SpeedChoice/Cash", sw->prestige_Panel);
    ASSERT_NE(cash, nullptr);
    EXPECT_TRUE(cash->interactable);
    Engine::Button* autoNext = ButtonAt("Window/AutoNextBlock/Buy", sw->prestige_Panel);
    ASSERT_NE(autoNext, nullptr);
    EXPECT_TRUE(autoNext->interactable) << "150 points buy the 100-point option";
    Capture("online-panels-prestige-" + shape + ".png");
    Click(*cash->gameObject());
    EXPECT_FLOAT_EQ(m->prestige->mainScore_Speed, 151.0f);
    EXPECT_EQ(m->prestige->valueForCollect, 0.0f);
    EXPECT_EQ(M::score_Mev, 0.0);
    EXPECT_FALSE(sw->prestige_Panel->activeSelf()) << "the event-run reset shuts the panel";
    // The visual-option chooser opened once the multiplier passed 10; it is put away.
    if (sw->visual_Type_Panel && sw->visual_Type_Panel->activeSelf()) sw->Open_Visual_Type_Panel();
    Steps(2);

    // With the auto-next option bought the three tracks are offered; too few points dim them.
    m->prestige->autoNextBlock = true;
    m->prestige->valueForCollect = 600.0f;
    ASSERT_NO_FATAL_FAILURE(ClickAt("OnlineEvent/Screen/Actions/PrestigeBttn"));
    ASSERT_TRUE(sw->prestige_Panel->activeInHierarchy());
    EXPECT_TRUE(ButtonAt("Window/OfflineTrack/Buy", sw->prestige_Panel)->interactable);
    EXPECT_TRUE(ButtonAt("Window/GunSpeedTrack/Buy", sw->prestige_Panel)->interactable);
    EXPECT_FALSE(At("Window/AutoNextBlock", sw->prestige_Panel)->activeSelf());
    Capture("online-panels-prestige-tracks-" + shape + ".png");
    // The first offline level spends all 600 points and starts a new run.
    ASSERT_NO_FATAL_FAILURE(ClickAt("Window/OfflineTrack/Buy", sw->prestige_Panel));
    EXPECT_EQ(m->prestige->offlinePrestige_LVL, 0);
    EXPECT_FLOAT_EQ(m->prestige->offlinePrestigeValue, 0.1f);
    EXPECT_EQ(m->prestige->valueForCollect, 0.0f);
    EXPECT_FALSE(sw->prestige_Panel->activeSelf());

    // Boosts: the offer is open once its cool-down has passed; 5 quants buy 120 s of gun speed.
    Engine::Button* boostsBttn = ButtonAt("OnlineEvent/Screen/Actions/BoostsBttn");
    ASSERT_NE(boostsBttn, nullptr);
    EXPECT_FALSE(boostsBttn->interactable) << "shut for the first 600 s";
    Capture("online-panels-boosts-shut-" + shape + ".png");
    m->rwrdx5->currentTimeForStartRewardBlock = OnlineOne_5x60sec::timerBase;
    m->rwrdx5->OpenCloseTimerText_BonusBttn();
    Steps(1);
    ASSERT_TRUE(boostsBttn->interactable);
    Click(*boostsBttn->gameObject());
    ASSERT_TRUE(sw->OnlineOne_5x60sec_Panel->activeInHierarchy());
    Capture("online-panels-boosts-" + shape + ".png");
    ASSERT_NO_FATAL_FAILURE(ClickAt("Window/GunSpeed/QuantsSmall", sw->OnlineOne_5x60sec_Panel));
    EXPECT_TRUE(m->rwrdx5->speedGun.isActive);
    // The one-second tick may pass during the click's frames.
    EXPECT_NEAR(m->rwrdx5->speedGun.currentTimer, OnlineOne_5x60sec::timer_Smallquant, 1);
    EXPECT_EQ(LnObj::sin->mnPr->quant, quants - 5);
    EXPECT_FALSE(sw->OnlineOne_5x60sec_Panel->activeSelf());
    EXPECT_FALSE(boostsBttn->interactable);
    EXPECT_TRUE(At("OnlineEvent/Screen/Gun/Boosts/GunSpeed")->activeInHierarchy());

    // Contracts: 2 quants buy 900 s of auto-fire.
    ASSERT_NO_FATAL_FAILURE(ClickAt("OnlineEvent/Screen/Actions/ContractsBttn"));
    ASSERT_TRUE(sw->rewardContract_LearnPanel->activeInHierarchy());
    Capture("online-panels-contracts-" + shape + ".png");
    ASSERT_NO_FATAL_FAILURE(ClickAt("Window/AutoFire/Quants", sw->rewardContract_LearnPanel));
    EXPECT_TRUE(R::autoFire);
    EXPECT_NEAR(R::timerAutoFire, R::baseTimer_AutoFire, 1);
    EXPECT_EQ(LnObj::sin->mnPr->quant, quants - 7);
    Capture("online-panels-contracts-bought-" + shape + ".png");
    // Until the event's end: the notice stands over the purchases, which buy nothing now.
    LnObj::sin->IncreaseQuants(R::costQuant_Infinity);
    ASSERT_NO_FATAL_FAILURE(ClickAt("Window/UntilEnd/Quants", sw->rewardContract_LearnPanel));
    EXPECT_TRUE(R::infinityBonusTime);
    EXPECT_EQ(LnObj::sin->mnPr->quant, quants - 7);
    EXPECT_TRUE(At("Window/UntilEndNotice", sw->rewardContract_LearnPanel)->activeSelf());
    EXPECT_FALSE(ButtonAt("Window/AutoCollect/Quants", sw->rewardContract_LearnPanel)->interactable);
    Capture("online-panels-contracts-until-end-" + shape + ".png");
    ASSERT_NO_FATAL_FAILURE(ClickAt("Window/Close", sw->rewardContract_LearnPanel));
    EXPECT_FALSE(sw->rewardContract_LearnPanel->activeSelf());
    Capture("online-panels-running-" + shape + ".png");

    // The offer for the time away: doubled for 3 quants and taken.
    P::totoalPrestige_Offline = 10.0f;
    P::timer_Offline = 3600.0f;
    sw->Open_Offline_Prestige_Panel();
    Steps(2);
    ASSERT_TRUE(sw->prestige_offline_Panel->activeInHierarchy());
    Capture("online-panels-offline-" + shape + ".png");
    ASSERT_NO_FATAL_FAILURE(ClickAt("Window/Quants", sw->prestige_offline_Panel));
    EXPECT_FLOAT_EQ(P::totoalPrestige_Offline, 20.0f);
    const float before = m->prestige->valueForCollect;
    ASSERT_NO_FATAL_FAILURE(ClickAt("Window/Take", sw->prestige_offline_Panel));
    EXPECT_FLOAT_EQ(m->prestige->valueForCollect, before + 20.0f);
    EXPECT_FALSE(sw->prestige_offline_Panel->activeSelf());
    Stop();
    ServerAddress::ClearOverride();
  }
}

}  // namespace
