// The data centre played through in a real window (under Xvfb when there is no display) with the
// mouse only, along the controls that lead from the line screen to every panel: entered from the
// main field's location menu; lines opened and levelled; a prestige placed; an upgrade bought in
// the techno shop; a help topic read; the eight technologies bought through the quick buy with
// their techno-point panels, the restart and the gold transistor it brings; a timed offer taken.
// Screenshots under build/frontend-test-output/dc-flow-*.png.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/LearningComp.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "ComputerLocation/Ups/BlockTechnoUp.h"
#include "ComputerLocation/Ups/UpTechnoPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameWindowTest.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::GameObject;
using R = RewardBlockCompLine;

class DataCentreFlowWindow : public FrontendTest::GameWindowTest {
 protected:
  // Frames of the manual clock at 60 a second: the routines and the one-second tick wait in
  // real time.
  void Seconds(double s) { Steps(static_cast<int>(s * 60.0) + 2); }
  GameObject* At(GameObject* root, const std::string& path) {
    GameObject* o = root ? root->Find(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // Clicks a control that the player can see and press.
  void Press(GameObject* root, const std::string& path) {
    GameObject* o = At(root, path);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    if (auto* b = o->GetComponent<Engine::Button>()) {
      ASSERT_TRUE(b->interactable) << path;
    }
    Click(*o);
  }
  static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
};

double GoldSum(const ComputerLineProgress& c) {
  double sum = 0;
  for (const auto* gold : {c.gold_profit_Bust.get(), c.gold_speed_Bust.get(), c.gold_cost_Bust.get()})
    for (double v : *gold) sum += v;
  return sum;
}

TEST_F(DataCentreFlowWindow, TheDataCentrePlayedThroughWithTheMouse) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{432, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    LnObj& hub = *LnObj::sin;
    OpenClosePanels& ocp = *hub.openClosePanels;
    ComputerLineProgress& comp = *hub.computerLinePr;
    DataBaseComputer& db = *DataBaseComputer::instance;
    Engine::Scene& scene = session->scene();
    // Set-up: the data centre researched and visited before, techno points of an earlier cycle,
    // antimatter for the level-ups.
    Engine::PlayerPrefs::SetFlag("ComputerFirstOpen");
    hub.dataBaseResearh->compLineResearched = true;
    comp.MainTechoPoints = 3;
    hub.Antimater_Inc(1000.0f);

    // Entered from the main field's location menu.
    GameObject* mainMenu = scene.Find("LocationMenuCanvas/LocationMenu");
    ASSERT_NE(mainMenu, nullptr);
    Press(mainMenu, "LocationMenuButton");
    ASSERT_TRUE(Shown(mainMenu->Find("Frame/Entries")));
    Capture("dc-flow-menu-" + shape + ".png");
    Press(mainMenu, "Frame/Entries/DataCentre");
    GameObject* screen = scene.Find("DataCentre");
    ASSERT_TRUE(Shown(screen));
    EXPECT_TRUE(db.computerLockationOpen);
    GameObject* rows = At(screen, "Rows/Content");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(comp.allOpenLine, 1);
    EXPECT_TRUE(Shown(rows->Find("Line0/Running")));
    EXPECT_TRUE(Shown(rows->Find("Line1/Offer")));
    EXPECT_FALSE(Shown(rows->Find("Line2")));
    Capture("dc-flow-entered-" + shape + ".png");
    // The screen's own location menu lies over it, and closes again.
    GameObject* menu = At(screen, "LocationMenu");
    ASSERT_NE(menu, nullptr);
    Press(menu, "LocationMenuButton");
    ASSERT_TRUE(Shown(menu->Find("Frame/Entries")));
    Capture("dc-flow-location-menu-" + shape + ".png");
    Press(menu, "Frame/Entries/Close");
    EXPECT_FALSE(Shown(menu->Find("Frame/Entries")));
    EXPECT_TRUE(Shown(screen));

    // Three more lines opened through their offers: each raises the flops per second.
    hub.IcnFlops(db.costUpStartData[3] * 2);
    for (int i = 1; i <= 3; ++i) {
      const std::string line = "Line" + std::to_string(i);
      SCOPED_TRACE(line);
      const double before = comp.flops_speed;
      Press(rows, line + "/Offer");
      EXPECT_EQ(comp.allOpenLine, i + 1);
      EXPECT_GT(comp.flops_speed, before);
      EXPECT_TRUE(Shown(rows->Find(line + "/Running")));
      EXPECT_FALSE(Shown(rows->Find(line + "/Offer")));
    }
    EXPECT_TRUE(Shown(rows->Find("Line4/Offer")));
    EXPECT_EQ(hub.infoTxt->technoRes_speed->text.find('+'), 0u) << hub.infoTxt->technoRes_speed->text;
    Capture("dc-flow-lines-open-" + shape + ".png");

    // The first line levelled to its next milestone, the second by one level.
    Press(screen, "UpOption");
    ASSERT_EQ(UpOption_ComputerLine::upOption, 1);
    Steps(1);
    double before = comp.flops_speed;
    const std::string perSecond = hub.infoTxt->technoRes_speed->text;
    Press(rows, "Line0/Running/LevelUp");
    EXPECT_EQ((*comp.current_Lvl)[0], 9);
    EXPECT_EQ((*comp.limitProgressLvl)[0], 1);
    EXPECT_GT(comp.flops_speed, before);
    EXPECT_NE(hub.infoTxt->technoRes_speed->text, perSecond);
    Press(screen, "UpOption");
    Press(screen, "UpOption");
    ASSERT_EQ(UpOption_ComputerLine::upOption, 0);
    Steps(1);
    before = comp.flops_speed;
    Press(rows, "Line1/Running/LevelUp");
    EXPECT_EQ((*comp.current_Lvl)[1], 1);
    EXPECT_GT(comp.flops_speed, before);
    Capture("dc-flow-levelled-" + shape + ".png");

    // Four lines open: a prestige is due, and the tutorial points at it.
    ASSERT_GT(comp.prestigeNow, 0.0);
    LearningComp& learning = *hub.learningComp;
    Steps(2);
    ASSERT_EQ(learning.step, 1);
    ASSERT_TRUE(Shown(learning.fisrtPrstigePanel));
    Capture("dc-flow-prestige-due-" + shape + ".png");

    // The screen's prestige button opens the panel; distributed, one line is left open and the
    // boost shows on its row.
    const double prestige = comp.prestigeNow;
    Press(screen, "Prestige");
    GameObject* prestigePanel = ocp.prestigeCompPanel;
    ASSERT_TRUE(Shown(prestigePanel));
    Capture("dc-flow-prestige-panel-" + shape + ".png");
    Press(prestigePanel, "Window/Distribute");
    Seconds(2.0);
    EXPECT_EQ((*comp.profit_Bust)[0], 1.0 + prestige);
    EXPECT_EQ(comp.allOpenLine, 1);
    EXPECT_EQ(learning.step, 2);
    Capture("dc-flow-prestige-placed-" + shape + ".png");
    Press(prestigePanel, "Window/Close");
    EXPECT_FALSE(Shown(prestigePanel));
    EXPECT_TRUE(Shown(rows->Find("Line0/Running")));
    EXPECT_TRUE(Shown(rows->Find("Line1/Offer")));
    EXPECT_FALSE(Shown(rows->Find("Line1/Running")));
    EXPECT_FALSE(Shown(rows->Find("Line2")));
    EXPECT_EQ((*comp.current_Lvl)[0], 0);
    const CurrentLine& first = *hub.allLines->allLineComp[0]->lineComp_Current;
    EXPECT_NE(first.profitBustText->text.find('3'), std::string::npos) << first.profitBustText->text;
    Capture("dc-flow-after-prestige-" + shape + ".png");
    Press(learning.seeWhatYuoDoPanel, "Done");
    EXPECT_FALSE(Shown(learning.seeWhatYuoDoPanel));

    // The header's techno-upgrade button opens the shop; the energy upgrade is bought.
    Press(screen, "TechnoShop");
    GameObject* shopPanel = ocp.technoPointUpgradePanel;
    ASSERT_TRUE(Shown(shopPanel));
    UpTechnoPanel& shop = *comp.upPrgsInfoPanel;
    EXPECT_EQ(shop.tp_ValTxt->text, "3");
    Capture("dc-flow-shop-" + shape + ".png");
    Click(*shop.energy->upgrBttn->gameObject());
    EXPECT_EQ(comp.upPrgs.energy_UpTecno_Lv, 0);
    EXPECT_EQ(comp.MainTechoPoints, 0);
    EXPECT_EQ(shop.tp_ValTxt->text, "0");
    Capture("dc-flow-shop-bought-" + shape + ".png");
    Press(shopPanel, "Window/Close");
    EXPECT_FALSE(Shown(shopPanel));
    EXPECT_EQ(At(screen, "TechnoPoints/Value")->GetComponent<Engine::Text>()->text, "0");

    // The header's help button opens the data centre's help; a topic shows its text.
    Press(screen, "Help");
    GameObject* help = ocp.learningCompInfoPanel;
    ASSERT_TRUE(Shown(help));
    Capture("dc-flow-help-" + shape + ".png");
    Press(help, "Window/Topic3");
    EXPECT_TRUE(Shown(help->Find("Window/Chosen3")));
    GameObject* text = At(help, "Window/Description/Text");
    ASSERT_TRUE(Shown(text));
    EXPECT_FALSE(text->GetComponent<Engine::Text>()->text.empty());
    Capture("dc-flow-help-topic-" + shape + ".png");
    Press(help, "Window/Close");
    EXPECT_FALSE(Shown(help));

    // The quick buy opens the other eight lines, then buys the eight technologies: a techno
    // point panel after each of the first seven, the restart panel after the eighth.
    hub.IcnFlops(db.technologyCost[7] * 2);
    GameObject* quick = At(screen, "QuickBuy");
    for (int i = 1; i < ComputerLineProgress::lineCount; ++i) Press(screen, "QuickBuy");
    ASSERT_EQ(comp.allOpenLine, ComputerLineProgress::lineCount);
    ASSERT_TRUE(comp.openAllLines);
    Capture("dc-flow-all-lines-" + shape + ".png");
    for (int t = 0; t < DataBaseComputer::MaxQua_Reseach; ++t) {
      SCOPED_TRACE("technology " + std::to_string(t));
      const int points = comp.MainTechoPoints;
      Press(screen, "QuickBuy");
      ASSERT_EQ(comp.allOpenTechnology, t + 1);
      EXPECT_EQ(comp.MainTechoPoints, points + db.techologyPointToResearch[static_cast<size_t>(t)]);
      EXPECT_TRUE(Shown(screen->Find("Technology" + std::to_string(t) + "/Opened")));
      if (t + 1 < DataBaseComputer::MaxQua_Reseach) {
        ASSERT_TRUE(Shown(ocp.oneTechoPointsPanel));
        if (t == 0) Capture("dc-flow-techno-point-" + shape + ".png");
        // Its backdrop holds the quick buy below it.
        Click(*quick);
        EXPECT_EQ(comp.allOpenTechnology, t + 1);
        Press(ocp.oneTechoPointsPanel, "Window/Take");
        EXPECT_FALSE(Shown(ocp.oneTechoPointsPanel));
      } else {
        EXPECT_FALSE(Shown(ocp.oneTechoPointsPanel));
      }
    }
    GameObject* restart = ocp.finishedCompPanel;
    ASSERT_TRUE(Shown(restart));
    Capture("dc-flow-restart-" + shape + ".png");

    // Started over: a new cycle with one line, and the gold transistors with the ticket it gave.
    const int tickets = GoldTranzistorPanel::goldBilet;
    Press(restart, "Window/StartOver");
    Seconds(0.5);
    EXPECT_FALSE(Shown(restart));
    EXPECT_EQ(comp.allCompleted, 1);
    EXPECT_EQ(comp.allOpenTechnology, 0);
    EXPECT_EQ(comp.allOpenLine, 1);
    EXPECT_EQ(comp.flops, 0.0);
    GameObject* gold = ocp.goldTranzistorsPanel;
    ASSERT_TRUE(Shown(gold));
    EXPECT_EQ(GoldTranzistorPanel::goldBilet, tickets + 1);
    Capture("dc-flow-gold-" + shape + ".png");
    const double goldBefore = GoldSum(comp);
    Press(gold, "Window/ForTicket");
    EXPECT_EQ(GoldTranzistorPanel::goldBilet, tickets);
    Seconds(1.2);
    Capture("dc-flow-gold-rolling-" + shape + ".png");
    Seconds(1.6);
    EXPECT_EQ(GoldSum(comp), goldBefore + GoldTranzistorPanel::goldTransistorQua);
    Capture("dc-flow-gold-rolled-" + shape + ".png");
    Press(gold, "Window/Close");
    EXPECT_FALSE(Shown(gold));
    EXPECT_TRUE(Shown(rows->Find("Line0/Running")));
    EXPECT_FALSE(Shown(rows->Find("Line2")));
    Capture("dc-flow-new-cycle-" + shape + ".png");

    // A completed cycle opens the way from the shop to the gold transistors.
    Press(screen, "TechnoShop");
    ASSERT_TRUE(Shown(shopPanel));
    Press(shopPanel, "Window/GoldTransistors");
    EXPECT_TRUE(Shown(gold));
    EXPECT_FALSE(Shown(shopPanel));
    Press(gold, "Window/Close");

    // The timed offer: 90 one-second ticks after the last, its icon in the top band.
    R& offers = *scene.Find("Managers/DataCentreRewardOffers")->GetComponent<R>();
    ASSERT_FALSE(Shown(offers.rewardBlock));
    R::timerNow = R::timerRwrd;
    // The count is the game's own: its frames run without being drawn, the last second drawn.
    for (int i = 0; i < 89 * 60; ++i) session->Frame();
    EXPECT_FALSE(Shown(offers.rewardBlock));
    Seconds(1.0);
    ASSERT_TRUE(Shown(offers.rewardBlock));
    EXPECT_EQ(offers.rewardBlock->parent(), screen->Find("RewardSpot"));
    Capture("dc-flow-offer-icon-" + shape + ".png");
    Press(offers.rewardBlock, "Disc");
    GameObject* offerPanel = ocp.rewardCompPanel;
    ASSERT_TRUE(Shown(offerPanel));
    Capture("dc-flow-offer-panel-" + shape + ".png");
    const int kind = R::rewardNumber;
    const double flops = comp.flops;
    Press(offerPanel, "Window/Reward");
    Steps(10);
    EXPECT_FALSE(Shown(offerPanel));
    EXPECT_FALSE(Shown(offers.rewardBlock));
    if (kind == 0 || kind == 1) {
      EXPECT_TRUE(Shown(offers.bonusBlock));
      EXPECT_TRUE(R::profitBonusRwrd > 1 || R::speedBonusRwrd > 1);
    } else {
      EXPECT_GT(comp.flops, flops);
    }
    Capture("dc-flow-offer-taken-" + shape + ".png");
  }
}

}  // namespace
