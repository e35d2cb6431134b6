// The online bonus shop screen and the running bonuses list as the main scene builds them: the
// buy buttons by points and running level, the value, duration and price texts of every block,
// the event countdown, the captions, and the list's rows, texts and bars as lines run and end.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/BonusForOnlinePoints/LineOfBonusLists.h"
#include "OnlineControl/BonusForOnlinePoints/OnlineBonusListPanel.h"
#include "OnlineControl/BonusOnlineOneBlock.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/LineBonusOnline.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/OnlineUpgradeSystemPanel.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using B = BonusForOnlinePoints;
using C = OnlineEventControler;
using Prizes = DataBaseGetPrizeOnline;

// Shared set-up for the shop and list tests: a fully built main scene with direct pointers to the
// two panels. The helpers drive the panels through the switchboard as the game does, while the
// bonus lines themselves live in statics of BonusForOnlinePoints, so a line's state is not tied to
// either panel.
struct ShopScene : MainSceneHarness {
  OnlineUpgradeSystemPanel* shop = nullptr;
  OnlineBonusListPanel* list = nullptr;

  // The order matters. The memory store must be in place before the language is written, and the
  // language before the scene is built, or the English captions expected below would depend on
  // whatever the store held. The panel pointers can be read only once BuildMain has made the
  // objects.
  ShopScene() {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::PlayerPrefs::SetInt("Lang", 1);
    BuildMain();
    shop = hub->onlineBonus->panel;
    // A scene without the list panel leaves this null instead of crashing here, so the wiring test
    // can report it by its assertion.
    list = ocp->onlineBonusListPanel ? ocp->onlineBonusListPanel->GetComponent<OnlineBonusListPanel>() : nullptr;
    Begin();
  }
  BonusOnlineOneBlock& Block(int line, int level) const {
    return *shop->allLines[static_cast<size_t>(line)]->Block(level);
  }
  std::array<bool, 3> Buyable(int line) const {
    return {Block(line, 0).by_Bttn->interactable, Block(line, 1).by_Bttn->interactable,
            Block(line, 2).by_Bttn->interactable};
  }
  // Reads each block's own flag, not its visibility in the hierarchy, so the answer is still
  // meaningful while the whole shop is hidden.
  std::array<bool, 3> TimersShown(int line) const {
    return {Block(line, 0).timerBlock_Go->activeSelf(), Block(line, 1).timerBlock_Go->activeSelf(),
            Block(line, 2).timerBlock_Go->activeSelf()};
  }
  // The extra frame lets work that waits for the first frame after opening finish before a test
  // reads texts or buttons.
  void OpenShop() {
    ocp->OpenOnlineUpgradePanel();
    scene->Frame();
  }
  void CloseShop() {
    ocp->CloseOnlineUpgradePanal();
    scene->Frame();
  }
  void OpenList() {
    ocp->Open_OnlineBonusList_Panel();
    scene->Frame();
  }
  void CloseList() {
    ocp->Close_OnlineBonusList_Panel();
    scene->Frame();
  }
  LineOfBonusLists& Row(int line) const { return *list->allLine[static_cast<size_t>(line)]; }
  // Rows come out in ascending line order, so expected vectors must be sorted the same way however
  // the lines were started.
  std::vector<int> ShownRows() const {
    std::vector<int> out;
    for (int i = 0; i < B::allBonusQua; ++i)
      if (Row(i).thisObj->activeSelf()) out.push_back(i);
    return out;
  }
  // A line running at a level with that many seconds left, as a purchase leaves it.
  static void Run(int line, int level, int seconds) {
    // Only the statics are written: no points are spent, and no button, row or HUD marker is
    // refreshed. A test must show the panel again, or refresh it by hand, to see the effect. The
    // factor table is indexed by level first and line second, and a negative index would turn into
    // a huge one in the casts, so both must be in range.
    B::LineWorkNum(line) = level;
    B::LineTimer(line) = seconds;
    B::LineMultip(line) = Prizes::bonusPower[static_cast<size_t>(level)][static_cast<size_t>(line)];
  }
};

TEST(OnlineBonusShopScreen, TheScreenIsWiredToTheSwitchboardAndTheShopLogic) {
  ShopScene s;
  ASSERT_NE(s.shop, nullptr);
  ASSERT_NE(s.list, nullptr);
  EXPECT_EQ(s.shop->gameObject(), s.ocp->onlineUpgrade);
  EXPECT_EQ(s.shop->thisGo, s.ocp->onlineUpgrade);
  ASSERT_EQ(s.shop->allLines.size(), 9u);
  ASSERT_EQ(s.list->allLine.size(), 9u);
  ASSERT_NE(s.hub->onlineBonus->medalOnline, nullptr);
  // The marker follows running lines, and straight after the start there are none.
  EXPECT_FALSE(s.hub->onlineBonus->medalOnline->activeSelf()) << "nothing runs";
  EXPECT_FALSE(s.ocp->onlineUpgrade->activeSelf());
}

// Buttons per level of one line, by its running level and the points; the other lines idle.
TEST(OnlineBonusShopScreen, ABuyButtonIsPressableForAnIdleLineOrItsOwnRunningLevelWhenAffordable) {
  struct Case {
    int points;
    int running;  // -1 idle
    std::array<bool, 3> expected;
  };
  // The prices 1, 7 and 50 set the edges. With 7 points an idle line offers levels 0 and 1, but
  // once level 1 runs, level 0 is locked although it is affordable. With 6 points even the running
  // level 1 is out of reach, and 49 is one short of level 2.
  const Case cases[] = {
      {7, -1, {true, true, false}},   {1000, -1, {true, true, true}},  {0, -1, {false, false, false}},
      {7, 1, {false, true, false}},   {1000, 1, {false, true, false}}, {6, 1, {false, false, false}},
      {1, 0, {true, false, false}},   {1000, 2, {false, false, true}}, {49, 2, {false, false, false}},
  };
  ShopScene s;
  for (const Case& c : cases) {
    SCOPED_TRACE("points " + std::to_string(c.points) + ", running " + std::to_string(c.running));
    // The scene is shared by all cases while the lines are static, so a line left running by the
    // previous case would lock its levels in this one.
    B::ResetStatics();
    if (c.running >= 0) ShopScene::Run(B::energy_LineNym, c.running, 100);
    // Set before the opening, because the buttons are worked out when the screen is shown and not
    // when the points change.
    s.mn->online_BonusPoints = c.points;
    s.OpenShop();
    EXPECT_EQ(s.Buyable(B::energy_LineNym), c.expected);
    // A running line must lock only its own row, so the other eight are judged by price alone.
    const std::array<bool, 3> idle{c.points >= 1, c.points >= 7, c.points >= 50};
    for (int other = 0; other < B::allBonusQua; ++other)
      if (other != B::energy_LineNym) {
        EXPECT_EQ(s.Buyable(other), idle) << "line " << other;
      }
    s.CloseShop();
  }
}

// Points that arrive while the screen is shown show within a second; the buttons wait for the
// next showing (or a purchase or an expiry).
TEST(OnlineBonusShopScreen, PointsArrivingWhileShownUpdateTheTextNotTheButtons) {
  ShopScene s;
  s.mn->online_BonusPoints = 0;
  s.OpenShop();
  EXPECT_EQ(s.shop->totalPoints_Txt->text, "0");
  // Goes through the hub as a real award does, so the text has to catch up on the tick and not
  // through a direct write by the test.
  s.hub->IncreaseMainOnlineScore(60);
  s.Ticks(1);
  EXPECT_EQ(s.shop->totalPoints_Txt->text, "60");
  EXPECT_EQ(s.Buyable(0), (std::array<bool, 3>{false, false, false}));
  // A fresh showing is what recomputes the buttons: 60 points cover even the price of 50, so all
  // three open up.
  s.CloseShop();
  s.OpenShop();
  EXPECT_EQ(s.Buyable(0), (std::array<bool, 3>{true, true, true}));
}

TEST(OnlineBonusShopScreen, EveryBlockShowsItsLinesFactorDurationAndPrice) {
  // Indexed by line, then level. Multipliers appear as the gain over one, so neutrino level 1 with
  // factor 2.2 reads +120%, while the last line holds an additive share, where 0.055 reads +5.5%.
  // The escaped character is the Cyrillic letter kha, which looks like a Latin x but does not
  // compare equal to it.
  const std::array<std::array<const char*, 3>, 9> values{{
      {"+20%", "+50%", "+100%"},
      {"+20%", "+50%", "+100%"},
      {"+40%", "+120%", "+400%"},
      {"\u044525", "\u0445250", "\u044515000"},
      {"\u04451.5", "\u04452.5", "\u04454.0"},
      {"+20%", "+50%", "+100%"},
      {"+20%", "+50%", "+100%"},
      {"+20%", "+50%", "+100%"},
      {"+3.5%", "+5.5%", "+10.0%"},
  }};
  // Minutes are not folded into hours: 5400 seconds is shown as 90 minutes.
  const std::array<const char*, 3> durations{"10 : 00", "30 : 00", "90 : 00"};
  const std::array<const char*, 3> prices{"1", "7", "50"};
  ShopScene s;
  s.OpenShop();
  for (int line = 0; line < 9; ++line)
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE("line " + std::to_string(line) + ", level " + std::to_string(level));
      const BonusOnlineOneBlock& b = s.Block(line, level);
      EXPECT_EQ(b.num, level);
      EXPECT_EQ(b.value_Text->text, values[static_cast<size_t>(line)][static_cast<size_t>(level)]);
      // The running-timer block covers the normal one and carries its own copy of the value, so
      // both texts have to agree.
      EXPECT_EQ(b.valueInTimerBlock_Text->text, b.value_Text->text);
      EXPECT_EQ(b.timer_Text->text, durations[static_cast<size_t>(level)]);
      EXPECT_EQ(b.cost_Text->text, prices[static_cast<size_t>(level)]);
    }
}

// A factor outside the table's pairs writes nothing rather than reading past it.
TEST(OnlineBonusShopScreen, TheTimesFormReadsOnlyPairsInsideTheTable) {
  // The block and its text live on the stack without a scene, so only the fields set here are
  // available to the calls.
  Engine::Text value;
  BonusOnlineOneBlock b;
  b.value_Text = &value;
  b.num = 3;
  b.AppointText_Value_X(2);
  EXPECT_EQ(value.text, "x15000");
  // One step past and one step before the table on each index, with the other index held valid, so
  // each bound is tested by itself.
  for (const auto& [level, num] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{0, 9}, std::pair{0, -1}}) {
    value.text = "kept";
    b.num = num;
    b.AppointText_Value_X(level);
    EXPECT_EQ(value.text, "kept") << level << ", " << num;
  }
  // A line past the nine writes only the price.
  Engine::Text cost;
  // The price text is attached only now, so the calls above ran with the value text alone.
  b.cost_Text = &cost;
  b.num = 1;
  value.text = "kept";
  b.AppointText_Value_Percent(9);
  EXPECT_EQ(value.text, "kept");
  EXPECT_EQ(cost.text, "7");
}

TEST(OnlineBonusShopScreen, TheCountdownFollowsTheEventStatus) {
  struct Case {
    const char* status;
    // Seconds, of which only the one matching the status is shown. ACTIVE with 3725 to the end
    // gives 1 h 2 min 5 s. PENDING with 90061 to the start gives one day, one hour, one minute and
    // one second, and ignores the 90000 beside it. Days and hours are left out when zero, and a
    // negative time is shown as zero.
    int toEnd, toStart;
    const char* timer;
    // Expected state of the two captions. An empty or unlisted status blanks the timer but leaves
    // the captions as they were, hence both true in those cases.
    bool untilStart, untilEnd;
  };
  // Each case starts from both captions shown, so a status that leaves them is seen to.
  const Case cases[] = {
      {"ACTIVE", 3725, 0, "01:02:05", false, true},  {"ACTIVE", -40, 0, "00:00", false, true},
      {"PENDING", 0, 59, "00:59", true, false},       {"PENDING", 90000, 90061, "01:01:01:01", true, false},
      {"", 500, 500, "", true, true},                 {"ENDED", 500, 500, "", true, true},
  };
  ShopScene s;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("status \"") + c.status + "\"");
    C::curentEventStatus = c.status;
    C::curentTimeToEnd = c.toEnd;
    C::curentTimeToStart = c.toStart;
    s.shop->beforeTxt_GO->SetActive(true);
    s.shop->afterTxt_GO->SetActive(true);
    // A leftover text makes the blank result for an unknown status count: it shows that the timer
    // was cleared and not merely never written.
    s.shop->timer_Txt->text = "stale";
    s.OpenShop();
    EXPECT_EQ(s.shop->timer_Txt->text, c.timer);
    EXPECT_EQ(s.shop->beforeTxt_GO->activeSelf(), c.untilStart);
    EXPECT_EQ(s.shop->afterTxt_GO->activeSelf(), c.untilEnd);
    s.CloseShop();
  }
  // While shown it follows the tick.
  C::curentEventStatus = "ACTIVE";
  C::curentTimeToEnd = 100;
  s.OpenShop();
  // Changed after the opening, so only the tick can bring 99 seconds, shown as 01:39, to the text.
  C::curentTimeToEnd = 99;
  s.Ticks(1);
  EXPECT_EQ(s.shop->timer_Txt->text, "01:39");
}

TEST(OnlineBonusShopScreen, CaptionsAreWrittenOnFirstShowingAndFollowTheLanguage) {
  ShopScene s;
  s.OpenShop();
  s.OpenList();
  EXPECT_EQ(s.shop->trTexts.top_OnlineBonus->text, "ONLINE BONUSES");
  EXPECT_EQ(s.shop->trTexts.energy__OnlineBonus->text, "ENERGY MULTIPLIER");
  EXPECT_EQ(s.shop->trTexts.hadleDistrid_OnlineBonus->text, "Manual Transistor Assignment");
  EXPECT_EQ(s.list->trTexts.top_OnlineBonus->text, "ONLINE BONUSES");
  EXPECT_EQ(s.list->trTexts.antimater_OnlineBonus->text, "Enhanced Antimatter Mining");
  s.CloseList();
  s.CloseShop();

  // Hidden, both still follow a change of language.
  const TranslateData& td = *s.hub->td;
  // Assigning the language rewrites nothing by itself; the captions change when the event is
  // raised on the next line.
  Language::langv = 0;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(s.shop->trTexts.timeToStartvent_OnlineBonus->text, td.timeToStartvent_OnlineBonus[0]);
  EXPECT_EQ(s.shop->trTexts.fcoins_OnlineBonus->text, td.fcoins_OnlineBonus[0]);
  EXPECT_EQ(s.list->trTexts.transistors_OnlineBonus->text, td.transistors_OnlineBonus[0]);
  // If both languages had the same wording, the checks above would pass even with captions that
  // never changed.
  EXPECT_NE(td.fcoins_OnlineBonus[0], td.fcoins_OnlineBonus[1]);
  // The language is static and outlives this scene, so it is put back for tests that run later in
  // the same process.
  Language::langv = TranslateData::english;
}

// The purchase path on the screen: the block's button selects and buys; the running-timer block
// opens, counts on the tick while shown, and keeps its last text while hidden.
TEST(OnlineBonusShopScreen, BuyingWithTheButtonOpensTheRunningTimerThatCountsWhileShown) {
  ShopScene s;
  // Enough for level 2 twice. The first purchase leaves exactly 50, which is why that level's
  // button stays pressable below while the two cheaper ones are locked by the running line.
  s.mn->online_BonusPoints = 100;
  s.OpenShop();
  ASSERT_TRUE(s.Block(B::neitrino_LineNym, 2).by_Bttn->Press());
  EXPECT_EQ(s.mn->online_BonusPoints, 50);
  EXPECT_EQ(B::neitrino_WorkNum, 2);
  EXPECT_EQ(B::neitrino_Timer, 5400);
  EXPECT_EQ(s.TimersShown(B::neitrino_LineNym), (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(s.Buyable(B::neitrino_LineNym), (std::array<bool, 3>{false, false, true}));
  EXPECT_TRUE(s.hub->onlineBonus->medalOnline->activeSelf());
  // The purchase's wave is a short-lived copy beside its hidden template.
  Engine::GameObject* blockGo = s.Block(B::neitrino_LineNym, 2).by_Bttn->gameObject()->parent();
  const auto waves = [blockGo] {
    int shown = 0;
    // The template has the same name but is inactive, so it adds nothing to the count.
    for (const Engine::GameObject* c : blockGo->children()) shown += c->name == "Wave" && c->activeSelf();
    return shown;
  };
  EXPECT_EQ(waves(), 1);
  s.Ticks(1);
  EXPECT_EQ(s.Block(B::neitrino_LineNym, 2).timerInTimerBlock_Text->text, "89 : 59");
  EXPECT_EQ(s.shop->totalPoints_Txt->text, "50");

  s.CloseShop();
  // The line runs on while the screen is hidden: 5399 falls to 5394 over these ticks and to 5393
  // on the next one, which is the 89 : 53 expected after reopening.
  s.Ticks(5);
  EXPECT_EQ(waves(), 0) << "the wave is gone";
  s.OpenShop();
  EXPECT_EQ(s.Block(B::neitrino_LineNym, 2).timerInTimerBlock_Text->text, "89 : 59") << "until the next tick";
  s.Ticks(1);
  EXPECT_EQ(s.Block(B::neitrino_LineNym, 2).timerInTimerBlock_Text->text, "89 : 53");

  // Level 0 on a line with 500 s of level 0 left leaves 1100 s.
  ShopScene::Run(B::fcoins_LineNym, 0, 500);
  // The line was started by writing statics, so the screen is shown again to let the buttons take
  // in the running level before one is pressed.
  s.CloseShop();
  s.OpenShop();
  ASSERT_TRUE(s.Block(B::fcoins_LineNym, 0).by_Bttn->Press());
  EXPECT_EQ(B::fcoins_Timer, 1100);
}

// An expiry hides all three running-timer blocks of its row and gives the buttons back, shown
// or not.
TEST(OnlineBonusShopScreen, AnExpiryHidesTheRowsTimersAndRefreshesItsButtonsShownOrNot) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    ShopScene s;
    // After paying 7 there are 993 left, so once the line ends every level is affordable and a
    // button still locked could only be a missed refresh.
    s.mn->online_BonusPoints = 1000;
    s.OpenShop();
    ASSERT_TRUE(s.Block(B::knowledge_LineNym, 1).by_Bttn->Press());
    // Opened by hand on the other levels too, as an older start-up could leave them.
    s.Block(B::knowledge_LineNym, 0).OpenCloseTimerBlock(true, 0);
    s.Block(B::knowledge_LineNym, 2).OpenCloseTimerBlock(true, 0);
    if (!shown) s.CloseShop();
    // Cuts the 1800 seconds just bought down to two ticks; the line must end through the normal
    // countdown so that its expiry handling runs.
    B::knowledge_Timer = 2;
    s.Ticks(2);
    EXPECT_EQ(B::knowledge_WorkNum, -1);
    EXPECT_EQ(s.TimersShown(B::knowledge_LineNym), (std::array<bool, 3>{false, false, false}));
    // In the hidden pass the screen is not reopened, so these buttons can have been refreshed only
    // by the expiry itself.
    EXPECT_EQ(s.Buyable(B::knowledge_LineNym), (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(s.hub->onlineBonus->medalOnline->activeSelf());
  }
}

TEST(OnlineBonusList, ShowsARowPerRunningLineWithItsFactorTimeAndBar) {
  struct Case {
    int line, level, seconds;
    const char* value;
    const char* time;
    // Time left divided by one duration of the level, capped at full: 450 of 1800 gives 0.25, 2700
    // of 5400 gives 0.5, and 1500 of 600 would give 2.5 but stays at 1.
    float fill;
  };
  const Case cases[] = {
      {5, 1, 1800, "+50%", "30 : 00", 1.0f},      {8, 2, 2700, "+10.0%", "45 : 00", 0.5f},
      {3, 1, 450, "\u0445250", "07 : 30", 0.25f}, {4, 2, 5400, "\u04454.0", "90 : 00", 1.0f},
      {2, 0, 1500, "+40%", "25 : 00", 1.0f},  // bought several times: more than one duration left
  };
  ShopScene s;
  s.OpenList();
  EXPECT_TRUE(s.ShownRows().empty()) << "nothing runs";
  // Rows are chosen when the list is shown, so it is closed before the lines are started and
  // opened again afterwards.
  s.CloseList();
  for (const Case& c : cases) ShopScene::Run(c.line, c.level, c.seconds);
  s.OpenList();
  EXPECT_EQ(s.ShownRows(), (std::vector<int>{2, 3, 4, 5, 8}));
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    const LineOfBonusLists& row = s.Row(c.line);
    EXPECT_TRUE(row.isOpenObj);
    EXPECT_EQ(row.percent_Txt->text, c.value);
    EXPECT_EQ(row.timer_Txt->text, c.time);
    EXPECT_FLOAT_EQ(row.fillingImg->fillAmount(), c.fill);
  }
  EXPECT_FALSE(s.Row(0).isOpenObj);
}

TEST(OnlineBonusList, TheBarEmptiesWithTheTicksAndARowGoesOnTheTickItsLineEnds) {
  ShopScene s;
  s.mn->online_BonusPoints = 8;
  // The purchase takes its line and level from these two statics, so both must be set before
  // UpAll. Level 1 costs 7 of the 8 points.
  B::currentLine = B::knowledge_LineNym;
  B::currentBlockNum = 1;
  s.hub->onlineBonus->UpAll();
  ShopScene::Run(B::transistor_LineNym, 0, 3);
  s.OpenList();
  EXPECT_EQ(s.ShownRows(), (std::vector<int>{5, 7}));
  EXPECT_EQ(s.Row(5).percent_Txt->text, "+50%");
  EXPECT_EQ(s.Row(5).timer_Txt->text, "30 : 00");
  EXPECT_FLOAT_EQ(s.Row(5).fillingImg->fillAmount(), 1.0f);

  s.Ticks(2);
  EXPECT_EQ(s.ShownRows(), (std::vector<int>{5, 7}));
  EXPECT_EQ(s.Row(7).timer_Txt->text, "00 : 01");
  s.Ticks(1);
  EXPECT_EQ(B::transistor_Timer, 0);
  EXPECT_EQ(s.ShownRows(), (std::vector<int>{5})) << "gone on the tick its line ended";

  // With the three ticks above this makes 900 of the 1800 seconds, so time and bar both stand at
  // half.
  s.Ticks(897);
  EXPECT_EQ(s.Row(5).timer_Txt->text, "15 : 00");
  EXPECT_FLOAT_EQ(s.Row(5).fillingImg->fillAmount(), 0.5f);
}

TEST(OnlineBonusList, ALineStartedWhileShownWaitsForTheNextShowingAndARepurchaseShowsAtTheTick) {
  ShopScene s;
  s.mn->online_BonusPoints = 100;
  ShopScene::Run(B::antimater_LineNym, 0, 300);
  s.OpenList();
  ASSERT_EQ(s.ShownRows(), (std::vector<int>{0}));

  // A line that was idle at the showing gets no row yet, although its 600 seconds start to count
  // at once.
  B::currentLine = B::fcoins_LineNym;
  B::currentBlockNum = 0;
  s.hub->onlineBonus->UpAll();
  // Buying the running level again adds 600 to the 300 left. The row keeps its old text until the
  // tick brings 899 seconds, still more than one duration, so the bar stays full.
  B::currentLine = B::antimater_LineNym;
  B::currentBlockNum = 0;
  s.hub->onlineBonus->UpAll();
  ASSERT_EQ(B::antimater_inc_Timer, 900);
  EXPECT_EQ(s.Row(0).timer_Txt->text, "05 : 00") << "until the tick";
  s.Ticks(1);
  EXPECT_EQ(s.ShownRows(), (std::vector<int>{0}));
  EXPECT_EQ(s.Row(0).timer_Txt->text, "14 : 59");
  EXPECT_FLOAT_EQ(s.Row(0).fillingImg->fillAmount(), 1.0f);

  s.CloseList();
  s.OpenList();
  EXPECT_EQ(s.ShownRows(), (std::vector<int>{0, 6}));
  // The row is new, but the line has already lost the one tick that passed before it was shown.
  EXPECT_EQ(s.Row(6).timer_Txt->text, "09 : 59");
}

// The HUD icon shows while a line runs and opens the list; the shop leads to the list too, and
// the close buttons close.
TEST(OnlineBonusList, TheHudIconAndTheShopOpenTheListAndTheCloseButtonsClose) {
  ShopScene s;
  Engine::GameObject* icon = s.hub->onlineBonus->medalOnline;
  ShopScene::Run(B::energy_LineNym, 0, 10);
  // Starting a line through the statics does not touch the marker, so its state is worked out here
  // by hand.
  s.hub->onlineBonus->OpenCloseMedal();
  ASSERT_TRUE(icon->activeSelf());
  ASSERT_TRUE(icon->GetComponent<Engine::Button>()->Press());
  s.scene->Frame();
  // Checked through the hierarchy, since a panel active under a hidden parent would not be
  // visible.
  EXPECT_TRUE(s.ocp->onlineBonusListPanel->activeInHierarchy());
  EXPECT_EQ(s.ShownRows(), (std::vector<int>{3}));
  // Buttons are looked up by object path, so renaming these objects in the scene breaks the
  // lookup.
  ASSERT_TRUE(s.ocp->onlineBonusListPanel->Find("Window/Close")->GetComponent<Engine::Button>()->Press());
  s.scene->Frame();
  EXPECT_FALSE(s.ocp->onlineBonusListPanel->activeSelf());

  s.OpenShop();
  ASSERT_TRUE(s.ocp->onlineUpgrade->Find("Window/RunningList")->GetComponent<Engine::Button>()->Press());
  s.scene->Frame();
  EXPECT_TRUE(s.ocp->onlineBonusListPanel->activeInHierarchy());
  s.CloseList();
  ASSERT_TRUE(s.ocp->onlineUpgrade->Find("Window/Close")->GetComponent<Engine::Button>()->Press());
  s.scene->Frame();
  EXPECT_FALSE(s.ocp->onlineUpgrade->activeSelf());
}

}  // namespace
