#pragma once
// The achievements built as in the game (HUD button, panel, rank-change panel) on the headless
// hub scene, started, with the achievements panel open.
#include <gtest/gtest.h>

#include "Achive/AchBlock.h"
#include "Achive/Achivement.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"
#include "Scenes/BuildAchievements.h"

class AchievementsScene : public ::testing::Test {
 protected:
  AchievementsScene() {
    s.mn->StartBlock();
    hud = s.Panel("HUD");
    layer = s.Panel("InfoCanvas");
    BuildAchievements(*s.scene, *s.hub, hud, layer);
  }
  // Starts the scene, then opens the panel through its HUD button.
  void StartAndOpen() {
    s.Begin();
    Press(hud->Find("AchievementsButton"));
    s.scene->Frame();
  }
  static void Press(Engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    auto* b = o->GetComponent<Engine::Button>();
    ASSERT_NE(b, nullptr);
    b->Press();
  }
  // The claim button of a block, pressed as the player would (only when interactable).
  static void Claim(AchBlock* block) { block->getBonus->Press(); }

  HubScene s;
  Achivement& ach = *s.ach;
  Engine::GameObject* hud = nullptr;
  Engine::GameObject* layer = nullptr;
};
