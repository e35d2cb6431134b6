// The two module-generator readers of the techno upgrades: the generation's duration and its
// rescaling after a speed purchase, and the knowledge price of drawings.
#include <gtest/gtest.h>

#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "ComputerLocation/DataCentreScene.h"
#include "OnlineControl/BonusForOnlinePoints.h"

namespace {

using DataCentreTest::GameScene;

// Upgrades with only the generation speed (or the drawing cost) at the given level.
UpTechnoProgress Speed(int level) { return UpTechnoProgress(-1, -1, -1, -1, 0, -1, -1, level, -1); }
UpTechnoProgress Drawing(int level) { return UpTechnoProgress(-1, -1, -1, -1, 0, -1, -1, -1, level); }

class GenerationSpeed : public ::testing::Test {
 protected:
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
};

TEST_F(GenerationSpeed, TheDurationIsDrawingsTimesTheLevelsTimeOverBothFactors) {
  struct Case {
    int drawings, generatorLvl, speedLvl;
    float online;
    int seconds;
  };
  const int at29 = DataBaseCardGenerator::timeForGeneration[29];
  const Case cases[] = {
      {3, 0, -1, 1.0f, 90},
      {3, 0, 0, 1.0f, 60},        // x1.5
      {3, 0, 1, 1.0f, 43},        // x2.05: 90 / 2.05 = 43.9
      {3, 0, 0, 2.5f, 24},        // then the online line: 60 / 2.5
      {3, 0, 0, 0.0f, 60},        // an idle online line counts for nothing
      {2, 29, -1, 1.0f, 2 * at29},
      {0, 0, -1, 1.0f, 1},        // never below one second
  };
  GameScene g;
  CardProgress& cp = *g.hub().cardProgress;
  GenerationPogressPanel& panel = cp.generatorPanel->generationPanel;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawings) + " at " + std::to_string(c.generatorLvl) + ", speed " +
                 std::to_string(c.speedLvl) + ", online " + std::to_string(c.online));
    cp.startGen_Drawing_Cost = c.drawings;
    cp.SetGeneratorLvl(c.generatorLvl);
    g.comp().upPrgs = Speed(c.speedLvl);
    BonusForOnlinePoints::modulesSpeed_Multip = c.online;
    panel.BaseGenerationTime();
    EXPECT_EQ(panel.timeGeneration_BaseValue, c.seconds);
  }
  BonusForOnlinePoints::modulesSpeed_Multip = 1;
}

TEST_F(GenerationSpeed, ASpeedPurchaseRescalesOnlyARunningGeneration) {
  struct Case {
    int levelNow;  // the level the purchase reached
    int left, expected;
  };
  const Case cases[] = {
      {0, 1000, 666},  // first purchase: 1000 / 1.5
      {1, 1000, 731},  // 1000 × 1.5 / 2.05
      {2, 7, 5},       // 7 × 2.05 = 14, / 2.65
      {1, 0, 0},       // nothing runs: nothing changes
  };
  GameScene g;
  GeneratorCardPanel& screen = *g.hub().cardProgress->generatorPanel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelNow);
    g.comp().upPrgs = Speed(c.levelNow);
    GenerationPogressPanel::time_generation = c.left;
    screen.generationPanel.timeGeneration_BaseValue = 77;
    screen.CheckTimerBeforeUPSpeed();
    EXPECT_EQ(GenerationPogressPanel::time_generation, c.expected);
    // The bar's full duration is worked out again only while a generation runs.
    if (c.left > 0)
      EXPECT_NE(screen.generationPanel.timeGeneration_BaseValue, 77);
    else
      EXPECT_EQ(screen.generationPanel.timeGeneration_BaseValue, 77);
  }
}

TEST_F(GenerationSpeed, TheDrawingPriceFollowsThePurchasesAndTheDiscount) {
  struct Case {
    int purchased, amount, discountLvl;
    double price;
  };
  const Case cases[] = {
      {0, 1, -1, 1504.8999857902527},
      {0, 10, -1, 16531.50673076474},
      {100, 1, -1, 10902.447453366407},
      {0, 1, 0, 1504.8999857902527 / 2},
      {0, 10, 2, 16531.50673076474 / 8},
  };
  GameScene g;
  ByDrawForKnow& shop = *g.hub().cardProgress->generatorPanel->byDrawForKnow;
  // Its first run makes one drawing the amount of a new game.
  EXPECT_EQ(ByDrawForKnow::quaDrawingByNow, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.purchased) + " bought, " + std::to_string(c.amount));
    ByDrawForKnow::already_Purchased = c.purchased;
    ByDrawForKnow::quaDrawingByNow = c.amount;
    g.comp().upPrgs = Drawing(c.discountLvl);
    shop.CalcCost_AppointText();
    EXPECT_DOUBLE_EQ(shop.costNow, c.price);
    EXPECT_EQ(shop.costNow_Quant, c.amount);
  }
}

}  // namespace
