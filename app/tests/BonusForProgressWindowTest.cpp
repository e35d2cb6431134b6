// The bonus-for-progress panel in a real window against our real game server, whose event has
// ended and whose next one waits: the location menu's online entry opens the panel, main-game
// progress fills a line, and once the next event starts its boost is started with the mouse and
// its badge shows beside the gun. Screenshots under build/frontend-test-output/bonus-progress-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/HttpService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "OnlineWindowTest.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/VisualTimer.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "../../tests/ServerProcess.h"

namespace {

using C = OnlineEventControler;
using M = MnPr_OnlineFirst;

constexpr int kActive = 432000;
constexpr int kPending = 86400;
// Into the gap after the first event.
constexpr int kIntoGap = 100;

class BonusForProgressWindow : public FrontendTest::OnlineWindowTest {
 protected:
  static OnlineFisrt_BoostForOfflineProgress* Lines() { return LnObj::sin->mnPr_Online1->offlineProgressBoost; }
  static OpenClosePanels* Panels() { return LnObj::sin->openClosePanels; }
};

TEST_F(BonusForProgressWindow, TheEntryOpensThePanelProgressFillsALineAndItsBoostStartsWithTheEvent) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    ServerProcess server({"--active-seconds", std::to_string(kActive), "--pending-seconds", std::to_string(kPending)});
    ASSERT_TRUE(server.running());
    server.Advance(kActive + kIntoGap);
    ASSERT_TRUE(ServerAddress::SetOverride(server.Url()));
    Start(w, h, 0.25);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "PENDING" && Lines()->inizialization; }, 400));
    EXPECT_GT(C::curentTimeToStart, kPending - kIntoGap - 60);

    // Techno points earned in the data centre feed the second line.
    LnObj::sin->computerLinePr->MainTechoPoints_Achive = 5000;
    EventMaster::tecnoCardAchive_Event.Raise();

    LocationButton* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Click(*menu->gameObject()->Find("LocationMenuButton"));
    Steps(4);
    ASSERT_TRUE(menu->onlineEntry->interactable);
    EXPECT_FALSE(menu->onlineUnavailable_Go->activeSelf());
    Click(*menu->onlineEntry->gameObject());
    Steps(4);
    Engine::GameObject* panelGo = Panels()->bonusForProgress_Panel;
    ASSERT_TRUE(panelGo->activeInHierarchy());
    EXPECT_FALSE(DataBaseOnlineFirst::locationOpen) << "the panel, not the event's screen";
    auto* panel = panelGo->GetComponent<Panel_OnlineFisrt_BoostForOfflineProgress>();
    LineFillingBonus* techno = panel->technocardsVisual;
    EXPECT_EQ(techno->value_Txt->text, "5000");
    EXPECT_FALSE(techno->lineClosed_Go->activeSelf());
    EXPECT_TRUE(panel->modulesLvVisual->lineClosed_Go->activeSelf()) << "no module in use yet";
    EXPECT_TRUE(panel->beforeTxt_GO->activeSelf());

    // The shown panel fills the line on every fixed step: one fill a step.
    Steps(8);
    const int fills = Lines()->technocardsFillings->quaLineFills;
    EXPECT_GT(fills, 0);
    EXPECT_EQ(Lines()->technocardsBonus->timerBonus, 2 * fills);
    EXPECT_FALSE(techno->currentPower_Txt->text.empty());
    EXPECT_FALSE(techno->getBonus_Go->interactable) << "the boost waits for the event";
    Capture("bonus-progress-pending-" + shape + ".png");

    // The next event starts: the server's clock moves on and the game follows it.
    server.Advance(kPending);
    session->scene().SendApplicationFocus(false);
    session->scene().SendApplicationFocus(true);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "ACTIVE" && M::eventWork; }, 400));
    Steps(6);  // the header follows on the next tick
    EXPECT_TRUE(panelGo->activeInHierarchy());
    EXPECT_TRUE(panel->afterTxt_GO->activeSelf()) << "the countdown to the event's end";
    ASSERT_TRUE(techno->getBonus_Go->interactable);
    EXPECT_FALSE(panel->modulesLvVisual->getBonus_Go->interactable) << "nothing filled, nothing to start";
    Capture("bonus-progress-active-" + shape + ".png");

    Click(*techno->getBonus_Go->gameObject());
    Steps(2);
    ASSERT_EQ(Lines()->technocardsBonus->statusBonus, Enums::BonusStatus::working);
    EXPECT_TRUE(techno->bonusActive_Go->activeSelf());
    EXPECT_FALSE(panel->modulesLvVisual->getBonus_Go->interactable) << "one boost of a type at a time";
    EXPECT_GT(Lines()->CheckSpeedBoost(), 1.0f);
    Capture("bonus-progress-running-" + shape + ".png");

    // Over the event's screen its badge shows beside the gun; the screen leads back to the panel.
    Click(*panelGo->Find("Window/Close"));
    Steps(2);
    EXPECT_FALSE(panelGo->activeInHierarchy());
    if (!menu->isFrameOpen) {
      Click(*menu->gameObject()->Find("LocationMenuButton"));
      Steps(4);
    }
    Click(*menu->onlineEntry->gameObject());
    Steps(4);
    ASSERT_TRUE(DataBaseOnlineFirst::locationOpen);
    const VisualTimer* badge = Lines()->speedTimer;
    EXPECT_TRUE(badge->thisGo->activeInHierarchy());
    EXPECT_FALSE(badge->powerTxt->text.empty());
    Capture("bonus-progress-badge-" + shape + ".png");
    Engine::GameObject* open = session->scene().Find("OnlineEvent/Screen/Actions/BonusForProgress");
    ASSERT_NE(open, nullptr);
    Click(*open);
    Steps(2);
    EXPECT_TRUE(panelGo->activeInHierarchy());
    Click(*techno->gameObject()->Find("Help"));
    Steps(2);
    EXPECT_TRUE(Panels()->bonusForProgressInfo_Panel->activeInHierarchy());
    Capture("bonus-progress-help-" + shape + ".png");
    Stop();
    ServerAddress::ClearOverride();
  }
}

}  // namespace
