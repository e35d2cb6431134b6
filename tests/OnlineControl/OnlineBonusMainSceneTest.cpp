// The online bonus lines in the real main scene over a stored late game: a saved running line
// restores with its bought factor, counts down on the one-second tick, and its end makes the
// boosted value's owner recompute at once; unreadable records start idle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/LineBonusOnline.h"
#include "OnlineControl/OnlineUpgradeSystemPanel.h"
#include "OnlineControl/SaveBonusOnlineValue.h"

namespace {

using B = BonusForOnlinePoints;
using Prizes = DataBaseGetPrizeOnline;

// The shop's warnings and errors logged while alive.
struct Warnings {
  Warnings() {
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      if (level != Engine::Debug::Level::Message && line.find("BonusForOnlinePoints") != std::string_view::npos)
        lines.emplace_back(line);
    });
  }
  ~Warnings() { Engine::Debug::SetSink({}); }
  std::vector<std::string> lines;
};

// The stored late game with this online-bonus text.
void StoreGame(const std::string& onlineBonuses, int onlinePoints = 0) {
  Engine::PlayerPrefs::UseMemoryStore();
  SaveMain record = SaveTest::LateGameRecord();
  record.onlineBonuses = onlineBonuses;
  record.mainOnlineScore = onlinePoints;
  Engine::PlayerPrefs::SetString("SVM", record.ToJson());
}

// One line running at a level with that many seconds left, the others idle.
std::string Running(int line, int level, int seconds) {
  SaveBonusOnlineValue r = SaveBonusOnlineValue::Idle();
  r.Timer(line) = seconds;
  r.WorkNum(line) = level;
  if (line == B::knowledge_LineNym) r.knowledge_MultAfter = Prizes::bonusPower[static_cast<size_t>(level)][5];
  return r.ToJson();
}

// The value the line boosts, as its owner last computed it; empty for the module speed, which
// the generator reads only when a generation starts.
std::vector<double> OwnerValue(const SaveTest::GameScene& g, int line) {
  const MnPr& mn = g.mn();
  const ComputerLineProgress& comp = *g.hub().computerLinePr;
  switch (line) {
    case 0: return {mn.antimatterSpeed};
    case 1: return {mn.antimatterForMerge};
    case 2: return {mn.totalNeitrinoBonus};
    case 3: {
      std::vector<double> profits;
      for (const Atom* a : g.hub().allSlots->atoms)
        if (a) profits.insert(profits.end(), {a->profit.vaL, static_cast<double>(a->profit.poW)});
      return profits;
    }
    case 5: return {mn.knowledgeSpeed, B::knowledge_MultAfter};
    case 6: return {comp.profitResearchBonus};
    case 7: return {comp.prestigeResearchBonus};
    case 8: return {comp.totalManualChance};
    default: return {};
  }
}

class OnlineBonusMainScene : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  ~OnlineBonusMainScene() override { ResetGameStatics(); }
};

// Every line, at each of the three levels across the table.
TEST_P(OnlineBonusMainScene, ASavedLineResumesWithItsFactorAndItsEndRecomputesItsOwner) {
  const auto [line, level] = GetParam();
  StoreGame(Running(line, level, 3));
  SaveTest::GameScene g;
  const float bought = Prizes::bonusPower[static_cast<size_t>(level)][static_cast<size_t>(line)];
  EXPECT_EQ(B::LineMultip(line), bought);
  EXPECT_EQ(B::LineWorkNum(line), level);
  for (int other = 0; other < B::allBonusQua; ++other)
    if (other != line) {
      EXPECT_EQ(B::LineMultip(other), B::IdleValue(other)) << other;
    }
  // The data centre computes the hand chance only when it is used.
  if (line == B::handleChance_LineNym) B::Recalculate(line);
  const std::vector<double> whileRunning = OwnerValue(g, line);

  // The start-up frame is the first second; two more leave one.
  g.Ticks(1);
  ASSERT_GT(B::LineTimer(line), 0);
  EXPECT_EQ(B::LineMultip(line), bought);
  g.Ticks(3);
  EXPECT_EQ(B::LineTimer(line), 0);
  EXPECT_EQ(B::LineWorkNum(line), -1);
  EXPECT_EQ(B::LineMultip(line), B::IdleValue(line));

  // The owner already holds what it computes from the idle factor, and that differs from the
  // boosted value it held before.
  const std::vector<double> afterEnd = OwnerValue(g, line);
  B::Recalculate(line);
  if (line == B::knowledge_LineNym) {
    EXPECT_EQ(B::knowledge_MultAfter, 1.0f);
  }
  EXPECT_EQ(OwnerValue(g, line), afterEnd);
  if (!afterEnd.empty()) {
    EXPECT_NE(whileRunning, afterEnd);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, OnlineBonusMainScene,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 0},
                                           std::pair{4, 1}, std::pair{5, 2}, std::pair{6, 0}, std::pair{7, 1},
                                           std::pair{8, 2}),
                         [](const auto& info) { return "Line" + std::to_string(info.param.first); });

class OnlineBonusShopEveryLine : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  ~OnlineBonusShopEveryLine() override { ResetGameStatics(); }
  static BonusOnlineOneBlock& Block(const SaveTest::GameScene& g, int line, int level) {
    return *g.hub().onlineBonus->panel->allLines[static_cast<size_t>(line)]->Block(level);
  }
  static std::vector<bool> TimersShown(const SaveTest::GameScene& g, int line) {
    std::vector<bool> out;
    for (int level = 0; level < 3; ++level) out.push_back(Block(g, line, level).timerBlock_Go->activeSelf());
    return out;
  }
  // The data centre computes the hand chance only when it is used.
  static std::vector<double> Owner(const SaveTest::GameScene& g, int line) {
    if (line == B::handleChance_LineNym) B::Recalculate(line);
    return OwnerValue(g, line);
  }
};

// Every line bought with the shop screen's button: it runs and boosts its owner, survives a save
// and a restart of the scene with its running-timer block and the HUD icon, and at its end the
// owner holds the idle value again.
TEST_P(OnlineBonusShopEveryLine, BoughtOnTheScreenItRunsResumesAfterARestartAndEndsWithItsOwnerRecomputed) {
  const auto [line, level] = GetParam();
  const auto l = static_cast<size_t>(level);
  const int price = Prizes::cost_OnlineBonus[l];
  const int duration = Prizes::timeWork_OnlineBonus[l];
  const float bought = Prizes::bonusPower[l][static_cast<size_t>(line)];
  std::vector<bool> runningTimers(3, false);
  runningTimers[l] = true;
  StoreGame("", 60);
  {
    SaveTest::GameScene g;
    const std::vector<double> idle = Owner(g, line);
    g.hub().openClosePanels->OpenOnlineUpgradePanel();
    g.Step(0.0);
    ASSERT_TRUE(Block(g, line, level).by_Bttn->Press());
    EXPECT_EQ(g.mn().online_BonusPoints, 60 - price);
    EXPECT_EQ(B::LineWorkNum(line), level);
    EXPECT_EQ(B::LineTimer(line), duration);
    EXPECT_EQ(B::LineMultip(line), bought);
    EXPECT_EQ(TimersShown(g, line), runningTimers);
    EXPECT_TRUE(g.hub().onlineBonus->medalOnline->activeSelf());
    const std::vector<double> boosted = Owner(g, line);
    if (!idle.empty()) {
      EXPECT_NE(boosted, idle) << "the owner recomputes at the purchase";
    }
    g.Ticks(10);
    g.save().SaveMn();
  }
  ResetGameStatics();
  {
    SaveTest::GameScene g;
    EXPECT_EQ(g.mn().online_BonusPoints, 60 - price);
    EXPECT_EQ(B::LineWorkNum(line), level);
    EXPECT_GE(B::LineTimer(line), duration - 11);
    EXPECT_LE(B::LineTimer(line), duration - 10);
    EXPECT_EQ(B::LineMultip(line), bought);
    EXPECT_EQ(TimersShown(g, line), runningTimers) << "opened by the start-up before the screen shows";
    EXPECT_TRUE(g.hub().onlineBonus->medalOnline->activeSelf());
    const std::vector<double> whileRunning = Owner(g, line);

    B::LineTimer(line) = 2;
    g.Ticks(3);
    EXPECT_EQ(B::LineWorkNum(line), -1);
    EXPECT_EQ(B::LineMultip(line), B::IdleValue(line));
    EXPECT_EQ(TimersShown(g, line), std::vector<bool>(3, false));
    EXPECT_FALSE(g.hub().onlineBonus->medalOnline->activeSelf());
    const std::vector<double> afterEnd = OwnerValue(g, line);
    EXPECT_EQ(Owner(g, line), afterEnd) << "already recomputed at the end";
    if (!afterEnd.empty()) {
      EXPECT_NE(whileRunning, afterEnd);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, OnlineBonusShopEveryLine,
                         ::testing::Values(std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2},
                                           std::pair{4, 0}, std::pair{5, 1}, std::pair{6, 2}, std::pair{7, 0},
                                           std::pair{8, 1}),
                         [](const auto& info) { return "Line" + std::to_string(info.param.first); });

// A bought line, saved mid-run and loaded by the next start, resumes with the time left at the
// save and its factor; the points spent stay spent.
TEST(OnlineBonusMainSceneSave, ABoughtLineSavedMidRunResumesAfterReload) {
  StoreGame("", 60);
  {
    SaveTest::GameScene g;
    B::currentLine = B::fcoins_LineNym;
    B::currentBlockNum = 2;
    g.hub().onlineBonus->UpAll();
    EXPECT_EQ(g.mn().online_BonusPoints, 10);
    EXPECT_EQ(B::fcoins_Timer, 5400);
    g.Ticks(100);
    EXPECT_EQ(B::fcoins_Timer, 5300);
    g.save().SaveMn();
  }
  ResetGameStatics();
  {
    SaveTest::GameScene g;
    EXPECT_EQ(g.mn().online_BonusPoints, 10);
    EXPECT_EQ(B::fcoins_WorkNum, 2);
    EXPECT_GE(B::fcoins_Timer, 5299);
    EXPECT_LE(B::fcoins_Timer, 5300);
    EXPECT_EQ(B::fcoins_Multip, 2.0f);
  }
  ResetGameStatics();
}

// A purchase makes the owner recompute at once: the knowledge line rescales the scientists'
// stored profits and records the factor folded in; the energy line every atom's profit.
TEST(OnlineBonusMainSceneSave, APurchaseRecomputesTheOwnerAtOnce) {
  StoreGame("", 8);
  {
    SaveTest::GameScene g;
    ASSERT_NE(g.hub().dataGetPrizeOnline, nullptr);
    const double knowledgeBefore = g.mn().knowledgeSpeed;
    ASSERT_GT(knowledgeBefore, 0);
    B::currentLine = B::knowledge_LineNym;
    B::currentBlockNum = 0;
    g.hub().onlineBonus->UpAll();
    EXPECT_EQ(B::knowledge_Multip, 1.2f);
    EXPECT_EQ(B::knowledge_MultAfter, 1.2f);
    EXPECT_NEAR(g.mn().knowledgeSpeed, knowledgeBefore * 1.2, knowledgeBefore * 1e-5);

    const std::vector<double> atomsBefore = OwnerValue(g, B::energy_LineNym);
    B::currentLine = B::energy_LineNym;
    B::currentBlockNum = 1;
    g.hub().onlineBonus->UpAll();
    EXPECT_EQ(g.mn().online_BonusPoints, 0);
    EXPECT_EQ(B::energy_Multip, 250.0f);
    EXPECT_NE(OwnerValue(g, B::energy_LineNym), atomsBefore);
    const std::vector<double> atomsBoosted = OwnerValue(g, B::energy_LineNym);
    B::Recalculate(B::energy_LineNym);
    EXPECT_EQ(OwnerValue(g, B::energy_LineNym), atomsBoosted);
  }
  ResetGameStatics();
}

// A record the game cannot use loads as idle lines, logged; the rest of the save loads.
TEST(OnlineBonusMainSceneSave, AnUnreadableRecordStartsIdleAndTheSaveStillLoads) {
  for (const char* text : {"{not json", "[5400, 2]", R"({"energy_Timer":1e300,"energy_WorkNum":2})"}) {
    Warnings warnings;
    StoreGame(text);
    {
      SaveTest::GameScene g;
      EXPECT_EQ(g.mn().quant, 12345) << text;
      for (int i = 0; i < B::allBonusQua; ++i) {
        EXPECT_EQ(B::LineWorkNum(i), -1) << text << " line " << i;
        EXPECT_EQ(B::LineMultip(i), B::IdleValue(i)) << text << " line " << i;
      }
      EXPECT_FALSE(warnings.lines.empty()) << text;
    }
    ResetGameStatics();
  }
}

}  // namespace

// The module-speed line rescales a running generation when bought; its end leaves the time alone.
TEST(OnlineBonusMainSceneSave, TheModuleSpeedLineShortensARunningGenerationOnce) {
  StoreGame("", 1);
  {
    SaveTest::GameScene g;
    GenerationPogressPanel::time_generation = 1000;
    B::currentLine = B::modulesSpeed_LineNym;
    B::currentBlockNum = 0;
    g.hub().onlineBonus->UpAll();
    EXPECT_EQ(B::modulesSpeed_Multip, 1.5f);
    EXPECT_EQ(GenerationPogressPanel::time_generation, 666);
    B::modulesSpeed_Timer = 1;
    g.hub().onlineBonus->TimingBonus();
    EXPECT_EQ(B::modulesSpeed_Multip, 1.0f);
    EXPECT_EQ(GenerationPogressPanel::time_generation, 666);
  }
  ResetGameStatics();
}
