// The level-up button of a line: how many levels a press buys under each option, their prices,
// the enabled state, and the press itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DataCentreScreenScene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"

namespace {

using DataCentreTest::ScreenScene;

class DataCentreLevelUp : public ::testing::Test {
 protected:
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
};

// Line 0 of a new game: 3 flops to open, prices growing by 1.15, 1 antimatter per level.
double LevelPrice(int from) { return 3.0 * std::pow(1.15, from + 1); }
// The flops price of n levels from level L, summed level by level as the running table is.
double RunPrice(int level, int n) {
  double before = 0, total = 0;
  for (int k = 0; k < level + n; ++k) {
    total += 3.0 * std::pow(1.15, k + 1);
    if (k == level - 1) before = total;
  }
  return total - before;
}

// Line 0 at a level with the flops and antimatter held, priced under an option.
void Price(ScreenScene& g, int level, int option, double flops, float antimatter) {
  ComputerLineProgress& c = g.comp();
  (*c.current_Lvl)[0] = level;
  (*c.limitProgressLvl)[0] = g.lines->CheckLimitLvl(0);
  c.flops = flops;
  g.mn().antimatterScore = antimatter;
  UpOption_ComputerLine::upOption = option;
  g.Running(0).AppointAllText();
  g.Up(0).CalcAllDatas();
}

TEST_F(DataCentreLevelUp, LevelsAndPricesByOption) {
  ScreenScene g;
  struct Case {
    int level;
    int option;
    double flops;
    float antimatter;
    int levels;
    double price;
  };
  const double rich = 1e300;
  const std::vector<Case> cases = {
      // One level per press.
      {0, 0, rich, 1e9f, 1, 3.45},
      {8, 0, rich, 1e9f, 1, LevelPrice(8)},
      // To the next milestone: level 7 buys the two levels to 9, level 8 one, 9 the fifteen to 24.
      {7, 1, rich, 1e9f, 2, 19.73069746337694},
      {8, 1, rich, 1e9f, 1, 10.55362887575976},
      {9, 1, rich, 1e9f, 15, RunPrice(9, 15)},
      {498, 1, rich, 1e9f, 1, LevelPrice(498)},
      // As many as affordable: flops for exactly five levels from 0, antimatter for 100 or 3.
      {0, 2, 23.261215312499992, 100.0f, 5, RunPrice(0, 5)},
      {0, 2, 23.261215312499992, 3.0f, 3, RunPrice(0, 3)},
      // Flops for one level only, or for none: the price of one level.
      {40, 2, LevelPrice(40) * 1.5, 100.0f, 1, LevelPrice(40)},
      {40, 2, 1.0, 100.0f, 1, LevelPrice(40)},
      // Enough of both for everything: every level left to 499.
      {120, 2, rich, 1e9f, 379, RunPrice(120, 379)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("level " + std::to_string(k.level) + " option " + std::to_string(k.option));
    Price(g, k.level, k.option, k.flops, k.antimatter);
    const UpLineBttn& up = g.Up(0);
    EXPECT_EQ(up.lvlToUps, k.levels);
    EXPECT_NEAR(up.cost_techoPoints, k.price, k.price * 1e-12);
    EXPECT_EQ(up.cost_Antimater, static_cast<float>(k.levels));
    EXPECT_EQ(up.quaLvlFOrUpTxt->text, std::to_string(k.levels));
    EXPECT_EQ(up.upBttn->interactable, k.flops >= up.cost_techoPoints && k.antimatter >= up.cost_Antimater);
  }
}

// The bisection against counting level by level, on boundaries and between them.
TEST_F(DataCentreLevelUp, AsManyAsAffordableIsTheLargestRunTheFlopsCover) {
  ScreenScene g;
  for (int level : {0, 37, 250, 497}) {
    for (int n : {1, 2, 3, 7, 30, 200}) {
      if (level + n > 499) continue;
      for (double share : {1.0, 1.0000001, 0.9999999}) {
        const double flops = RunPrice(level, n) * share;
        SCOPED_TRACE("level " + std::to_string(level) + " flops " + std::to_string(flops));
        Price(g, level, 2, flops, 1e9f);
        int expected = 1;
        for (int m = 1; level + m <= 499; ++m)
          if (g.comp().cost_Lvl_Sum[0][static_cast<size_t>(level + m - 1)] -
                  (level > 0 ? g.comp().cost_Lvl_Sum[0][static_cast<size_t>(level - 1)] : 0.0) <=
              flops)
            expected = m;
        EXPECT_EQ(g.Up(0).lvlToUps, expected);
      }
    }
  }
}

TEST_F(DataCentreLevelUp, TheLastLevelShowsMaxAndIsDisabled) {
  ScreenScene g;
  Price(g, 499, 2, 1e300, 1e9f);
  const UpLineBttn& up = g.Up(0);
  EXPECT_EQ(up.quaLvlFOrUpTxt->text, "MAX");
  EXPECT_EQ(up.cost_TechnoPointTxt->text, "Max");
  EXPECT_EQ(up.cost_AntimaterTxt->text, "Max");
  EXPECT_FALSE(up.upBttn->interactable);
  EXPECT_EQ(up.fillingImg_Technopoints->fillAmount(), 1.0f);
  EXPECT_EQ(up.antimaterPointImg->color, up.readyColor);
  // A press changes nothing, whatever the last pricing said.
  g.Up(0).UpLineLvl();
  EXPECT_EQ((*g.comp().current_Lvl)[0], 499);
  EXPECT_EQ(g.comp().flops, 1e300);
}

TEST_F(DataCentreLevelUp, EnoughFlopsButTooLittleAntimatter) {
  ScreenScene g;
  Price(g, 3, 0, 1000.0, 0.5f);
  const UpLineBttn& up = g.Up(0);
  EXPECT_FALSE(up.upBttn->interactable);
  EXPECT_EQ(up.fillingImg_Technopoints->fillAmount(), 1.0f);
  EXPECT_EQ(up.techoResoursePointImg->color, up.readyColor);
  EXPECT_EQ(up.fillingImg_Antimater->fillAmount(), 0.5f);
  EXPECT_EQ(up.antimaterPointImg->color, up.noReadyColor);
}

TEST_F(DataCentreLevelUp, APressPaysBothPricesAndRaisesTheLine) {
  ScreenScene g;
  ComputerLineProgress& c = g.comp();
  struct Case {
    double flops;
    float antimatter;
    bool bought;
  };
  for (const Case k : {Case{LevelPrice(4) - 1e-9, 5.0f, false}, Case{1000.0, 0.0f, false}, Case{LevelPrice(4), 1.0f, true}}) {
    SCOPED_TRACE(k.flops);
    Price(g, 4, 0, k.flops, k.antimatter);
    const double speed = c.flops_speed;
    const double price = g.Up(0).cost_techoPoints;
    g.Up(0).UpLineLvl();
    EXPECT_EQ((*c.current_Lvl)[0], k.bought ? 5 : 4);
    EXPECT_EQ(c.flops, k.bought ? k.flops - price : k.flops);
    EXPECT_EQ(g.mn().antimatterScore, k.bought ? k.antimatter - 1.0f : k.antimatter);
    EXPECT_EQ(c.flops_speed > speed, k.bought);
    EXPECT_EQ(g.Running(0).lvlTxt->text, k.bought ? "6" : "5");
  }
  // After the purchase every shown button priced itself again: the next level now.
  EXPECT_DOUBLE_EQ(g.Up(0).cost_techoPoints, LevelPrice(5));
  EXPECT_FALSE(g.Up(0).upBttn->interactable);
}

TEST_F(DataCentreLevelUp, TheOptionCyclesAndEveryShownButtonFollowsIt) {
  ScreenScene g;
  Price(g, 7, 0, 1e300, 1e6f);
  auto* option = g.root->Find("UpOption")->GetComponent<UpOption_ComputerLine>();
  ASSERT_NE(option, nullptr);
  struct Step {
    int option;
    int levels;
    const char* label;
  };
  for (const Step s : {Step{1, 2, "NEXT"}, Step{2, 492, "MAX"}, Step{0, 1, "1"}}) {
    option->ChooseUpOption();
    EXPECT_EQ(UpOption_ComputerLine::upOption, s.option);
    EXPECT_EQ(option->textMesh->text, s.label);
    EXPECT_EQ(g.Up(0).lvlToUps, s.levels);
  }
}

}  // namespace
