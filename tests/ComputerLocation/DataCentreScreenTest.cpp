// The data-centre screen played headless on the main scene: row layout, opening lines, buying
// technologies, milestones, the fast-line row, the information panels, the circle, the
// handlers that follow the screen, and the rows after a save and reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card_Generator/TotalCardBonus.h"
#include "DataCentreScreenScene.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Language/Language.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/TXTForm.h"
#include "ComputerLocation/Line_UI/TechnoCardInfo.h"
#include "ComputerLocation/Prestige/PrestigeBttn.h"
#include "Engine/Media/Animation.h"
#include "Reactor/ReactorProgress.h"
#include <tuple>

namespace {

using DataCentreTest::Plays;
using DataCentreTest::ScreenScene;
using DataCentreTest::Store;

// Each test builds a ScreenScene, drives it through the calls behind the screen's own buttons
// (ByNewComputerLine, ByLinesOrResearch, UpLineLvl, PressOnLine) and compares ComputerLineProgress
// with what the rows, markers and texts show. Several tests write the progress fields directly,
// and then the matching Calc or refresh call has to follow before anything is read. Time moves
// only when a test steps it, so values read straight after a call come from that call alone. The
// settings store is the one thing carried between two scenes of the same test, which the save and
// reload check relies on.
class DataCentreScreen : public ::testing::Test {
 protected:
  // The scene opens on whatever store is current, so an empty one must be in place before a test
  // constructs its ScreenScene.
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
};

// Every line open and the flops for whatever comes next.
void OpenAll(ScreenScene& g) {
  // Opening lines leaves the flops untouched, so the whole sum is still there afterwards for
  // buying technologies.
  g.comp().flops = 1e60;
  for (int i = 1; i < ComputerLineProgress::lineCount; ++i) g.Offer(i).ByNewComputerLine();
  ASSERT_TRUE(g.comp().openAllLines);
}

// With 4 lines open, rows 0 to 3 run, row 4 is offered and the rest are hidden. Two technologies
// are set in each case, yet the markers show them only with all nine lines open: two opened, the
// third in progress.
TEST_F(DataCentreScreen, RowLayoutAndMarkersFollowTheOpenLines) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  struct Case {
    int open;
    const char* rows;
    const char* markers;
  };
  for (const Case k : {Case{1, "ro-------", "nnnnnnnn"}, Case{4, "rrrro----", "nnnnnnnn"}, Case{9, "rrrrrrrrr", "oopnnnnn"}}) {
    SCOPED_TRACE(k.open);
    // No row has the index -5, so finding it still there afterwards proves that the refresh did
    // not write the field.
    g.Quick().hierarchyNumber = -5;
    c.allOpenLine = k.open;
    c.allOpenTechnology = 2;
    // The counts above are written past the buying path, so these two calls are what bring the
    // progress and the screen into line with them.
    c.OpenAllLines();
    g.lines->RestartLcation();
    EXPECT_EQ(g.RowStates(), k.rows);
    EXPECT_EQ(g.MarkerStates(), k.markers);
    // The quick buy points at the offered line; with all open it is left alone.
    EXPECT_EQ(g.Quick().hierarchyNumber, k.open < 9 ? k.open : -5);
    if (k.open < 9) {
      EXPECT_EQ(AllLines::preparedLine_Current, &g.Offer(k.open));
    }
  }
}

// The price is a threshold, not a payment: one flop short is refused, and on success the flops
// still equal the price.
TEST_F(DataCentreScreen, ALineOpensAtExactlyItsPriceAndSpendsNothing) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  const double price = c.costFlops_Now[1];
  c.flops = price - 1;
  g.Offer(1).ByNewComputerLine();
  EXPECT_EQ(c.allOpenLine, 1);
  EXPECT_EQ(g.RowStates(), "ro-------");

  // Adds the one missing flop through the hub. The offer's percentage and colour are read with no
  // frame in between, so they must be refreshed by this call itself.
  g.hub().IcnFlops(1);
  EXPECT_EQ(g.Offer(1).percentToFullTxt->text, "100%");
  EXPECT_EQ(g.Offer(1).mainImg->color, g.Offer(1).readyToBy);
  const double speed = c.flops_speed;
  g.Offer(1).ByNewComputerLine();
  EXPECT_EQ(c.allOpenLine, 2);
  // Exact equality holds because no frame has run since the flop was added, so no line has
  // produced anything.
  EXPECT_EQ(c.flops, price);
  EXPECT_GT(c.flops_speed, speed);
  EXPECT_EQ(g.RowStates(), "rro------");
  EXPECT_EQ(g.Quick().hierarchyNumber, 2);
  EXPECT_EQ(AllLines::preparedLine_Current, &g.Offer(2));
  // A price below one flop reads 1.
  (*c.cost_Bust)[2] = 1e5;
  // The cost boost divides the price: 7,050 over 1e5 is 0.0705, which is shown as 1. The price has
  // to be recalculated before the text is set from it.
  c.CalcCost();
  g.Offer(2).AppointAllText();
  EXPECT_EQ(g.Offer(2).costValuext->text, "1");
  (*c.cost_Bust)[2] = 1;
  c.CalcCost();
  g.Offer(2).AppointAllText();
  // The next offer: its price, not yet reached.
  EXPECT_EQ(g.Offer(2).costValuext->text, "7,050");
  EXPECT_EQ(g.Offer(2).mainImg->color, g.Offer(2).cantBy);
}

TEST_F(DataCentreScreen, TheNinthLineTurnsTheQuickBuyToTheTechnologies) {
  ScreenScene g;
  g.comp().flops = 1e60;
  for (int i = 1; i < ComputerLineProgress::lineCount; ++i) g.Quick().ByLinesOrResearch();
  ASSERT_TRUE(g.comp().openAllLines);
  EXPECT_EQ(g.Quick().lineNameTxt->text, "Techno card 1");
  EXPECT_EQ(g.Quick().processorImage->sprite, "technology_0");
  std::string price;
  {
    // The expected text comes from the same formatter, so this checks which price is shown and not
    // how numbers are written.
    Engine::Text t;
    TXTForm::FormStr(&t, DataBaseComputer::instance->technologyCost[0]);
    price = t.text;
  }
  EXPECT_EQ(g.Quick().costValuext->text, price);
  EXPECT_EQ(g.MarkerStates(), "pnnnnnnn");
}

TEST_F(DataCentreScreen, TechnologiesGrantTheirTechnoPointsOncePerCycle) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  OpenAll(g);
  const std::vector<double>& prices = DataBaseComputer::instance->technologyCost;

  // Too few flops: nothing.
  c.flops = prices[0] / 2;
  g.Quick().ByLinesOrResearch();
  EXPECT_EQ(c.allOpenTechnology, 0);
  EXPECT_EQ(c.MainTechoPoints, 0);

  c.flops = 1e60;
  for (int t = 0; t < 3; ++t) {
    const double before = c.flops;
    g.Quick().ByLinesOrResearch();
    EXPECT_EQ(c.flops, before - prices[static_cast<size_t>(t)]);
  }
  EXPECT_EQ(c.MainTechoPoints, 3);
  EXPECT_EQ(c.gettingTechnoPoints, 3);
  EXPECT_EQ(g.MarkerStates(), "ooopnnnn");
  EXPECT_EQ(g.hub().infoTxt->TechnoPointMain_Value->text, "3");
  // The availability mark sits on the technology now in progress, index 3, and has left the one
  // just bought.
  EXPECT_FALSE(g.lines->allResearchBlock[2]->resource_availabilityGO->activeSelf());
  EXPECT_TRUE(g.lines->allResearchBlock[3]->resource_availabilityGO->activeSelf());

  // A prestige takes the run back; the three technologies bought again grant nothing, the
  // fourth one point.
  c.GetPrestige(0, 0);
  // The progress is reset first; this call then brings the rows and markers into line with it, so
  // it has to come second.
  g.lines->GetPrestige();
  EXPECT_EQ(g.MarkerStates(), "nnnnnnnn");
  OpenAll(g);
  for (int t = 0; t < 3; ++t) g.Quick().ByLinesOrResearch();
  // The prestige takes the technologies back but not the points or the memory of which were
  // rewarded, so buying the same three again leaves the total at 3.
  EXPECT_EQ(c.MainTechoPoints, 3);
  g.Quick().ByLinesOrResearch();
  EXPECT_EQ(c.MainTechoPoints, 4);

  // Up to the eighth: its four points, and the last reward is marked paid.
  for (int t = 4; t < 8; ++t) g.Quick().ByLinesOrResearch();
  EXPECT_EQ(c.allOpenTechnology, 8);
  // The first four technologies give one point each, the fifth and sixth two, the seventh three
  // and the eighth four: 15 in all.
  EXPECT_EQ(c.MainTechoPoints, 4 + 2 + 2 + 3 + 4);
  EXPECT_TRUE(c.getingLastBonusDataBase);
  EXPECT_EQ(g.MarkerStates(), "oooooooo");
  EXPECT_EQ(g.Quick().lineNameTxt->text, "Complete : Restart");
  EXPECT_EQ(g.Quick().costValuext->text, "");
  EXPECT_EQ(g.Quick().percentToFullTxt->text, "100%");
  // Pressed again: nothing more is paid or granted.
  const double flops = c.flops;
  g.Quick().ByLinesOrResearch();
  EXPECT_EQ(c.flops, flops);
  EXPECT_EQ(c.MainTechoPoints, 15);
}

TEST_F(DataCentreScreen, MilestonesLightTheirIconsAndFillTheBar) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  CurrentLine& row = g.Running(0);
  auto lit = [&row] {
    int n = 0;
    for (auto* icon : row.limitbonusIcon) n += icon->activeSelf() ? 1 : 0;
    return n;
  };
  // The first field is the number of levels to add; the others are what must hold after it. Each
  // step starts from the level the previous one left.
  struct Step {
    int levels;
    int level;
    int milestone;
    int plays;
    float bar;
  };
  // Plays empties the sound queue, so this call drops whatever was queued earlier and the counts
  // below start from zero.
  Plays("CompLineBoostUp");
  // 0 -> 7 -> 9 -> 10 -> 499.
  for (const Step s : {Step{7, 7, 0, 0, 7.0f / 9}, Step{2, 9, 1, 1, 0.0f}, Step{1, 10, 1, 0, 1.0f / 15},
                       Step{489, 499, 8, 1, 1.0f}}) {
    SCOPED_TRACE(s.level);
    g.lines->UpLvl(s.levels, 0);
    EXPECT_EQ((*c.current_Lvl)[0], s.level);
    EXPECT_EQ((*c.limitProgressLvl)[0], s.milestone);
    // The last step goes from milestone 1 to 8 in one purchase and still plays the sound once.
    EXPECT_EQ(Plays("CompLineBoostUp"), s.plays);
    EXPECT_EQ(lit(), s.milestone);
    // The bar runs from the last milestone to the next: level 10 is one step of the fifteen from 9
    // to 24, so 1/15. After the last milestone it stays full.
    EXPECT_FLOAT_EQ(row.limitImg->fillAmount(), s.bar);
    // Levels are stored from zero and shown from one, so the milestone at level 9 is reached when
    // the row reads 10.
    EXPECT_EQ(row.lvlTxt->text, std::to_string(s.level + 1));
  }
  // The milestone index by level, at the edges of each band.
  for (const auto& [level, milestone] : std::vector<std::pair<int, int>>{
           {0, 0}, {8, 0}, {9, 1}, {23, 1}, {24, 2}, {98, 3}, {99, 4}, {398, 6}, {399, 7}, {498, 7}, {499, 8}}) {
    (*c.current_Lvl)[0] = level;
    EXPECT_EQ(g.lines->CheckLimitLvl(0), milestone) << level;
  }
}

TEST_F(DataCentreScreen, AFastLineShowsWhatItEarnsPerSecond) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  CurrentLine& row = g.Running(0);
  EXPECT_FALSE(row.bigSpeedImg->activeSelf());
  EXPECT_TRUE(row.fillingImg->gameObject()->activeSelf());

  (*c.speed_Bust)[0] = 5 + 1e12;
  // The speed boost divides the 5 s fill time, leaving about 5e-12 s, far less than one 0.02 s
  // step.
  c.CalcSpeed();
  g.hub().Flops_Speed();
  ASSERT_TRUE(row.bigestSpeed);
  EXPECT_TRUE(row.bigSpeedImg->activeSelf());
  EXPECT_FALSE(row.fillingImg->gameObject()->activeSelf());
  Engine::Text expected;
  TXTForm::FormStr(&expected, c.profit_Now[0] / c.speed_Now[0], "", " / sec");
  EXPECT_EQ(row.profitTxt->text, expected.text);
  // What it shows per second is what it earns per second.
  const double before = c.flops;
  g.FixedSteps(50);
  EXPECT_NEAR(c.flops - before, c.profit_Now[0] / c.speed_Now[0], c.profit_Now[0]);

  // Slow again: the fill bar and the flops per fill.
  (*c.speed_Bust)[0] = 1;
  c.CalcSpeed();
  EXPECT_FALSE(row.bigSpeedImg->activeSelf());
  EXPECT_EQ(row.profitTxt->text, "4");
}

TEST_F(DataCentreScreen, FillsPlayTheEffectOfTheirSpeed) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  CurrentLine& row = g.Running(0);
  struct Case {
    double boost;
    bool standard;
  };
  // Fill time 5 s, exactly 0.25 s and below it.
  for (const Case k : {Case{1, true}, Case{20, true}, Case{5 + 1e6, false}}) {
    // The boosts give 5 s, 5 / 20 = 0.25 s and about 5e-6 s. Exactly 0.25 s still counts as
    // standard.
    SCOPED_TRACE(k.boost);
    (*c.speed_Bust)[0] = k.boost;
    c.CalcSpeed();
    // Both effects are switched off first, so whichever is active afterwards was started by this
    // fill.
    row.animStandart->SetActive(false);
    row.animSpeed->SetActive(false);
    (*c.timeFil_Now)[0] = c.speed_Now[0];
    // The timer already holds the whole fill time, so a single step completes the fill.
    g.FixedSteps(1);
    EXPECT_EQ(row.animStandart->activeSelf(), k.standard);
    EXPECT_EQ(row.animSpeed->activeSelf(), !k.standard);
  }
  // The effects end by themselves.
  (*c.speed_Bust)[0] = 1;
  c.CalcSpeed();
  row.animSpeed->SetActive(false);
  row.animStandart->SetActive(true);
  row.LevelBonusAnimOn();
  g.FixedSteps(40);
  EXPECT_FALSE(row.animStandart->activeSelf());
  EXPECT_FALSE(row.levelBonusUpAnim->activeSelf());
  // The bar follows the timer while the screen is shown.
  (*c.speed_Bust)[0] = 1;
  c.CalcSpeed();
  (*c.timeFil_Now)[0] = 2.5 - 0.02;
  // The step brings the timer to 2.5 of 5 s, half the bar. The tolerance covers the
  // single-precision step.
  g.FixedSteps(1);
  EXPECT_NEAR(row.fillingImg->fillAmount(), 0.5f, 1e-5f);
}

TEST_F(DataCentreScreen, TheInformationPanelShowsTheShareAndClosesAfterFourRealSeconds) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  LineCompInfoPanel& panel = *g.Running(0).compInfoPanel;
  g.Running(0).PressOnLine();
  ASSERT_TRUE(panel.thisGo->activeSelf());
  EXPECT_EQ(panel.profitAllPercent_ValTxt->text, "100 %");
  EXPECT_EQ(panel.fillingSpeed_ValTxt->text, " 5.0 sec");
  EXPECT_EQ(panel.lineName_TrDTxt->text, "Intel 8080");
  EXPECT_EQ(panel.profitAllPercent_TrTxt->text, "Share of total productivity");

  // Open lines change the share while it is shown.
  c.flops = 1e9;
  g.Offer(1).ByNewComputerLine();
  EXPECT_EQ(panel.profitAllPercent_ValTxt->text, "4.24 %");

  // Game time stopped: the panel still closes by real time, with its exit.
  Engine::Time::timeScale = 0;
  // The steps add up to 3.9, 4.05 and 4.3 s: still shown, playing its exit while active, then
  // hidden.
  g.Step(3.9);
  EXPECT_TRUE(panel.thisGo->activeSelf());
  g.Step(0.15);
  EXPECT_TRUE(panel.thisGo->activeSelf());
  EXPECT_TRUE(panel.lineInfoAnimController->IsPlaying("LineInfoAnimOut"));
  g.Step(0.25);
  EXPECT_FALSE(panel.thisGo->activeSelf());
  // The time scale is static; left at 0, game time would stand still for the rest of the test.
  Engine::Time::timeScale = 1;

  // The close button closes it at once; a prestige without the exit.
  g.Running(1).PressOnLine();
  LineCompInfoPanel& second = *g.Running(1).compInfoPanel;
  second.ClosePanelBttn();
  g.Step(0.25);
  EXPECT_FALSE(second.thisGo->activeSelf());
  g.Running(1).PressOnLine();
  c.GetPrestige(0, 0);
  g.lines->GetPrestige();
  // No step has run since the prestige, so the panel must be hidden by the call itself.
  EXPECT_FALSE(second.thisGo->activeSelf());
}

TEST_F(DataCentreScreen, TheRestartCircle) {
  ScreenScene g;
  for (const auto& [restarts, shown, text] : std::vector<std::tuple<int, bool, std::string>>{{0, false, ""}, {3, true, "3"}}) {
    g.comp().allCompleted = restarts;
    g.lines->RestartLcation();
    EXPECT_EQ(g.lines->circle.circleGo->activeSelf(), shown);
    if (shown) {
      EXPECT_EQ(g.lines->circle.circle_Val_Txt->text, text);
    }
  }
}

TEST_F(DataCentreScreen, ItsHandlersFollowTheScreenBeingShown) {
  ScreenScene g;
  // Repeated rounds show that handlers do not pile up: one left behind on leaving would make the
  // count 2 on the next entry.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(EventMaster::changeNumberFormat_Event.CountFor(g.lines), 1);
    EXPECT_EQ(EventMaster::techoSpeedCh_Event.CountFor(g.lines), 1);
    EXPECT_EQ(EventMaster::techoValueCh_Event.CountFor(&g.Up(0)), 1);
    EXPECT_EQ(EventMaster::techoSpeedCh_Event.CountFor(&g.Quick()), 1);
    g.Leave();
    EXPECT_EQ(EventMaster::changeNumberFormat_Event.CountFor(g.lines), 0);
    EXPECT_EQ(EventMaster::techoSpeedCh_Event.CountFor(g.lines), 0);
    EXPECT_EQ(EventMaster::techoValueCh_Event.CountFor(&g.Up(0)), 0);
    EXPECT_EQ(EventMaster::techoSpeedCh_Event.CountFor(&g.Quick()), 0);
    g.Enter();
  }
}

TEST_F(DataCentreScreen, ATechnologyCardShowsProgressAndHidesItself) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  c.flops = DataBaseComputer::instance->technologyCost[1] / 4;
  g.lines->allResearchBlock[1]->PressBttnTechno();
  Engine::GameObject* card = g.lines->technoCard;
  ASSERT_TRUE(card->activeSelf());
  auto* info = card->GetComponent<TechnoCardInfo>();
  EXPECT_EQ(info->name_TrTxt->text, "Techno card  2");
  EXPECT_EQ(info->percent_Txt->text, "25.0%");
  EXPECT_FLOAT_EQ(info->fillingImage->fillAmount(), 0.25f);
  EXPECT_TRUE(info->noStudy->activeSelf());
  EXPECT_FALSE(info->study->activeSelf());
  g.Step(2.9);
  // That makes 3.1 s in total, so the card hides itself somewhere between 2.9 and 3.1 s.
  EXPECT_TRUE(card->activeSelf());
  g.Step(0.2);
  EXPECT_FALSE(card->activeSelf());
}

// Levels, open lines and boosts bought on the screen come back on its rows after a save and a
// reload, and on a new start from that save.
TEST_F(DataCentreScreen, ASaveAndReloadBringsTheRowsBack) {
  {
    // The inner block destroys this scene before the statics are reset and the second scene is
    // built.
    ScreenScene g;
    ComputerLineProgress& c = g.comp();
    c.flops = 1e9;
    g.mn().antimatterScore = 1000;
    g.Offer(1).ByNewComputerLine();
    g.Offer(2).ByNewComputerLine();
    // With this option one press takes a line from level 0 to 9, its first milestone. The option
    // is written directly, so CalcAllDatas runs before each press.
    UpOption_ComputerLine::upOption = 1;
    g.Up(0).CalcAllDatas();
    g.Up(0).UpLineLvl();
    g.Up(1).CalcAllDatas();
    g.Up(1).UpLineLvl();
    ASSERT_EQ((*c.current_Lvl)[0], 9);
    ASSERT_EQ((*c.current_Lvl)[1], 9);
    g.hub().save->SaveMn();
    const std::string saved = Engine::PlayerPrefs::GetString("SVM");

    // Played on, then the save reloaded in the middle of the run.
    g.Offer(3).ByNewComputerLine();
    g.lines->UpLvl(20, 2);
    Engine::PlayerPrefs::SetString("SVM", saved);
    Loader::loader->LoadGame();
    EXPECT_EQ(c.allOpenLine, 3);
    EXPECT_EQ(g.RowStates(), "rrro-----");
    EXPECT_EQ(g.Running(0).lvlTxt->text, "10");
    EXPECT_EQ(g.Running(1).lvlTxt->text, "10");
    EXPECT_EQ(g.Running(2).lvlTxt->text, "1");
    EXPECT_EQ(g.Quick().hierarchyNumber, 3);
  }
  // Without this, values left in statics could pass for loaded ones. The saved record stays in the
  // store.
  ResetGameStatics();
  // A new start on the same save.
  ScreenScene g;
  EXPECT_EQ(g.comp().allOpenLine, 3);
  EXPECT_EQ(g.RowStates(), "rrro-----");
  EXPECT_EQ(g.Running(0).lvlTxt->text, "10");
  int lit = 0;
  for (auto* icon : g.Running(1).limitbonusIcon) lit += icon->activeSelf() ? 1 : 0;
  EXPECT_EQ(lit, 1);
}

// The reactor's second and third bonuses, chosen while the screen is shown.
TEST_F(DataCentreScreen, ReactorBonusesReachTheLinesAndThePrestige) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  c.flops = 1e12;
  for (int i = 1; i < 5; ++i) g.Offer(i).ByNewComputerLine();
  g.lines->CalcPrestige();
  const double profit = c.profit_Now[0];
  const double speed = c.flops_speed;
  const double prestige = c.prestigeNow;
  // Doubling zero would prove nothing, so there must be some prestige to double.
  ASSERT_GT(prestige, 0);

  g.hub().reactorProgres->CalcNewBonusValue(2);
  EXPECT_EQ(ReactorProgress::fcoins_Reactor, 2.0f);
  EXPECT_EQ(c.profit_Now[0], 2 * profit);
  EXPECT_DOUBLE_EQ(c.flops_speed, 2 * speed);
  EXPECT_EQ(g.Running(0).profitTxt->text, "8");
  EXPECT_EQ(g.hub().infoTxt->technoRes_speed->text.empty(), false);

  // Bonus 3 doubles the prestige, and the button's text must follow without another CalcPrestige
  // here.
  g.hub().reactorProgres->CalcNewBonusValue(3);
  EXPECT_EQ(ReactorProgress::transitors_Reactor, 2.0f);
  EXPECT_EQ(c.prestigeNow, 2 * prestige);
  Engine::Text shown;
  TXTForm::FormStrFloat(&shown, 2 * prestige);
  EXPECT_EQ(g.lines->prestigeBttn->prestigeQuaTxt->text, shown.text);
}

}  // namespace

namespace {

TEST_F(DataCentreScreen, TheClosedNoticeOpensAndClosesThroughTheSwitchboard) {
  // The data centre is not entered, so the notice has to show without its screen.
  ScreenScene g(false);
  OpenClosePanels& ocp = *g.hub().openClosePanels;
  ASSERT_NE(ocp.compLiocationClosedPanel, nullptr);
  ocp.OpenNoAccessCompLinePanel();
  ASSERT_TRUE(ocp.compLiocationClosedPanel->activeInHierarchy());
  EXPECT_EQ(ocp.compLiocationClosedPanel->Find("Window/Title")->GetComponent<Engine::Text>()->text, "ATTENTION !!!");
  EXPECT_TRUE(ocp.compLiocationClosedPanel->Find("Window/Close")->GetComponent<Engine::Button>()->Press());
  EXPECT_FALSE(ocp.compLiocationClosedPanel->activeSelf());
  // Closing must also clear the open flag, not only hide the panel.
  EXPECT_FALSE(ocp.infoPanelOpen);
}

}  // namespace

namespace {

// A language chosen while the data centre is away shows on its screen and panels once it is
// back, the quick buy's captions included.
TEST_F(DataCentreScreen, ALanguageChosenWhileAwayShowsOnReturn) {
  ScreenScene g;
  // Opened before leaving, so the panel has already been filled in the earlier language when the
  // change comes.
  g.Running(0).PressOnLine();
  g.Leave();
  const int german = 3;
  // Starts one language before German, so that the button's single step forward lands on it and
  // the change goes through the button's own path.
  Language::Lang(german - 1);
  g.hub().language->LanguageActivationBttn(1);
  ASSERT_EQ(Language::langv, german);
  g.Enter();
  const TranslateData& td = *g.hub().td;
  EXPECT_EQ(g.Quick().costTrTxt->text, td.panelsByAttemptInfoCost_Coll[german]);
  EXPECT_EQ(g.Offer(1).costTrTxt->text, td.panelsByAttemptInfoCost_Coll[german]);
  EXPECT_EQ(g.Running(0).lineNameTxt->text, td.lineName[0][german]);
  EXPECT_EQ(g.Running(0).compInfoPanel->profitAllPercent_TrTxt->text, td.profitAllPercent_TrTxt[german]);
  EXPECT_EQ(g.root->Find("UpOption/Label")->GetComponent<Engine::Text>()->text, td.upOption[0][german]);
  // If the two captions were equal, the cost checks above would pass even with nothing translated.
  ASSERT_NE(td.panelsByAttemptInfoCost_Coll[german], td.panelsByAttemptInfoCost_Coll[TranslateData::english]);
}

}  // namespace
