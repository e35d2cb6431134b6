#pragma once
// The game's main scene with the prestige built in, headless on a manual clock, an in-memory
// settings store, a seeded random source and analytics in memory.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/LargeNum.h"
#include "Pressitge/NeitrinoBttn.h"
#include "Pressitge/Prestige.h"
#include "Pressitge/PrestigePanel.h"
#include "Scenes/BuildPrestige.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "SceneHarness.h"

struct PrestigeScene : MainSceneHarness {
  Prestige* prestige = nullptr;
  PrestigePanel* panel = nullptr;
  NeitrinoBttn* counter = nullptr;
  Engine::GameObject* shop = nullptr;

  // beforeBegin sees the built scene (and the empty settings store) before any callback runs.
  explicit PrestigeScene(const std::function<void(PrestigeScene&)>& beforeBegin = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(1105);
    RecordAnalytics();
    BuildMain();
    // Until the main scene builds the prestige itself.
    if (!hub->prestige) BuildPrestige(*scene, *hub, main.hudCanvas, scene->Find("InfoCanvas"));
    prestige = hub->prestige;
    panel = prestige->prestigePanel;
    counter = prestige->neitrinoBttn;
    // A stand-in for the shop screen where the scene has none, so opening it can be seen.
    if (!ocp->shopPanel) {
      ocp->shopPanel = scene->CreateObject("ShopStandIn", scene->Find("InfoCanvas"));
      ocp->shopPanel->SetActive(false);
    }
    shop = ocp->shopPanel;
    if (beforeBegin) beforeBegin(*this);
    Begin();
  }

  // Frames of 3 s up to the loop's tenth pass, 27 s after start, when the counter runs out.
  void Awaken() {
    for (int i = 0; i < 9; ++i) Step(Prestige::calcPeriod);
  }
  void OpenPanel() { ocp->OpenPrestigePanel(); }
  bool PanelShown() const { return ocp->prestigePanel && ocp->prestigePanel->activeSelf(); }
};
