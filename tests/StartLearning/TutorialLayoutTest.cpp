// Where the tutorial sits on the HUD: a bubble catches taps, so it must leave free the buttons
// the player is sent to, and the HUD's own layout is not covered by the tutorial's root.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectUtility.h"
#include "StartLearning/TutorialScene.h"

namespace {

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST(TutorialLayout, BubblesLeaveTheHudButtonsFree) {
  TutorialScene s;
  const char* buttons[] = {"UpgradeButton", "AntimatterShopButton", "SettingsButton", "CreateButton",
                           "AutoMergeButton", "AchievementsButton", "RewardButton", "EncyclopediaButton",
                           "QuantsBalance", "SortButton", "ChosenName", "Taps"};
  const char* bubbles[] = {"UpEnergyHint", "UpAntimatterHint", "RankHint", "MiniGameHint", "LearningInvitation",
                           "ShopGiftHint", "AutoMergeHint"};
  for (const char* bubbleName : bubbles) {
    Engine::GameObject* bubble = s.learn->mainLearnObj->Find(bubbleName);
    ASSERT_NE(bubble, nullptr) << bubbleName;
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*bubble);
    for (const char* buttonName : buttons) {
      Engine::GameObject* button = s.main.hudCanvas->Find(buttonName);
      ASSERT_NE(button, nullptr) << buttonName;
      EXPECT_FALSE(Overlap(r, Engine::RectUtility::WorldRectInCanvas(*button))) << bubbleName << " over " << buttonName;
    }
  }
}

TEST(TutorialLayout, TheRootIsThePointAtTheHudsCentre) {
  TutorialScene s;
  EXPECT_EQ(s.learn->mainLearnObj->parent(), s.main.hudCanvas);
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*s.learn->mainLearnObj);
  EXPECT_EQ(r.width, 0.0f);
  EXPECT_EQ(r.height, 0.0f);
  // The hands point at their buttons from below, touching them.
  const Engine::Rect up = Engine::RectUtility::WorldRectInCanvas(*s.main.hudCanvas->Find("UpgradeButton"));
  const Engine::Rect hand = Engine::RectUtility::WorldRectInCanvas(*s.learn->handleEnergyUp);
  EXPECT_LT(hand.yMin(), up.yMin());
  EXPECT_GE(hand.yMax(), up.yMin() - 1.0f);
  EXPECT_GT(hand.xMax(), up.xMin());
  EXPECT_LT(hand.xMin(), up.xMax());
}

}  // namespace
