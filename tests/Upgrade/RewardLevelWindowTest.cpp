// The superposition row in the game's own main scene, played with the pointer: it sits inside the
// antimatter panel clear of the other rows, its quant button buys, the confirmation window holds
// back a big purchase and blocks the panel behind it, the free button pays once the reward is
// ready, and the level comes back after a save and a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Ads/Ads.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Scenes/BuildAntimatterShop.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpManagAntimat.h"
#include "Upgrade/UpgForAntimater.h"

namespace {

// Strict comparisons let neighbours share an edge: spans 0..10 and 10..20 don't overlap, since 10
// < 10 is false.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
// Inclusive on each side, so a widget flush with its container's border still counts as inside.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
         inner.yMax() <= outer.yMax();
}

// Runs a whole game per test. Start and Stop are separate from the constructor and destructor so
// that a test can restart the game halfway; `up` and `ocp` point into the running scene and must
// be read again after each Start.
class RewardLevelInTheWindow : public ::testing::Test {
 protected:
  RewardLevelInTheWindow() {
    // Chosen once per test and not in Start, so a restart doesn't select the store again.
    Engine::PlayerPrefs::UseMemoryStore();
    Start();
  }
  ~RewardLevelInTheWindow() override { Stop(); }

  void Start() {
    game = std::make_unique<SaveTest::GameScene>(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0}, [](MainScene& m) {
      // Built here until the main scene builds it itself.
      if (!m.hub->openClosePanels->upAntimaterPanel)
        BuildAntimatterShop(m.hub->scene(), *m.hub, m.hudCanvas, m.hub->scene().Find("InfoCanvas"));
    });
    events = std::make_unique<Engine::EventSystem>(*game->scene);
    up = game->hub().upForReward;
    ocp = game->hub().openClosePanels;
  }
  // The event system was built on the scene, so it goes first, then the game; the statics are
  // reset last, when the scene that used them is gone.
  void Stop() {
    events.reset();
    game.reset();
    ResetGameStatics();
    UpManagAntimat::ResetStatics();
  }

  // A tap in the middle of the object, in screen pixels; returns what took it.
  Engine::GameObject* Tap(const Engine::GameObject* o) {
    // The rectangle is in canvas units while the pointer works in screen pixels, so the centre is
    // converted before the press and release at that one point.
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*o);
    const Engine::Vector2 p = Engine::RectUtility::CanvasToScreen(*o, r.center());
    events->PointerDown(p);
    Engine::GameObject* hit = events->PointerUp(p);
    // One short step lets the game react to the tap before the caller checks anything.
    game->Step(0.02);
    return hit;
  }
  Engine::GameObject* Panel() const { return ocp->upAntimaterPanel; }
  Engine::GameObject* Row() const { return up->gameObject(); }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Open() {
    Tap(game->main.hudCanvas->Find("AntimatterShopButton"));
    ASSERT_TRUE(Panel()->activeInHierarchy());
  }
  static Engine::Rect R(const Engine::GameObject* o) { return Engine::RectUtility::WorldRectInCanvas(*o); }

  std::unique_ptr<SaveTest::GameScene> game;
  std::unique_ptr<Engine::EventSystem> events;
  UpForReward* up = nullptr;
  OpenClosePanels* ocp = nullptr;
};

TEST_F(RewardLevelInTheWindow, TheRowSitsInThePanelClearOfTheOtherRows) {
  Open();
  ASSERT_EQ(Row()->parent(), Panel());
  const Engine::Rect row = R(Row());
  EXPECT_TRUE(Inside(row, R(Panel())));
  for (const char* other : {"Superconductivity", "MergePlus", "MorePrestige", "WeightPrestige", "OfflineTime",
                            "OptionOne", "Close"}) {
    const Engine::GameObject* o = Panel()->Find(other);
    ASSERT_NE(o, nullptr) << other;
    EXPECT_FALSE(Overlap(row, R(o))) << other;
  }
  // Its widgets stay inside it and apart from each other.
  const Engine::Rect reward = R(Row()->Find("Reward"));
  const Engine::Rect quant = R(Row()->Find("Quant"));
  EXPECT_TRUE(Inside(reward, row));
  EXPECT_TRUE(Inside(quant, row));
  EXPECT_FALSE(Overlap(reward, quant));
  for (const char* label : {"Name", "Description", "Value", "Level", "Top"}) {
    const Engine::Rect r = R(Row()->Find(label));
    EXPECT_TRUE(Inside(r, row)) << label;
    EXPECT_FALSE(Overlap(r, reward)) << label;
  }
  // Only presence is checked, because the digit grouping follows the device's culture, which this
  // fixture doesn't pin.
  EXPECT_FALSE(up->maxLvlText->text.empty());
  EXPECT_EQ(up->lvlNowText->text, "0");
}

TEST_F(RewardLevelInTheWindow, TheQuantButtonBuysAndABigPurchaseIsConfirmedFirst) {
  // IncreaseQuants adds a difference, so this gives exactly 303 whatever the starting balance: 3
  // for the first level, then 300 for a hundred more.
  game->hub().IncreaseQuants(303 - game->mn().quant);
  Open();
  // The returned object proves that nothing lies over the button.
  EXPECT_EQ(Tap(Row()->Find("Quant")), Row()->Find("Quant"));
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 1);
  EXPECT_EQ(game->mn().quant, 300);

  Tap(Panel()->Find("OptionMax"));
  EXPECT_EQ(up->lvlToUPs, 100);
  EXPECT_EQ(up->quantCostValText->text, "300");
  Tap(Row()->Find("Quant"));
  ASSERT_TRUE(up->warningObj->activeInHierarchy());
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 1);

  // The window covers the panel: a row's button behind it takes no tap.
  const int merge = game->hub().upgForAntimater->mergeAtomPlusUPNew_Lv;
  // Added so that an unchanged level points to the blocked tap rather than to an empty balance.
  game->hub().Antimater_Inc(1000);
  EXPECT_NE(Tap(Panel()->Find("MergePlus/Buy")), Panel()->Find("MergePlus/Buy"));
  EXPECT_EQ(game->hub().upgForAntimater->mergeAtomPlusUPNew_Lv, merge);

  Tap(up->warningObj->Find("Window/Buy"));
  EXPECT_FALSE(up->warningObj->activeSelf());
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 101);
  EXPECT_EQ(game->mn().quant, 0);
  // Levels 1 to n add n * (n + 19) percent to the base 100, so level 101 gives 100 + 12120 =
  // 12220.
  EXPECT_EQ(game->mn().bustForRewardUps, static_cast<float>(100 + 101 * 120));
  EXPECT_EQ(up->lvlNowText->text, "101");
}

TEST_F(RewardLevelInTheWindow, TheConfirmationsCloseButtonBuysNothing) {
  // 150 quants would pay for 50 levels, and a price of 100 or more asks for confirmation.
  game->hub().IncreaseQuants(150 - game->mn().quant);
  Open();
  Tap(Panel()->Find("OptionMax"));
  Tap(Row()->Find("Quant"));
  ASSERT_TRUE(up->warningObj->activeInHierarchy());
  Tap(up->warningObj->Find("Window/Close"));
  EXPECT_FALSE(up->warningObj->activeSelf());
  EXPECT_TRUE(Panel()->activeInHierarchy());
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 0);
  EXPECT_EQ(game->mn().quant, 150);
}

TEST_F(RewardLevelInTheWindow, TheFreeButtonPaysOnceTheRewardIsReady) {
  Open();
  Engine::GameObject* reward = Row()->Find("Reward");
  EXPECT_FALSE(up->rwrdBtn->interactable);
  // The first cool-down is still running, so this tap must add no level.
  Tap(reward);
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 0);

  game->Ticks(Ads::firstCoolDown + 1);
  ASSERT_TRUE(up->rwrdBtn->interactable);
  Tap(reward);
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 1);
  // Paying out restarts the cool-down, which turns the button off again.
  EXPECT_FALSE(up->rwrdBtn->interactable);
  EXPECT_EQ(up->rewBonusNowText->text, "20 %");
}

TEST_F(RewardLevelInTheWindow, TheLevelComesBackAfterASaveAndARestart) {
  game->hub().IncreaseQuants(30 - game->mn().quant);
  Open();
  Tap(Panel()->Find("OptionTen"));
  Tap(Row()->Find("Quant"));
  ASSERT_EQ(up->rwrdEnergyBonusUP_Lv, 10);
  // Stop destroys the running game, so the level must be saved before it.
  game->save().SerData();
  Stop();

  Start();
  // Start has pointed `up` at the new game's model, and the level is checked before the panel
  // opens, so loading alone must restore it.
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 10);
  // Level 10 gives 100 + 10 * 29 = 390; the row's text below leaves out the base 100 and shows
  // 290.
  EXPECT_EQ(game->mn().bustForRewardUps, 390.0f);
  EXPECT_EQ(up->nextBust, 40.0f);
  Open();
  EXPECT_EQ(up->lvlNowText->text, "10");
  EXPECT_EQ(up->rewBonusNowText->text, "290 %");
}

}  // namespace
