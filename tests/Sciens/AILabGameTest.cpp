// The AI lab in the main scene: built beside the other managers, started by the loader from a
// saved game, running on the fixed steps, saved and reloaded.
#include <gtest/gtest.h>

#include "Main_Singlton/Loader.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Scenes/BuildAILab.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/DataBaseAI.h"

namespace {

using Engine::PlayerPrefs;

// Checks the lab inside the main scene, with the loader and the save component at work. SetUp
// switches the preferences to memory before a case writes a record or builds a scene. WithLab is
// handed to the scene's constructor and builds the lab under the managers, and Run then moves the
// game on in frames of 0.1 s.
class AILabGame : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }

  static void WithLab(MainScene& m) {
    Engine::Scene& scene = m.hub->gameObject()->scene();
    BuildAILab(scene, *m.hub, scene.Find("Managers"));
  }
  static void Run(SaveTest::GameScene& g, double seconds) {
    const long frames = std::lround(seconds / 0.1);
    for (long i = 0; i < frames; ++i) g.Step(0.1);
  }
};

TEST_F(AILabGame, TheLabIsBuiltBesideTheManagersWithItsLinesUnderIt) {
  SaveTest::GameScene g(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0}, WithLab);
  LnObj& hub = g.hub();
  ASSERT_NE(hub.ai_frame, nullptr);
  ASSERT_NE(hub.dataAI, nullptr);
  AI& ai = *hub.ai;
  for (const AI_BonusLine* line : ai.all_BonusLines) {
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->gameObject()->IsChildOf(ai.gameObject()));
  }
  // No game was saved, so the line is at level 0 and still gives one injection.
  EXPECT_EQ(ai.ingections->total_Bonus, 1.0f);
}

TEST_F(AILabGame, ASavedLabRunsOnAndComesBackFromItsRecord) {
  // The record has to be in place before the scene is built, since the lab takes its starting
  // state from it.
  PlayerPrefs::SetString("SVM", SaveTest::LateGameRecord().ToJson());
  SaveTest::GameScene g(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0}, WithLab);
  AI& ai = *g.hub().ai;
  ASSERT_EQ(AI::neironReady, 640);
  ASSERT_EQ(ai.neironPrinter.neiron_in_Porduct, 12);
  // 5000 ordered, 250 of them for quants.
  EXPECT_EQ(ai.neironPrinter.all_ordered_Antimater_Neiron, 4750);
  // The price for quants begins at 10, and the 250 neurons bought that way bring it to 260.
  EXPECT_EQ(ai.neironPrinter.costQuantNow, 260);
  // Level 70 plus the one basic injection.
  EXPECT_EQ(ai.ingections->total_Bonus, 71.0f);

  // 0.375 of 10 made: the neuron is done after 38.5 s more.
  Run(g, 39.0);
  EXPECT_EQ(AI::neironReady, 641);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 11);
  const double filling = ai.ingections->fillingNow;
  EXPECT_GT(filling, 0.7);

  g.save().SaveMn();
  // The value is static and outlives a load, so it is moved off 1 first; otherwise the check for 1
  // below would pass even if loading left it alone.
  NeironPrinter::lvlToUps = 10;
  Loader::loader->LoadGame();
  EXPECT_EQ(AI::neironReady, 641);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 11);
  EXPECT_EQ(NeironPrinter::lvlToUps, 1);
  EXPECT_DOUBLE_EQ(ai.ingections->fillingNow, filling);
  EXPECT_EQ(ai.ingections->neiron_Work, 7);
}

}  // namespace
