// The techno-upgrade shop, the techno-point panel and the restart of a completed cycle in a real
// window (under Xvfb when there is no display), played with the mouse; every panel saved for a
// look under build/frontend-test-output/techno-*.png.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Little/FinishCompLinePanel.h"
#include "ComputerLocation/Ups/BlockTechnoUp.h"
#include "ComputerLocation/Ups/UpTechnoPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "GameWindowTest.h"

namespace {

class TechnoShopWindow : public FrontendTest::GameWindowTest {};

TEST_F(TechnoShopWindow, AnUpgradeBoughtAndTheCycleRestartedWithTheMouse) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    LnObj& hub = *LnObj::sin;
    OpenClosePanels& ocp = *hub.openClosePanels;
    ComputerLineProgress& comp = *hub.computerLinePr;
    Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
    hub.dataBaseResearh->compLineResearched = true;
    hub.dataBaseResearh->colliderResearchOpen = true;
    hub.dataBaseResearh->cardGeneratorOpen = true;
    comp.MainTechoPoints = 5;
    comp.allCompleted = 1;

    // The shop: the energy upgrade bought with its button.
    ocp.OpenTechnoPointUpgradePanel();
    Steps(3);
    UpTechnoPanel& shop = *comp.upPrgsInfoPanel;
    Capture("techno-shop-" + shape + ".png");
    ASSERT_TRUE(shop.energy->upgrBttn->interactable);
    Click(*shop.energy->upgrBttn->gameObject());
    EXPECT_EQ(comp.upPrgs.energy_UpTecno_Lv, 0);
    EXPECT_EQ(comp.MainTechoPoints, 2);
    EXPECT_EQ(shop.tp_ValTxt->text, "2");
    EXPECT_FALSE(shop.energy->upgrBttn->interactable);
    Capture("techno-shop-bought-" + shape + ".png");
    // The last rows, scrolled to.
    ocp.technoPointUpgradePanel->Find("Window/Rows")->GetComponent<Engine::ScrollRect>()->SetNormalizedPosition(
        {0.0f, 0.0f});
    Capture("techno-shop-end-" + shape + ".png");
    ocp.technoPointUpgradePanel->Find("Window/Rows")->GetComponent<Engine::ScrollRect>()->SetNormalizedPosition(
        {0.0f, 1.0f});
    Steps(2);
    // Two points left buy nothing that costs three.
    Click(*shop.energy->upgrBttn->gameObject());
    EXPECT_EQ(comp.upPrgs.energy_UpTecno_Lv, 0);
    Click(*ocp.technoPointUpgradePanel->Find("Window/Close"));
    EXPECT_FALSE(ocp.technoPointUpgradePanel->activeSelf());

    // The techno-point panel of the third technology, taken with its button.
    comp.allOpenTechnology = 3;
    ocp.OpenTechnoPointOnePanel();
    Steps(3);
    Capture("techno-point-" + shape + ".png");
    Click(*ocp.oneTechoPointsPanel->Find("Window/Take"));
    EXPECT_FALSE(ocp.oneTechoPointsPanel->activeSelf());

    // The eighth technology bought: the restart panel, and the new cycle started with the mouse.
    comp.allOpenTechnology = 8;
    comp.gettingTechnoPoints = 7;
    comp.flops = 1.0e9;
    ocp.OpenFinishedCompLinePanel();
    Steps(3);
    FinishCompLinePanel& fin = *ocp.finishedCompPanel->GetComponent<FinishCompLinePanel>();
    Capture("techno-restart-" + shape + ".png");
    Click(*fin.startOverBttn->gameObject());
    EXPECT_EQ(comp.allCompleted, 2);
    EXPECT_EQ(comp.allOpenTechnology, 0);
    EXPECT_FALSE(fin.closeBttn->interactable);
    Capture("techno-restart-running-" + shape + ".png");
    // A quarter second of frames at 60 a second.
    Steps(20);
    EXPECT_FALSE(ocp.finishedCompPanel->activeSelf());
    EXPECT_EQ(comp.flops, 0.0);
    EXPECT_TRUE(fin.closeBttn->interactable);
    Capture("techno-after-restart-" + shape + ".png");
  }
}

}  // namespace
