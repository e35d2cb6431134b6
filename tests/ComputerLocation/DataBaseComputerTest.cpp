// The data centre's constant tables.
#include <gtest/gtest.h>

#include <memory>

#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Scenes/GameStatics.h"

namespace {

// Builds one DataBaseComputer in a bare scene on a manual clock, so the tables are read without
// the rest of the main scene. The component reaches its statics through a shared instance, which
// is why setup and teardown bracket each test with registering and resetting them.
class DataBaseComputerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameStatics();
    scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
    db = scene->CreateObject("DataBaseComputer")->AddComponent<DataBaseComputer>();
    scene->Begin();
    db->StartBlock();
  }
  // The scene goes before the statics are reset, so the component is gone by then. Left to the
  // unique_ptr, it would live on until the fixture itself is destroyed, after this method.
  void TearDown() override {
    scene.reset();
    ResetGameStatics();
  }
  std::unique_ptr<Engine::Scene> scene;
  // Owned by the scene; the pointer dangles once the scene is reset.
  DataBaseComputer* db = nullptr;
};

TEST_F(DataBaseComputerTest, MilestoneFactorsAreARunningProduct) {
  const double expected[] = {1, 3, 15, 285, 28500, 4.275e7, 3.42e11, 1.71e16, 2.1375e21};
  ASSERT_EQ(db->incBustSum.size(), 9u);
  // Each entry is the one before times that milestone's factor: 1, then x3 = 3, x5 = 15, x19 =
  // 285, x100 = 28500. The comparison is exact, with no tolerance.
  for (size_t m = 0; m < 9; ++m) EXPECT_EQ(db->incBustSum[m], expected[m]) << m;
  // Levels count from 0, so the last milestone sits on the highest level, one below the maximum
  // count.
  EXPECT_EQ(db->limit_points.back(), DataBaseComputer::MaxLvl_UPComputer - 1);
}

TEST_F(DataBaseComputerTest, EveryTableHasItsLengthAndItsEnds) {
  struct Row {
    const char* name;
    size_t size, expected;
  };
  const Row rows[] = {
      {"startProfit", db->startProfit.size(), 9},       {"time_base", db->time_base.size(), 9},
      {"coefUp", db->coefUp.size(), 9},                 {"costUpStartData", db->costUpStartData.size(), 9},
      {"costUPAntimater_DC", db->costUPAntimater_DC.size(), 9},
      {"techologyPointToResearch", db->techologyPointToResearch.size(), 8},
      {"technologyCost_Base", db->technologyCost_Base.size(), 8},
      {"technologyCost", db->technologyCost.size(), 8},
      {"prestigeValues", db->prestigeValues.size(), DataBaseComputer::allLine_Research + 1},
      {"quaToUpsTime", db->quaToUpsTime.size(), 18},   {"subTime", db->subTime.size(), 18},
      {"allProcessorsImg", db->allProcessorsImg.size(), 9},
      {"allTechnologyImg", db->allTechnologyImg.size(), 9},
  };
  // The name is printed on a mismatch, so one run reports each table of the wrong length.
  for (const Row& r : rows) EXPECT_EQ(r.size, r.expected) << r.name;

  EXPECT_EQ(db->startProfit.front(), 4.0);
  EXPECT_EQ(db->startProfit.back(), 3.21e17);
  EXPECT_EQ(db->costUpStartData.back(), 1.02e22);
  EXPECT_EQ(db->technologyCost_Base.back(), 8.31e44);
  EXPECT_EQ(db->prestigeValues.back(), 8.5e10);
  // The f suffix matters: 1e20f widened to double is not 1e20, so a double literal here would
  // fail.
  EXPECT_EQ(db->quaToUpsTime.back(), 1e20f);
  EXPECT_EQ(db->subTime.back(), 0.0000005f);
  // Points per technology: 15 over a cycle of eight.
  int points = 0;
  for (int p : db->techologyPointToResearch) points += p;
  EXPECT_EQ(points, 15);
  // A prestige is worth nothing until four lines are open.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(db->prestigeValues[i], 0.0) << i;
  EXPECT_EQ(db->prestigeValues[4], 2.0);
}

TEST_F(DataBaseComputerTest, TheRestartGrowthIsSinglePrecision) {
  EXPECT_EQ(db->passingCoeficent, 1.32f);
  // 1.32f widened to double is slightly above 1.32. Prices multiplied by it carry that difference,
  // so expected prices elsewhere must use this value.
  EXPECT_EQ(static_cast<double>(db->passingCoeficent), 1.3200000524520874);
  EXPECT_EQ(static_cast<double>(DataBaseComputer::updateTime), 0.019999999552965164);
  EXPECT_EQ(static_cast<double>(DataBaseComputer::maxFillingSpeed), 0.029999999329447746);
}

TEST_F(DataBaseComputerTest, TheFirstInstanceStays) {
  auto* second = scene->CreateObject("Second")->AddComponent<DataBaseComputer>();
  second->StartBlock();
  EXPECT_EQ(DataBaseComputer::instance, db);
  // The rejected instance still has its own running product filled.
  EXPECT_EQ(second->incBustSum.size(), 9u);

  scene->Destroy(db->gameObject());
  scene->Frame();
  // The second component is still alive here, yet it does not take the vacant place.
  EXPECT_EQ(DataBaseComputer::instance, nullptr);
}

}  // namespace
