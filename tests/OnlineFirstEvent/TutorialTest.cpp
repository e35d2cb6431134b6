// The event's first-time hints: fire, collect, upgrade the gun, take a prestige, each shown
// when it can be done and gone once done or closed, with the step kept in the settings.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Learning/CoulonLearnPanel.h"
#include "OnlineFirstEvent/Learning/LearnOnlineFirst_Bubl.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "EventPrestigeScene.h"

namespace {

constexpr const char* kKey = "OnlineOne_LearningEnd";

// The event screen's hints over a gun whose fire button, MeV and prices the test sets.
struct TutorialScene : EventPrestigeScene {
  LearnOnlineFirst_Bubl* learn = nullptr;
  CoulonLearnPanel* panel = nullptr;
  Engine::Button* fire = nullptr;
  std::vector<Engine::GameObject*> bubls;
  Engine::GameObject* pointer = nullptr;

  // hasStored: the settings hold `stored` as the step; otherwise the key is absent.
  explicit TutorialScene(bool hasStored = false, int stored = 0)
      : EventPrestigeScene(SaveData_OnlineFirst(), false) {
    if (hasStored) Engine::PlayerPrefs::SetInt(kKey, stored);
    Engine::GameObject* gunView = scene->CreateObject("gunView");
    auto* visual = gunView->AddComponent<EnergoGunVisual>();
    fire = scene->CreateObject("fire", gunView)->AddComponent<Engine::Button>();
    fire->interactable = false;
    visual->fire_Bttn = fire;
    manager->gun->gunVisual = visual;
    manager->gun->upgradeGun->gun_lvl_costNow = 10.0;

    Engine::GameObject* root = scene->CreateObject("learning");
    panel = root->AddComponent<CoulonLearnPanel>();
    for (int i = 0; i < 4; ++i) bubls.push_back(Hidden("bubl" + std::to_string(i)));
    pointer = Hidden("upGun pointer");
    learn = root->AddComponent<LearnOnlineFirst_Bubl>();
    learn->thisObject = panel;
    learn->bubls = bubls;
    learn->upGunGO = pointer;
    Step(0.0);  // the first frame of the hints: they read the step and start checking
  }
  void Tick() { Step(0.35); }
  int StoredStep() const { return Engine::PlayerPrefs::GetInt(kKey, -100); }
  std::vector<bool> Shown() const {
    std::vector<bool> v;
    for (Engine::GameObject* b : bubls) v.push_back(b->activeSelf());
    return v;
  }
};

using V = std::vector<bool>;

TEST(EventTutorial, TheFourStepsFollowThePlayersActions) {
  TutorialScene s;
  EXPECT_TRUE(s.learn->learningWork);
  EXPECT_EQ(s.learn->numLearning, 0);
  s.Tick();
  EXPECT_EQ(s.Shown(), V({false, false, false, false})) << "the gun is not charged yet";

  // Fire: shown once the gun can fire, and gone once it has.
  s.fire->interactable = true;
  s.Step(0.3);
  EXPECT_EQ(s.Shown(), V({false, false, false, false})) << "checked every 0.35 s";
  s.Step(0.05);
  EXPECT_EQ(s.Shown(), V({true, false, false, false}));
  s.fire->interactable = false;
  s.Tick();
  EXPECT_EQ(s.learn->numLearning, 1);
  EXPECT_EQ(s.StoredStep(), 1);
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));

  // Collect: shown once the block holds the next gun level's price.
  BlockCells& block = *s.manager->blockCells;
  block.progress_Mev = 9.0;
  s.Tick();
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  block.progress_Mev = 12.0;
  s.Tick();
  EXPECT_EQ(s.Shown(), V({false, true, false, false}));
  MnPr_OnlineFirst::score_Mev = 12.0;
  block.progress_Mev = 0.0;
  s.Tick();
  EXPECT_EQ(s.learn->numLearning, 2);
  // Upgrade, judged in the same check: shown with its pointer while the price can be paid at
  // gun level 1.
  EXPECT_EQ(s.Shown(), V({false, false, true, false}));
  EXPECT_TRUE(s.pointer->activeSelf());
  s.manager->gun->lvl_gun = 2;
  MnPr_OnlineFirst::score_Mev = 2.0;
  s.Tick();
  EXPECT_EQ(s.learn->numLearning, 3);
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  EXPECT_FALSE(s.pointer->activeSelf());

  // Prestige: shown from 2 points, gone once they were taken.
  s.prestige->valueForCollect = 1.9f;
  s.Tick();
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  s.prestige->valueForCollect = 2.0f;
  s.Tick();
  EXPECT_EQ(s.Shown(), V({false, false, false, true}));
  s.prestige->valueForCollect = 0.0f;
  s.Tick();
  EXPECT_EQ(s.learn->numLearning, 4);
  EXPECT_EQ(s.StoredStep(), 4);
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  // Nothing is checked any more; the hints switch off at the next start.
  s.prestige->valueForCollect = 5.0f;
  s.Tick();
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  EXPECT_TRUE(s.panel->enabled());
}

TEST(EventTutorial, RunningContractsPassFireAndCollectInOneCheck) {
  TutorialScene s;
  OnlineOne_RwrdBonus::autoFire = true;
  OnlineOne_RwrdBonus::autoGet = true;
  s.fire->interactable = true;
  s.manager->blockCells->progress_Mev = 100.0;
  s.Tick();
  EXPECT_EQ(s.learn->numLearning, 2);
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  OnlineOne_RwrdBonus::autoFire = false;
  OnlineOne_RwrdBonus::autoGet = false;
}

TEST(EventTutorial, APlayerWhoTookAPrestigePassesOneStepPerCheck) {
  for (bool speed : {false, true}) {
    SCOPED_TRACE(speed ? "gun-speed multiplier" : "MeV multiplier");
    TutorialScene s;
    (speed ? s.prestige->mainScore_Speed : s.prestige->mainScore_Mev) = 1.5f;
    s.fire->interactable = true;
    s.manager->blockCells->progress_Mev = 50.0;
    s.prestige->valueForCollect = 3.0f;
    for (int step = 1; step <= 3; ++step) {
      // The gun upgrade can be paid when its step comes, so its bubble and pointer show.
      if (step == 3) MnPr_OnlineFirst::score_Mev = 50.0;
      s.Tick();
      EXPECT_EQ(s.learn->numLearning, step);
      // Each bubble is hidden again by the end of its check.
      EXPECT_EQ(s.Shown(), V({false, false, false, false}));
      EXPECT_FALSE(s.pointer->activeSelf());
    }
    // The prestige bubble still stands while points are ready.
    s.Tick();
    EXPECT_EQ(s.learn->numLearning, 3);
    EXPECT_EQ(s.Shown(), V({false, false, false, true}));
    s.prestige->valueForCollect = 0.5f;
    s.Tick();
    EXPECT_EQ(s.learn->numLearning, 4);
    EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  }
}

TEST(EventTutorial, TheStoredStepDecidesWhereTheHintsStart) {
  const struct {
    bool has;
    int stored;
    bool runs;
    int step;
  } cases[] = {
      {false, 0, true, 0}, {true, 2, true, 2},       {true, 3, true, 3},
      {true, 4, false, 4}, {true, INT_MAX, false, INT_MAX},
      // A damaged store starts from the beginning rather than reading before the bubbles.
      {true, -3, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TutorialScene s(c.has, c.stored);
    EXPECT_EQ(s.learn->learningWork, c.runs);
    EXPECT_EQ(s.learn->numLearning, c.step);
    EXPECT_EQ(s.panel->enabled(), c.runs);
    s.fire->interactable = true;
    s.prestige->valueForCollect = 5.0f;
    s.Tick();
    if (!c.runs) {
      EXPECT_EQ(s.Shown(), V({false, false, false, false}));
      EXPECT_EQ(s.StoredStep(), c.stored);
    }
  }
}

TEST(EventTutorial, ClosingABubbleSkipsItsStepAndTheLastEndsTheHints) {
  TutorialScene s(true, 2);
  MnPr_OnlineFirst::score_Mev = 20.0;
  s.Tick();
  ASSERT_EQ(s.Shown(), V({false, false, true, false}));
  ASSERT_TRUE(s.pointer->activeSelf());
  s.learn->CloseBubl();
  EXPECT_EQ(s.learn->numLearning, 3);
  EXPECT_EQ(s.StoredStep(), 3);
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  EXPECT_FALSE(s.pointer->activeSelf());
  EXPECT_TRUE(s.learn->learningWork);

  s.prestige->valueForCollect = 2.0f;
  s.Tick();
  ASSERT_EQ(s.Shown(), V({false, false, false, true}));
  s.learn->CloseBubl();
  EXPECT_EQ(s.learn->numLearning, 4);
  EXPECT_EQ(s.StoredStep(), 4);
  EXPECT_FALSE(s.learn->learningWork);
  EXPECT_FALSE(s.panel->enabled());
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
  s.Tick();
  EXPECT_EQ(s.Shown(), V({false, false, false, false}));
}

}  // namespace
