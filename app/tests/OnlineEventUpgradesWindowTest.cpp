// The gun event's upgrade panels in a real window against our real game server: from the row
// under the gun the mouse hires the event scientist and buys his upgrades, buys a gun level
// with MeV and applies a proton. Screenshots under
// build/frontend-test-output/online-upgrades-*.png.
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
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/ElectronBullet/ElectronBulletPanel.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"
#include "../../tests/ServerProcess.h"

namespace {

using C = OnlineEventControler;
using M = MnPr_OnlineFirst;
using S = OnlineFirstLegendary;

// Fixture for walking the event's upgrade panels by mouse. Its helpers find an object, check that
// it can be used, click it and run a few frames so the game can react before the next check. They
// return void because gtest's ASSERT macros leave the enclosing function with a plain return.
class OnlineEventUpgradesWindow : public FrontendTest::OnlineWindowTest {
 protected:
  GameObject* Find(const std::string& path) const { return session->scene().Find(path); }
  // The event's screen, opened from the location menu as a player does.
  void OpenEvent() {
    GameObject* root = Find("LocationMenuCanvas");
    // A missing canvas gives a null menu here, so the one ASSERT below reports either lookup
    // failing.
    LocationButton* menu = root ? root->GetComponentInChildren<LocationButton>(true) : nullptr;
    ASSERT_NE(menu, nullptr);
    GameObject* toggle = menu->gameObject()->Find("LocationMenuButton");
    ASSERT_NE(toggle, nullptr);
    Click(*toggle);
    // At the quarter second per frame passed to Start, four frames are one game second.
    Steps(4);
    ASSERT_NE(menu->onlineEntry, nullptr);
    ASSERT_TRUE(menu->onlineEntry->interactable);
    Click(*menu->onlineEntry->gameObject());
    Steps(4);
    ASSERT_TRUE(DataBaseOnlineFirst::locationOpen);
  }
  // name is the button's object name in the row under the gun: "Bullets" becomes
  // OnlineEvent/Screen/Actions/Bullets. It also labels a failure.
  void ClickAction(const std::string& name) {
    GameObject* b = Find("OnlineEvent/Screen/Actions/" + name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->activeInHierarchy()) << name;
    Click(*b);
    Steps(2);
  }
  // Checks that the button exists, is shown and is enabled before clicking, so a dimmed control
  // fails here under the label in what, not later as a purchase that did not happen.
  void ClickButton(Engine::Button* b, const char* what) {
    ASSERT_NE(b, nullptr) << what;
    ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << what;
    ASSERT_TRUE(b->interactable) << what;
    Click(*b->gameObject());
    Steps(2);
  }
  // The path is relative to window, so each panel's own Close is pressed even though several
  // panels have one.
  void ClickClose(GameObject* window) {
    ASSERT_NE(window, nullptr);
    GameObject* close = window->Find("Close");
    ASSERT_NE(close, nullptr);
    Click(*close);
    Steps(2);
  }
};

TEST_F(OnlineEventUpgradesWindow, TheMouseHiresBuysAndAppliesFromTheRowUnderTheGun) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  // Each window shape gets its own server and its own game run, so the second pass expects the
  // starting state again: no scientist hired, gun at level 1.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    ServerProcess server;
    ASSERT_TRUE(server.running());
    // Set before Start, so the game's first requests already go to this local server.
    ASSERT_TRUE(ServerAddress::SetOverride(server.Url()));
    Start(w, h, 0.25);
    // At most 400 frames, which is 100 game seconds, for the server's answer to arrive and the
    // event to be running; the menu entry is expected to be enabled after that.
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "ACTIVE" && M::eventWork; }, 400));
    // A failed ASSERT ends only the helper it stands in; this wrapper makes the failure end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(OpenEvent());
    M* m = LnObj::sin->mnPr_Online1;
    MnPr& game = *LnObj::sin->mnPr;
    // Covers the 500 MeV hire and leaves 100. The test never fires or collects, so the exact MeV
    // checks below depend only on these grants and the purchases.
    m->Mev_Increese(600.0);
    LnObj::sin->IncreaseQuants(500);
    Steps(2);

    // The scientist: the MeV hire once 500 MeV are there, then his rows.
    S& s = *m->legendaryUps;
    OnlineLegendary_Panel& sp = *s.panel;
    ClickAction("Scientist");
    ASSERT_TRUE(sp.gameObject()->activeInHierarchy());
    EXPECT_TRUE(sp.hirePanel->activeSelf());
    EXPECT_FALSE(sp.upgradePanel->activeSelf());
    ASSERT_TRUE(sp.buyEnter->activeSelf());
    EXPECT_FALSE(sp.buyQuants->activeSelf());
    Capture("online-upgrades-hire-" + shape + ".png");
    ClickButton(sp.buyEnter->GetComponent<Engine::Button>(), "hire for MeV");
    EXPECT_TRUE(S::legendaryOpen);
    EXPECT_DOUBLE_EQ(M::score_Mev, 100.0);
    EXPECT_FALSE(sp.hirePanel->activeSelf());
    EXPECT_TRUE(sp.upgradePanel->activeSelf());
    EXPECT_EQ(sp.rate.lvl_Now_Max_Text->text, "0/100");
    // Too little MeV for the first rate level (1000): its button is off until there is.
    EXPECT_FALSE(sp.rate.upForMev->interactable);
    // 100 + 1000 = 1100 MeV; the level takes 1000 and leaves the 100 checked below.
    m->Mev_Increese(1000.0);
    Steps(2);
    ClickButton(sp.rate.upForMev, "rate level for MeV");
    EXPECT_EQ(s.rate_Lvl, 1);
    EXPECT_DOUBLE_EQ(M::score_Mev, 100.0);
    EXPECT_FLOAT_EQ(s.rate_TotalBonus, 0.002f);
    EXPECT_EQ(sp.rate.lvl_Now_Max_Text->text, "1/100");
    // Quants: the lock first, then a cell level for 75 quants.
    EXPECT_FALSE(sp.upCell.upForQuants->interactable);
    ClickButton(sp.upgradePanel->Find("QuantLock")->GetComponent<Engine::Button>(), "scientist's quant lock");
    EXPECT_FALSE(OnlineLegendary_Panel::lockQuantBttn);
    // Read just before the purchase; it is also the amount put back after the shop check.
    const int quants = game.quant;
    ClickButton(sp.upCell.upForQuants, "cell level for quants");
    EXPECT_EQ(s.upCell_Lvl, 1);
    // Levels paid with quants have their own counter beside the total; this first level raises
    // both to 1.
    EXPECT_EQ(s.upCell_Lvl_For_Quant, 1);
    EXPECT_EQ(game.quant, quants - 75);
    Capture("online-upgrades-scientist-" + shape + ".png");
    // Too few quants: the shop, which lies below the event's panels, is shown instead of the
    // panel, and nothing is bought.
    OpenClosePanels& panels = *LnObj::sin->openClosePanels;
    game.quant = 10;
    ClickButton(sp.moreMev.upForQuants, "experience level for too few quants");
    // Either of two shop panels may be the one in use. If neither opened, the second is picked and
    // the next check fails.
    GameObject* shop = panels.shopPanel->activeSelf() ? panels.shopPanel : panels.shopPanel_RU;
    EXPECT_TRUE(shop->activeInHierarchy());
    EXPECT_FALSE(sp.gameObject()->activeInHierarchy());
    EXPECT_EQ(s.moreMev_Lvl, 0);
    EXPECT_EQ(game.quant, 10);
    Capture("online-upgrades-shop-" + shape + ".png");
    panels.ClosePanel(shop);
    Steps(2);
    game.quant = quants;
    ClickAction("Scientist");
    ASSERT_TRUE(sp.gameObject()->activeInHierarchy());
    // Once hired, the scientist's panel opens on his upgrades and no longer on the hire offer.
    EXPECT_TRUE(sp.upgradePanel->activeSelf());
    ClickClose(sp.gameObject());
    EXPECT_FALSE(sp.gameObject()->activeInHierarchy());

    // The gun: one level for 5 MeV; the gun's view follows.
    EnergoGun& gun = *m->gun;
    UpgradeGunPanel& gp = *gun.upgradeGun->upPanel;
    ClickAction("GunUpgrades");
    ASSERT_TRUE(gp.gameObject()->activeInHierarchy());
    // rfind with position 0 tests for a prefix: "1/..." gives 0, anything else npos. The maximum
    // after the slash is left open.
    EXPECT_EQ(gp.gunLvl_BL->lvl_Now_Max_Text->text.rfind("1/", 0), 0u);
    ClickButton(gp.gunLvl_BL->upForMev, "gun level for MeV");
    EXPECT_EQ(gun.lvl_gun, 2);
    EXPECT_DOUBLE_EQ(M::score_Mev, 95.0);
    EXPECT_EQ(gp.gunLvl_BL->lvl_Now_Max_Text->text.rfind("2/", 0), 0u);
    EXPECT_EQ(gp.gunLvl_Txt->text, "2");
    // The level is shown in two places, in the panel and on the gun's view, and both must follow
    // the purchase.
    EXPECT_EQ(m->mainPanel->gunVis->gunLvl_Txt->text, "2");
    // The ten-level tab offers ten levels on every row.
    GameObject* tabs = gp.gameObject()->Find("BuyAmount");
    ASSERT_NE(tabs, nullptr);
    ClickButton(tabs->Find("Tab1")->GetComponent<Engine::Button>(), "ten levels");
    EXPECT_EQ(UpgradeGun::qua_Lvl_Up, 10);
    // Read on the critical chance row to show that the chosen amount reaches rows other than the
    // gun level's.
    EXPECT_EQ(gp.crit_Chance_BL->lvlToUp_Text->text, "+10 lv");
    EXPECT_TRUE(tabs->Find("Tab1/Glow")->activeSelf());
    EXPECT_FALSE(tabs->Find("Tab0/Glow")->activeSelf());
    Capture("online-upgrades-gun-" + shape + ".png");
    ClickClose(gp.gameObject());
    EXPECT_FALSE(gp.gameObject()->activeInHierarchy());

    // The beta proton, paid with antimatter as it fires; shown beside the gun once applied.
    AllBulletsList& bullets = *m->allBulets;
    game.antimatterScore = 100.0f;
    // Taken before the proton is applied, as the baseline for the 1.5 factor below.
    const double speed = gun.speed_gun;
    ClickAction("Bullets");
    GameObject* bulletPanel = LnObj::sin->openCloseOnline->bulletChosePanel_LearnPanel;
    ASSERT_NE(bulletPanel, nullptr);
    ASSERT_TRUE(bulletPanel->activeSelf());
    ElectronBulletPanel* bp = bulletPanel->GetComponentInChildren<ElectronBulletPanel>(true);
    ASSERT_NE(bp, nullptr);
    ClickButton(bp->gameObject()->Find("Kind2")->GetComponent<Engine::Button>(), "beta proton");
    // Choosing only selects: the index 2 picks the matching entry in the panel and frame arrays.
    // The gun's bullet is checked after the apply click.
    EXPECT_EQ(ElectronBulletPanel::bulletNum, 2);
    EXPECT_TRUE(bp->bulletPanel[2]->activeSelf());
    EXPECT_FALSE(bp->bulletPanel[0]->activeSelf());
    EXPECT_TRUE(bp->choosenFrame[2]->activeSelf());
    Capture("online-upgrades-bullets-" + shape + ".png");
    ClickButton(bp->appllyBttn, "apply");
    // Compares addresses: bulletNow must point at the shared b_Bullet object itself.
    EXPECT_EQ(AllBulletsList::bulletNow, &AllBulletsList::b_Bullet);
    // The tolerance scales with the speed: from 2.0 the result must be 3.0 within 0.00002.
    EXPECT_NEAR(gun.speed_gun, speed * 1.5, speed * 1e-5);
    ClickClose(bp->gameObject());
    EXPECT_FALSE(bulletPanel->activeSelf());
    EXPECT_TRUE(bullets.bulletVis_Go[2]->activeInHierarchy());
    EXPECT_FALSE(bullets.bulletVis_Go[0]->activeSelf());
    // The expected text comes from the game's own BonusText, so this checks which bullet the label
    // describes, not its wording.
    EXPECT_EQ(bullets.newPowerTxt->text, AllBulletsList::BonusText(AllBulletsList::b_Bullet));
    Capture("online-upgrades-beta-" + shape + ".png");
    // The game stops first, while its server is still running; the server object goes at the end
    // of the loop body.
    Stop();
    ServerAddress::ClearOverride();
  }
}

}  // namespace
