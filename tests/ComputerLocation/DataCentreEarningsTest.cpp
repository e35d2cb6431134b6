// What the lines earn: the fast-line rule against the formula that pays a fast line for one step
// per fill, flops while away with the offline research, and the research's factor kept by the
// data centre's own start.
#include <gtest/gtest.h>

#include "DataCentreScene.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "OfflineBonus/OfflineBonus.h"

namespace {

using DataCentreTest::GameScene;
using DataCentreTest::SmallScene;
using DataCentreTest::Step;
using DataCentreTest::Store;

// A line fills at most once per step. Between the step and the fast-line mark it fills once
// every fill time, so paying each fill profit x 0.02 / fill time would pay only 0.02 / fill time
// of its flops per second; the production pays such a line per fill instead.
TEST(DataCentreEarnings, AFastLineSlowerThanTheStepEarnsItsFlopsPerSecond) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  // A surplus whose fill time lies between one step and the fast-line mark.
  (*c.speed_Bust)[0] = 5 + 1e12;
  c.CalcSpeed();
  s.hub->Flops_Speed();
  const double fill = c.speed_Now[0];
  ASSERT_TRUE(c.bigestSpeed[0]);
  ASSERT_GT(fill, Step());
  ASSERT_LT(fill, 0.03);

  const int steps = 500;
  s.FixedSteps(steps);
  int fills = 0;
  double timer = 0;
  for (int i = 0; i < steps; ++i) {
    timer += Step();
    if (timer >= fill) {
      timer -= fill;
      ++fills;
    }
  }
  const double seconds = steps * Step();
  const double perStep = c.profit_Now[0] * static_cast<double>(0.02f) / fill;
  // That formula loses a fifth and more of what the line makes per second...
  EXPECT_LT(fills * perStep, 0.82 * c.flops_speed * seconds);
  // ...what is paid is the line's flops per second, to within one fill.
  EXPECT_EQ(c.flops, fills * c.profit_Now[0]);
  EXPECT_NEAR(c.flops, c.flops_speed * seconds, c.profit_Now[0]);
}

class DataCentreOffline : public ::testing::Test {
 protected:
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
  void TearDown() override { OfflineBonus::ResetStatics(); }
};

// The research's share of the flops speed paid while away: taken at start (the data centre's own
// start leaves it), after a reload, and paid for an hour away.
TEST_F(DataCentreOffline, AnHourAwayWithTheOfflineResearchPaysFlops) {
  // A late game, whose offline-time upgrade counts the whole hour.
  SaveMain r = SaveTest::LateGameRecord();
  r.compLine_Offline_lvl = 5;
  r.technoResurs = 1000;
  r.dateSV = {2024, 6, 1, 9, 0, 0};
  Store(r);
  GameScene g;
  ComputerLineProgress& c = g.comp();
  const DataBaseResearh& research = *DataBaseResearh::instance;
  const float share = research.compLine_Offline_Inc_Arr.at(5);
  ASSERT_GT(share, 0.0f);
  EXPECT_EQ(c.flops_offline, share);

  auto* bonus = g.scene->FindObjectOfType<OfflineBonus>();
  ASSERT_NE(bonus, nullptr);
  for (int i = 0; i < 4; ++i) g.Step(0.25);
  ASSERT_TRUE(bonus->offlinePanel->activeInHierarchy());
  EXPECT_DOUBLE_EQ(bonus->CountedSeconds(), 3600.0);
  EXPECT_DOUBLE_EQ(bonus->flop_bonusNow, 3600.0 * c.flops_speed * share);
  const double before = c.flops;
  const double paid = bonus->flop_bonusNow;
  Engine::GameObject* collect = bonus->offlinePanel->Find("Collect");
  ASSERT_NE(collect, nullptr);
  EXPECT_TRUE(collect->GetComponent<Engine::Button>()->Press());
  EXPECT_GT(paid, 0.0);
  EXPECT_DOUBLE_EQ(c.flops, before + paid);

  // A reload of a record with another level takes its share.
  r.compLine_Offline_lvl = 9;
  Store(r);
  Loader::loader->LoadGame();
  EXPECT_EQ(c.flops_offline, research.compLine_Offline_Inc_Arr.at(9));
}

}  // namespace
