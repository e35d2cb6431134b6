// Purchases of the online bonus shop and the shop rows it drives, on the small hub scene with
// the nine rows of three level blocks each; and the save record's checks of what it reads.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/BonusOnlineOneBlock.h"
#include "OnlineControl/LineBonusOnline.h"
#include "OnlineControl/OnlineUpgradeSystemPanel.h"
#include "OnlineControl/SaveBonusOnlineValue.h"

namespace {

using B = BonusForOnlinePoints;

// Builds by hand just the parts a purchase touches: the shop logic, its marker and a panel of nine
// rows with buttons and timer blocks. Value, price and caption texts are not set up here, so tests
// in this group should stay with buttons, timers and the static line state.
class OnlineBonusShop : public ::testing::Test {
 protected:
  OnlineBonusShop() {
    // The shop's own StartBlock is left to each test, because some start it empty and others from
    // a saved record.
    s.mn->StartBlock();
    shop = s.Make<B>("bonus");
    shop->medalOnline = s.Panel("medal");
    panel = s.Make<OnlineUpgradeSystemPanel>("panel");
    panel->thisGo = panel->gameObject();
    for (int line = 0; line < B::allBonusQua; ++line) {
      auto* row = s.scene->CreateObject("row" + std::to_string(line), panel->gameObject())->AddComponent<LineBonusOnline>();
      row->numLine = line;
      for (int level = 0; level < 3; ++level) {
        Engine::GameObject* o = s.scene->CreateObject("block" + std::to_string(level), row->gameObject());
        BonusOnlineOneBlock& block = *row->Block(level);
        block.num = level;
        block.by_Bttn = o->AddComponent<Engine::Button>();
        block.timerBlock_Go = s.scene->CreateObject("timer", o);
        // Timer blocks begin hidden, so one that is shown later was opened by the code under test.
        block.timerBlock_Go->SetActive(false);
        block.timerInTimerBlock_Text = block.timerBlock_Go->AddComponent<Engine::Text>();
      }
      panel->allLines.push_back(row);
    }
    shop->panel = panel;
  }

  BonusOnlineOneBlock* Block(int line, int level) const {
    return panel->allLines[static_cast<size_t>(line)]->Block(level);
  }
  bool TimerShown(int line, int level) const { return Block(line, level)->timerBlock_Go->activeSelf(); }
  bool Buyable(int line, int level) const { return Block(line, level)->by_Bttn->interactable; }
  // Calls the purchase directly and bypasses the button, which lets a test try a locked level or
  // an impossible line and check that the logic itself refuses.
  void Buy(int line, int level) {
    B::currentLine = line;
    B::currentBlockNum = level;
    shop->UpAll();
  }

  HubScene s;
  B* shop = nullptr;
  OnlineUpgradeSystemPanel* panel = nullptr;
};

TEST_F(OnlineBonusShop, BuyingALevelSpendsItsPriceStartsTheLineAndRecomputesAtOnce) {
  shop->StartBlock();
  s.mn->online_BonusPoints = 7;
  panel->CheckAllButton();
  EXPECT_TRUE(Buyable(2, 0));
  EXPECT_TRUE(Buyable(2, 1));
  EXPECT_FALSE(Buyable(2, 2));
  // Recomputes the total with the line idle to get a baseline. After the purchase the test does
  // not call this again, so the changed total proves that buying recomputes it.
  s.hub->TotatNeitrino_MultiplierBonus();
  const float before = s.mn->totalNeitrinoBonus;

  Buy(B::neitrino_LineNym, 1);
  EXPECT_EQ(s.mn->online_BonusPoints, 0);
  EXPECT_EQ(B::neitrino_Timer, 1800);
  EXPECT_EQ(B::neitrino_WorkNum, 1);
  EXPECT_EQ(B::neitrino_Multip, 2.2f);
  EXPECT_FLOAT_EQ(s.mn->totalNeitrinoBonus, before * 2.2f);
  EXPECT_TRUE(shop->medalOnline->activeSelf());
  EXPECT_TRUE(TimerShown(2, 1));
  EXPECT_FALSE(TimerShown(2, 0));
  // Nothing left to spend, and the running line's other levels are locked.
  for (int level = 0; level < 3; ++level) EXPECT_FALSE(Buyable(2, level)) << level;
  // Writing the points does not refresh the buttons, so the check is run by hand.
  s.mn->online_BonusPoints = 100;
  panel->CheckAllButton();
  EXPECT_FALSE(Buyable(2, 0));
  EXPECT_TRUE(Buyable(2, 1));
  EXPECT_FALSE(Buyable(2, 2));
  // The lock applies to the running row only; the idle energy row offers even the level priced 50.
  EXPECT_TRUE(Buyable(3, 2));
}

TEST_F(OnlineBonusShop, APurchaseThatCannotBeMadeTakesNothing) {
  shop->StartBlock();
  struct Case {
    const char* what;
    int points, line, level;
  };
  // The first two cases fail on price alone. The others have 100 points, so only the line or level
  // being out of range can stop them.
  for (const Case c : {Case{"points one short of level 2", 49, 3, 2}, Case{"no points for level 0", 0, 0, 0},
                       Case{"a line before the first", 100, -1, 0}, Case{"a line past the last", 100, 9, 0},
                       Case{"a level past the table", 100, 3, 3}, Case{"a level before the table", 100, 3, -1}}) {
    s.mn->online_BonusPoints = c.points;
    Buy(c.line, c.level);
    EXPECT_EQ(s.mn->online_BonusPoints, c.points) << c.what;
    for (int i = 0; i < B::allBonusQua; ++i) {
      EXPECT_EQ(B::LineTimer(i), 0) << c.what;
      EXPECT_EQ(B::LineWorkNum(i), -1) << c.what;
      // The idle value differs by line: 1 for a factor that multiplies, such as the transistor
      // line, and 0 for the additive hand chance.
      EXPECT_EQ(B::LineMultip(i), B::IdleValue(i)) << c.what;
    }
    EXPECT_FALSE(shop->medalOnline->activeSelf()) << c.what;
  }
}

TEST_F(OnlineBonusShop, BuyingTheRunningLevelAgainAddsItsDurationAndOtherLevelsWait) {
  // The record holds only time and level; the factor of 15000 is looked up again from the level,
  // and the timer block is opened at the start.
  shop->StartBlock(R"({"energy_Timer":100,"energy_WorkNum":2})");
  EXPECT_EQ(B::energy_Multip, 15000.0f);
  EXPECT_TRUE(TimerShown(3, 2));
  s.mn->online_BonusPoints = 120;
  Buy(B::energy_LineNym, 2);
  // The 100 seconds left plus a full duration of 5400; time bought is added and does not replace
  // what remains.
  EXPECT_EQ(B::energy_Timer, 5500);
  EXPECT_EQ(s.mn->online_BonusPoints, 70);
  // A cheaper level would spend the time left at its smaller factor.
  Buy(B::energy_LineNym, 0);
  // The 70 points would cover level 0, so the refusal comes from the running level and not from
  // the price.
  EXPECT_EQ(B::energy_Timer, 5500);
  EXPECT_EQ(B::energy_WorkNum, 2);
  EXPECT_EQ(s.mn->online_BonusPoints, 70);
}

TEST_F(OnlineBonusShop, AnEndingLineHidesItsTimersAndGivesTheLevelsBack) {
  shop->StartBlock(R"({"transistor_Timer":2,"transistor_WorkNum":0,"handleChance_Timer":5,"handleChance_WorkNum":1})");
  // Covers the dearest level, so a locked button here means a running line and never a lack of
  // points.
  s.mn->online_BonusPoints = 60;
  panel->CheckAllButton();
  EXPECT_TRUE(TimerShown(7, 0));
  EXPECT_FALSE(Buyable(7, 2));
  // The countdown text is written only while the panel is shown, so it must be active before the
  // tick.
  panel->gameObject()->SetActive(true);
  // Each raise stands for one second of the main timer, so the transistor line ends on the second
  // one.
  EventMaster::timerMain_Event.Raise();
  EXPECT_FALSE(Block(7, 0)->timerInTimerBlock_Text->text.empty());
  EventMaster::timerMain_Event.Raise();
  EXPECT_EQ(B::transistor_WorkNum, -1);
  EXPECT_EQ(B::transistor_Multip, 1.0f);
  for (int level = 0; level < 3; ++level) {
    EXPECT_FALSE(TimerShown(7, level)) << level;
    EXPECT_TRUE(Buyable(7, level)) << level;
  }
  // The hand-chance line still runs: the marker stays, its factor is the additive 0.055.
  EXPECT_TRUE(shop->medalOnline->activeSelf());
  EXPECT_EQ(B::handleChance_Multip, 0.055f);
  // Together with the two ticks above this makes five, the whole of the hand-chance timer. With no
  // line left running the marker goes too.
  for (int i = 0; i < 3; ++i) EventMaster::timerMain_Event.Raise();
  EXPECT_EQ(B::handleChance_Multip, 0.0f);
  EXPECT_FALSE(shop->medalOnline->activeSelf());
}

// What a record may hold; anything else leaves that line idle, logged, and the lines
// around it as saved.
TEST(SaveBonusOnlineValueRead, ValuesARunCannotHaveLeaveTheLineIdleAndAreLogged) {
  struct Case {
    const char* what;
    std::string energy;
  };
  // Each case spoils one half of the pair or makes the two halves disagree. Time and level are
  // valid only together: a positive whole number of seconds with a level from 0 to 2, or zero
  // seconds with -1.
  for (const Case& c : {Case{"a level past the table", R"("energy_Timer":40,"energy_WorkNum":3)"},
                        Case{"a level below idle", R"("energy_Timer":40,"energy_WorkNum":-2)"},
                        Case{"a negative timer", R"("energy_Timer":-5,"energy_WorkNum":1)"},
                        Case{"a timer past any run", R"("energy_Timer":1e300,"energy_WorkNum":1)"},
                        Case{"a fractional timer", R"("energy_Timer":40.5,"energy_WorkNum":1)"},
                        Case{"a timer as text", R"("energy_Timer":"40","energy_WorkNum":1)"},
                        Case{"a level without time, which no tick would end", R"("energy_Timer":0,"energy_WorkNum":2)"},
                        Case{"time without a level", R"("energy_Timer":40,"energy_WorkNum":-1)"}}) {
    int errors = 0;
    // The sink refers to the local counter, so it must be taken out before the counter goes out of
    // scope. That happens ahead of the assertion, which could otherwise leave the test early with
    // the sink still set.
    Engine::Debug::SetSink(
        [&](Engine::Debug::Level level, std::string_view) { errors += level == Engine::Debug::Level::Error; });
    const auto r = SaveBonusOnlineValue::FromJson("{" + c.energy + R"(,"neitrino_Timer":50,"neitrino_WorkNum":0})");
    Engine::Debug::SetSink({});
    ASSERT_TRUE(r.has_value()) << c.what;
    // Both fields fall back together, even when only one of them was bad, since half a pair would
    // describe a run that cannot exist.
    EXPECT_EQ(r->energy_Timer, 0) << c.what;
    EXPECT_EQ(r->energy_WorkNum, -1) << c.what;
    EXPECT_EQ(r->neitrino_Timer, 50) << c.what;
    EXPECT_EQ(r->neitrino_WorkNum, 0) << c.what;
    // One error for the whole line, not one for each field.
    EXPECT_EQ(errors, 1) << c.what;
  }
}

TEST(SaveBonusOnlineValueRead, OnlyAPositiveFiniteKnowledgeFactorIsTaken) {
  // The last value is a valid double but exceeds the largest float, about 3.4e38, and would become
  // infinite when narrowed.
  for (const char* bad : {"0", "-2", "\"x\"", "null", "1e39"}) {
    const auto r = SaveBonusOnlineValue::FromJson(std::string(R"({"knowledge_MultAfter":)") + bad + "}");
    ASSERT_TRUE(r.has_value()) << bad;
    // The neutral factor replaces the bad one, and the record as a whole is still accepted.
    EXPECT_EQ(r->knowledge_MultAfter, 1.0f) << bad;
  }
  const auto good = SaveBonusOnlineValue::FromJson(R"({"knowledge_MultAfter":1.5})");
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(good->knowledge_MultAfter, 1.5f);
}

}  // namespace
