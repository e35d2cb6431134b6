// The data centre's line screen in a real window (under Xvfb when there is no display), played
// with the mouse: the second line opened through its offer, the first levelled up, the flops per
// second rising; a line's information panel and a technology card opened. Screenshots under
// build/frontend-test-output/datacentre-*.png.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Line_UI/UpLineBttn.h"
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "GameWindowTest.h"

namespace {

using Engine::GameObject;

class DataCentreWindow : public FrontendTest::GameWindowTest {
 protected:
  // The data centre researched and on screen.
  GameObject& Enter() {
    Engine::PlayerPrefs::SetFlag("ComputerFirstOpen");
    LnObj& hub = *LnObj::sin;
    hub.dataBaseResearh->compLineResearched = true;
    hub.transitionTo->OpenComputerLockation();
    Steps(3);
    return *session->scene().Find("DataCentre");
  }
};

TEST_F(DataCentreWindow, ALineOpenedAndLevelledWithTheMouseRaisesTheFlopsPerSecond) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    GameObject& screen = Enter();
    LnObj& hub = *LnObj::sin;
    ComputerLineProgress& comp = *hub.computerLinePr;
    ASSERT_TRUE(screen.activeInHierarchy());
    Capture("datacentre-first-visit-" + shape + ".png");

    // The second line's offer: just enough flops, which opening does not spend.
    hub.IcnFlops(comp.costFlops_Now[1] - comp.flops);
    const double before = comp.flops_speed;
    GameObject* offer = screen.Find("Rows/Content/Line1/Offer");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->activeInHierarchy());
    Capture("datacentre-offer-ready-" + shape + ".png");
    Click(*offer);
    EXPECT_EQ(comp.allOpenLine, 2);
    EXPECT_GT(comp.flops_speed, before);
    EXPECT_TRUE(screen.Find("Rows/Content/Line1/Running")->activeInHierarchy());
    EXPECT_TRUE(screen.Find("Rows/Content/Line2/Offer")->activeInHierarchy());

    // The first line levelled with the mouse, to its next milestone.
    hub.IcnFlops(1.0e4);
    hub.Antimater_Inc(100.0f);
    Click(*screen.Find("UpOption"));
    EXPECT_EQ(UpOption_ComputerLine::upOption, 1);
    Steps(1);
    GameObject* up = screen.Find("Rows/Content/Line0/Running/LevelUp");
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->GetComponent<Engine::Button>()->interactable);
    const double opened = comp.flops_speed;
    Capture("datacentre-levelup-ready-" + shape + ".png");
    Click(*up);
    EXPECT_EQ((*comp.current_Lvl)[0], 9);
    EXPECT_EQ((*comp.limitProgressLvl)[0], 1);
    EXPECT_GT(comp.flops_speed, opened);
    Capture("datacentre-levelled-" + shape + ".png");

    // A line's information panel, then its close button.
    Click(*screen.Find("Rows/Content/Line1/Running/Name"));
    GameObject* info = screen.Find("LineInfo1");
    ASSERT_TRUE(info->activeInHierarchy());
    Capture("datacentre-line-info-" + shape + ".png");
    Click(*info->Find("Window/Close"));
    Steps(20);
    EXPECT_FALSE(info->activeInHierarchy());

    // A technology marker's card.
    Click(*screen.Find("Technology2"));
    EXPECT_TRUE(screen.Find("TechnoCard")->activeInHierarchy());
    Capture("datacentre-techno-card-" + shape + ".png");
  }
}

TEST_F(DataCentreWindow, AllLinesOpenTheQuickBuyOffersTechnologies) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    GameObject& screen = Enter();
    LnObj& hub = *LnObj::sin;
    ComputerLineProgress& comp = *hub.computerLinePr;
    // Every line opened through the quick buy, then the first technology bought with it.
    hub.IcnFlops(DataBaseComputer::instance->technologyCost[0] * 2);
    GameObject* quick = screen.Find("QuickBuy");
    for (int i = 1; i < ComputerLineProgress::lineCount; ++i) Click(*quick);
    ASSERT_EQ(comp.allOpenLine, 9);
    ASSERT_TRUE(comp.openAllLines);
    Capture("datacentre-all-lines-" + shape + ".png");
    Click(*quick);
    EXPECT_EQ(comp.allOpenTechnology, 1);
    EXPECT_EQ(comp.MainTechoPoints, 1);
    Capture("datacentre-technology-bought-" + shape + ".png");
  }
}

}  // namespace
