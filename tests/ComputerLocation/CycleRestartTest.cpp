// The techno-point panel and the restart panel of a completed cycle on the main scene: what
// they show at each opening, and the restart routine on the manual clock.
#include <gtest/gtest.h>

#include <string>

#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/Little/FinishCompLinePanel.h"
#include "ComputerLocation/Little/GetTechNopointPanel.h"
#include "DataCentreScene.h"
#include "Engine/UI/Button.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/OpenClosePanels.h"

namespace {

using DataCentreTest::GameScene;
using DataCentreTest::Store;
using Engine::PlayerPrefs;

// All eight technologies bought in the second cycle, the eighth's points not yet credited.
SaveMain CycleDone() {
  SaveMain r = DataCentreTest::DataCentreRecord();
  r.allOpenTechnology = 8;
  r.gettingTechnoPoints = 7;
  r.getingLastBonusDataBase = false;
  r.goldBilet = 2;
  return r;
}

struct Panels {
  GameScene g;
  OpenClosePanels& ocp;
  FinishCompLinePanel& fin;

  explicit Panels(const SaveMain& r)
      : g(Stored(r)),
        ocp(*g.hub().openClosePanels),
        fin(*ocp.finishedCompPanel->GetComponent<FinishCompLinePanel>()) {}
  static std::function<void(MainScene&)> Stored(const SaveMain& r) {
    Store(r);
    return {};
  }
  ComputerLineProgress& comp() const { return g.comp(); }
  void OpenRestart() {
    ocp.OpenFinishedCompLinePanel();
    g.Step(0.02);
  }
  bool RestartShown() const { return ocp.finishedCompPanel->activeSelf(); }
};

// Counts the raises of the restart event.
struct ResetListener : Engine::Component {
  int raised = 0;
  void Heard() { ++raised; }
};

class CycleRestart : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemoryStore();
    Language::langv = TranslateData::english;
  }
};

TEST_F(CycleRestart, TheTechnoPointPanelShowsWhatTheLastTechnologyBrought) {
  struct Case {
    int bought;
    std::string shown;
  };
  // Techno points per technology: 1, 1, 1, 1, 2, 2, 3, 4.
  for (const Case& c : {Case{1, "1"}, Case{3, "1"}, Case{5, "2"}, Case{7, "3"}, Case{0, "0"}}) {
    SCOPED_TRACE(c.bought);
    PlayerPrefs::UseMemoryStore();
    Panels p(CycleDone());
    p.comp().allOpenTechnology = c.bought;
    p.ocp.OpenTechnoPointOnePanel();
    p.g.Step(0.02);
    auto& tp = *p.ocp.oneTechoPointsPanel->GetComponent<GetTechNopointPanel>();
    EXPECT_EQ(tp.technoPointQuanityTxt->text, c.shown);
    EXPECT_EQ(tp.top_TrTxt->text, "Congratulations!!!");
    EXPECT_EQ(tp.yuoGetTechnoPoint_TrTxt->text, "Techno cards received");
    EXPECT_EQ(tp.upgrades_TrTxt->text, "UPGRADE");
    tp.GetTechnoCard();
    EXPECT_FALSE(p.ocp.oneTechoPointsPanel->activeSelf());
  }
}

TEST_F(CycleRestart, TheRestartPanelsThreeOpeningsNeverCreditTheLastPointsTwice) {
  Panels p(CycleDone());
  ComputerLineProgress& c = p.comp();
  const int points = c.MainTechoPoints;

  // Right after the eighth purchase: the eighth technology's 4 points and the gold tickets.
  p.OpenRestart();
  EXPECT_TRUE(p.fin.replayGo->activeSelf());
  EXPECT_EQ(p.fin.technoPointQuanityTxt->text, "4");
  EXPECT_EQ(p.fin.goldtranzistor_TxtVal->text, "1");
  EXPECT_EQ(p.fin.top_TrTxt->text, "Congratulations!!!");
  EXPECT_EQ(p.fin.startOver_TrTxt->text, "Move to а new cycle");
  EXPECT_EQ(c.gettingTechnoPoints, 7);
  // The quick buy credits them.
  c.gettingTechnoPoints = 8;
  c.getingLastBonusDataBase = true;
  p.ocp.CloseFinishedCompLinePanel();

  // Opened again: nothing more to receive, and the count goes back to the last technology.
  p.OpenRestart();
  EXPECT_FALSE(p.fin.replayGo->activeSelf());
  EXPECT_EQ(p.fin.technoPointQuanityTxt->text, "0");
  EXPECT_EQ(c.gettingTechnoPoints, 7);
  p.ocp.CloseFinishedCompLinePanel();

  // A third time it shows the eighth's points again, and still nothing is credited.
  p.OpenRestart();
  EXPECT_TRUE(p.fin.replayGo->activeSelf());
  EXPECT_EQ(p.fin.technoPointQuanityTxt->text, "4");
  EXPECT_EQ(c.gettingTechnoPoints, 7);
  EXPECT_TRUE(c.getingLastBonusDataBase);
  EXPECT_EQ(c.MainTechoPoints, points);
}

TEST_F(CycleRestart, TheRestartWaitsAQuarterSecondOfRealTimeAndRunsOnce) {
  Panels p(CycleDone());
  ComputerLineProgress& c = p.comp();
  c.getingLastBonusDataBase = true;
  auto* listener = p.g.scene->CreateObject("Listener")->AddComponent<ResetListener>();
  EventMaster::resetCompLine_Event.Add(listener, &ResetListener::Heard);
  p.OpenRestart();
  const int distributions = c.handleDistrb_Current;
  ASSERT_GT(c.flops, 0.0);

  p.fin.startOverBttn->Press();
  // The model restarts at once; the close and start-over buttons wait for the routine.
  EXPECT_EQ(c.allCompleted, 2);
  EXPECT_EQ(c.allOpenLine, 1);
  EXPECT_EQ(c.allOpenTechnology, 0);
  EXPECT_EQ(c.gettingTechnoPoints, 0);
  EXPECT_FALSE(p.fin.closeBttn->interactable);
  EXPECT_FALSE(p.fin.startOverBttn->interactable);
  EXPECT_TRUE(p.fin.restarting());

  // A second press while it runs restarts nothing more.
  p.fin.RestartLocation();
  EXPECT_EQ(c.allCompleted, 2);

  // Game time standing still does not hold it: the wait is on real time.
  Engine::Time::timeScale = 0.0f;
  p.g.Step(0.2);
  EXPECT_TRUE(p.RestartShown());
  EXPECT_GT(c.flops, 0.0);
  EXPECT_EQ(GoldTranzistorPanel::goldBilet, 2);
  p.g.Step(0.06);
  Engine::Time::timeScale = 1.0f;
  EXPECT_FALSE(p.RestartShown());
  EXPECT_FALSE(p.fin.restarting());
  EXPECT_EQ(c.flops, 0.0);
  EXPECT_EQ(c.allCompleted, 2);
  EXPECT_EQ(c.handleDistrb_Current, distributions + 1);
  EXPECT_EQ(GoldTranzistorPanel::goldBilet, 3);
  EXPECT_FALSE(c.getingLastBonusDataBase);
  EXPECT_TRUE(p.fin.closeBttn->interactable);
  EXPECT_TRUE(p.fin.startOverBttn->interactable);
  EXPECT_EQ(listener->raised, 1);
}

TEST_F(CycleRestart, TheGoldTicketsAreTheWholeCardBonusPlusOne) {
  struct Case {
    float bonus;
    int tickets;
  };
  for (const Case& k : {Case{2.7f, 3}, Case{0.0f, 1}, Case{5.0f, 6}}) {
    SCOPED_TRACE(k.bonus);
    PlayerPrefs::UseMemoryStore();
    Panels p(CycleDone());
    p.g.hub().cardBonus->dataC_goldCards_17 = k.bonus;
    p.OpenRestart();
    EXPECT_EQ(p.fin.goldtranzistor_TxtVal->text, std::to_string(k.tickets));
    p.fin.RestartLocation();
    p.g.Step(0.3);
    EXPECT_EQ(GoldTranzistorPanel::goldBilet, 2 + k.tickets);
  }
}

TEST_F(CycleRestart, HiddenDuringTheWaitTheRestartStillFinishes) {
  Panels p(CycleDone());
  ComputerLineProgress& c = p.comp();
  c.getingLastBonusDataBase = true;
  p.OpenRestart();
  p.fin.RestartLocation();
  p.ocp.finishedCompPanel->SetActive(false);
  EXPECT_EQ(c.flops, 0.0);
  EXPECT_FALSE(c.getingLastBonusDataBase);
  EXPECT_EQ(GoldTranzistorPanel::goldBilet, 3);
  EXPECT_TRUE(p.fin.closeBttn->interactable);
  // Nothing runs a second time once the wait would have ended.
  p.g.Step(0.3);
  EXPECT_EQ(GoldTranzistorPanel::goldBilet, 3);
  EXPECT_EQ(c.allCompleted, 2);
}

TEST_F(CycleRestart, ARestartSurvivesASaveAndAReload) {
  {
    Panels p(CycleDone());
    p.comp().getingLastBonusDataBase = true;
    p.OpenRestart();
    p.fin.RestartLocation();
    p.g.Step(0.3);
    p.g.hub().save->SaveMn();
  }
  GameScene g;
  const ComputerLineProgress& c = g.comp();
  EXPECT_EQ(c.allCompleted, 2);
  EXPECT_EQ(c.allOpenTechnology, 0);
  EXPECT_EQ(c.gettingTechnoPoints, 0);
  EXPECT_EQ(c.allOpenLine, 1);
  EXPECT_EQ(c.flops, 0.0);
  EXPECT_EQ(c.handleDistrb_Current, 3);
  EXPECT_FALSE(c.getingLastBonusDataBase);
  EXPECT_EQ(GoldTranzistorPanel::goldBilet, 3);
}

}  // namespace
