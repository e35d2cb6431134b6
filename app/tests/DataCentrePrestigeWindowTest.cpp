// The transistor prestige, the gold transistors and the data-centre tutorial in a real window
// (under Xvfb when there is no display), played with the mouse: the tutorial's hint leads to the
// prestige panel and its first prestige, then a raised prestige is placed and a gold transistor
// rolled for a ticket; every screen saved under build/frontend-test-output/dc-prestige-*.png.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/LearningComp.h"
#include "ComputerLocation/Prestige/PrestigeCompPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "GameWindowTest.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

class DataCentrePrestigeWindow : public FrontendTest::GameWindowTest {
 protected:
  // The timed routines wait in real time: this many seconds of frames.
  void Seconds(double s) { Steps(static_cast<int>(s * 60.0) + 2); }
  void ClickPath(GameObject* root, const std::string& path) {
    GameObject* o = root->Find(path);
    ASSERT_NE(o, nullptr) << path;
    Click(*o);
  }
};

double GoldSum(const ComputerLineProgress& c) {
  double sum = 0;
  for (const auto* gold : {c.gold_profit_Bust.get(), c.gold_speed_Bust.get(), c.gold_cost_Bust.get()})
    for (double v : *gold) sum += v;
  return sum;
}

}  // namespace

TEST_F(DataCentrePrestigeWindow, APrestigeAndAGoldTransistorPlayedWithTheMouse) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    Engine::PlayerPrefs::SetFlag("ComputerFirstOpen");
    LnObj& hub = *LnObj::sin;
    OpenClosePanels& ocp = *hub.openClosePanels;
    ComputerLineProgress& comp = *hub.computerLinePr;
    DataBaseResearh::instance->compLineResearched = true;
    hub.transitionTo->OpenComputerLockation();
    comp.allOpenLine = 4;
    comp.CalcPrestige();
    Steps(3);

    // The tutorial's hint over the screen leads into the panel.
    LearningComp& learning = *hub.learningComp;
    ASSERT_EQ(learning.step, 1);
    Capture("dc-prestige-tutorial-hint-" + shape + ".png");
    ClickPath(learning.fisrtPrstigePanel, "GetTransistors");
    GameObject* panelRoot = ocp.prestigeCompPanel;
    ASSERT_TRUE(panelRoot->activeInHierarchy());
    PrestigeCompPanel& panel = *panelRoot->GetComponent<PrestigeCompPanel>();
    Capture("dc-prestige-tutorial-panel-" + shape + ".png");
    ClickPath(panelRoot, "Window/Close");
    EXPECT_TRUE(panelRoot->activeInHierarchy()) << "the tutorial holds the panel";
    ClickPath(panelRoot, "Window/Distribute");
    Seconds(2.0);
    EXPECT_EQ((*comp.profit_Bust)[0], 3.0);
    EXPECT_EQ(comp.allOpenLine, 1);
    EXPECT_EQ(learning.step, 2);
    Capture("dc-prestige-tutorial-placed-" + shape + ".png");
    ClickPath(panelRoot, "Window/Close");
    EXPECT_FALSE(panelRoot->activeInHierarchy());
    Capture("dc-prestige-tutorial-after-" + shape + ".png");
    ClickPath(learning.seeWhatYuoDoPanel, "Done");
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("LearningCompReady"));

    // A later run: a cycle completed, a ticket to spend.
    comp.allCompleted = 1;
    comp.allOpenLine = 4;
    comp.CalcPrestige();
    GoldTranzistorPanel::goldBilet = 1;
    ocp.OpenPrestigeCompLinePanel();
    Steps(3);
    Capture("dc-prestige-panel-" + shape + ".png");
    ClickPath(panelRoot, "Window/HandDistribution");
    ASSERT_TRUE(panel.infoBlock.handleTransistors_GO->activeInHierarchy());
    Capture("dc-prestige-hand-info-" + shape + ".png");
    ClickPath(panelRoot, "Window/HandInfo/Window/Close");
    EXPECT_FALSE(panel.infoBlock.handleTransistors_GO->activeInHierarchy());
    EXPECT_TRUE(panel.closeBttn->interactable);
    ClickPath(panelRoot, "Window/ChanceButton");
    ASSERT_TRUE(panel.handleDistribPanelInfo_GO->activeInHierarchy());
    Capture("dc-prestige-chance-" + shape + ".png");
    ClickPath(panelRoot, "Window/ChanceInfo/Window/Close");
    EXPECT_FALSE(panel.handleDistribPanelInfo_GO->activeInHierarchy());

    // Too few quants to double: the shop opens over the panel.
    hub.mnPr->quant = 0;
    ClickPath(panelRoot, "Window/Quants");
    ASSERT_TRUE(ocp.shopPanel->activeInHierarchy());
    EXPECT_GT(ocp.shopPanel->GetSiblingIndex(), panelRoot->GetSiblingIndex());
    Capture("dc-prestige-shop-" + shape + ".png");
    ocp.CloseShopPanal();
    Steps(2);
    ClickPath(panelRoot, "Window/Reward");
    EXPECT_EQ(comp.prestigeNow, 3.0);
    Capture("dc-prestige-raised-" + shape + ".png");
    // Placed by hand for the free charge; a locked line takes no tap.
    ASSERT_EQ(comp.handleDistrb_Current, 1);
    ClickPath(panelRoot, "Window/HandDistribution");
    ClickPath(panelRoot, "Window/HandInfo/Window/Use");
    EXPECT_EQ(comp.handleDistrb_Current, 0);
    EXPECT_TRUE(PrestigeCompPanel::bonus_Tranzistor);
    Capture("dc-prestige-hand-choice-" + shape + ".png");
    ClickPath(panelRoot, "Window/Rows/Row6/Boost1");
    EXPECT_TRUE(PrestigeCompPanel::bonus_Tranzistor);
    ClickPath(panelRoot, "Window/Rows/Row2/Boost1");
    EXPECT_FALSE(PrestigeCompPanel::bonus_Tranzistor);
    Seconds(2.0);
    EXPECT_EQ((*comp.speed_Bust)[2], 4.0);
    EXPECT_EQ(comp.allOpenLine, 1);
    Capture("dc-prestige-placed-" + shape + ".png");

    // To the gold transistors and one roll for the ticket.
    ClickPath(panelRoot, "Window/GoldEntry/GoldTransistors");
    GameObject* goldRoot = ocp.goldTranzistorsPanel;
    ASSERT_TRUE(goldRoot->activeInHierarchy());
    EXPECT_FALSE(panelRoot->activeInHierarchy());
    Steps(2);
    Capture("dc-prestige-gold-" + shape + ".png");
    const double before = GoldSum(comp);
    ClickPath(goldRoot, "Window/ForTicket");
    EXPECT_EQ(GoldTranzistorPanel::goldBilet, 0);
    Seconds(1.2);
    Capture("dc-prestige-gold-rolling-" + shape + ".png");
    Seconds(1.6);
    EXPECT_EQ(GoldSum(comp), before + GoldTranzistorPanel::goldTransistorQua);
    Capture("dc-prestige-gold-rolled-" + shape + ".png");
    ClickPath(goldRoot, "Window/Close");
    EXPECT_FALSE(goldRoot->activeInHierarchy());
  }
}
