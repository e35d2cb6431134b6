// Counting the reactor's actions towards the production level of new rods.
#include <gtest/gtest.h>

#include "ReactorTestScene.h"

using ReactorTest::Scene;

TEST(ProductionLevel, OneActionAtATime) {
  struct Case {
    int lvl, actions;
    int wantLvl, wantActions;
    bool panel;
    float fill;
  };
  // At level 0 the first action fills 1/25 of the bar, and the 25th fills it, raises the level and
  // puts the count back to 0. Level 29 is the last, so its count stays at 5. A fill of -1 marks a
  // bar that must not move.
  for (const Case c : {Case{0, 0, 0, 1, false, 1.0f / 25.0f}, Case{0, 24, 1, 0, true, 1.0f},
                       Case{28, 7499, 29, 0, true, 1.0f}, Case{29, 5, 29, 5, false, -1.0f}}) {
    Scene s;
    s.Begin();
    s.Show();
    s.db->rodProdLvl = c.lvl;
    s.db->actionCount = c.actions;
    const int plays = s.production->prBarPS->playCount();
    // Half full matches none of the expected fills, so an untouched bar can be told from a redrawn
    // one.
    s.production->fillingLine->SetFillAmount(0.5f);
    s.production->ReactAction();
    EXPECT_EQ(s.db->rodProdLvl, c.wantLvl) << c.lvl << "/" << c.actions;
    EXPECT_EQ(s.db->actionCount, c.wantActions) << c.lvl << "/" << c.actions;
    EXPECT_EQ(s.Shown(s.newProdLevelPanel), c.panel) << c.lvl << "/" << c.actions;
    // The bar shows the count before the level moves on; at the last level it is left alone.
    EXPECT_EQ(s.production->fillingLine->fillAmount(), c.fill < 0 ? 0.5f : c.fill);
    // Particles play for every action, counted or not.
    EXPECT_EQ(s.production->prBarPS->playCount(), plays + 1);
  }
}

TEST(ProductionLevel, ManyActionsCarryOverSeveralLevelsAndStopAtTheLast) {
  struct Case {
    int lvl, actions, add;
    int wantLvl, wantActions;
    bool panel;
  };
  // Level 0 needs 25, level 1 50, level 2 100; level 28 needs 7500.
  for (const Case c : {Case{0, 20, 100, 2, 45, true}, Case{0, 0, 10, 0, 10, false}, Case{1, 49, 1, 2, 0, true},
                       Case{28, 0, 20000, 29, 12500, true}, Case{29, 0, 10, 29, 0, false},
                       Case{3, 7, 0, 3, 7, false}, Case{3, 7, -5, 3, 7, false}}) {
    Scene s;
    s.Begin();
    s.db->rodProdLvl = c.lvl;
    s.db->actionCount = c.actions;
    // 20 + 100 = 120 actions pay 25 for level 0 and 50 for level 1, leaving 45 at level 2. From
    // level 28, 20000 - 7500 leaves 12500 at the last level. Zero and negative amounts change
    // nothing.
    s.production->ReactAction(c.add);
    EXPECT_EQ(s.db->rodProdLvl, c.wantLvl) << c.lvl << "+" << c.add;
    EXPECT_EQ(s.db->actionCount, c.wantActions) << c.lvl << "+" << c.add;
    // The panel opens when at least one level was gained, however many were passed.
    EXPECT_EQ(s.Shown(s.newProdLevelPanel), c.panel) << c.lvl << "+" << c.add;
  }
}

TEST(ProductionLevel, TheBarShowsTheLevelAndTheNextOrTheLastTwice) {
  Scene s;
  s.Begin();
  s.db->rodProdLvl = 4;
  s.db->actionCount = 50;
  s.production->ShowProgress();
  EXPECT_EQ(s.production->fisrtRods->number, 4);
  EXPECT_EQ(s.production->nextRods->number, 5);
  EXPECT_EQ(s.production->fillingLine->fillAmount(), 0.25f);
  // The count is still 50, so the full bar comes from the last level and not from progress.
  s.db->rodProdLvl = 29;
  s.production->ShowProgress();
  EXPECT_EQ(s.production->fisrtRods->number, 29);
  EXPECT_EQ(s.production->nextRods->number, 29);
  EXPECT_EQ(s.production->fillingLine->fillAmount(), 1.0f);
}
