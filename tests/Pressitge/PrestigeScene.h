#pragma once
// The game's main scene with the prestige built in, headless on a manual clock, an in-memory
// settings store, a seeded random source and analytics in memory.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Analytics.h"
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

struct PrestigeScene {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  std::unique_ptr<Engine::Scene> scene;
  MainScene main;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  OpenClosePanels* ocp = nullptr;
  Prestige* prestige = nullptr;
  PrestigePanel* panel = nullptr;
  NeitrinoBttn* counter = nullptr;
  Engine::GameObject* shop = nullptr;

  // beforeBegin sees the built scene (and the empty settings store) before any callback runs.
  explicit PrestigeScene(const std::function<void(PrestigeScene&)>& beforeBegin = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(1105);
    Engine::Analytics::SetService(analytics);
    scene = std::make_unique<Engine::Scene>(clock);
    main = MainScene::Build(*scene);
    hub = main.hub;
    mn = hub->mnPr;
    ocp = hub->openClosePanels;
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
    scene->Begin();
    scene->Frame();
  }
  ~PrestigeScene() {
    scene.reset();
    ResetGameStatics();
    Engine::Time::Reset();
    Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
  }
  PrestigeScene(const PrestigeScene&) = delete;
  PrestigeScene& operator=(const PrestigeScene&) = delete;

  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }
  // Frames of 3 s up to the loop's tenth pass, 27 s after start, when the counter runs out.
  void Awaken() {
    for (int i = 0; i < 9; ++i) Step(Prestige::calcPeriod);
  }
  void OpenPanel() { ocp->OpenPrestigePanel(); }
  bool PanelShown() const { return ocp->prestigePanel && ocp->prestigePanel->activeSelf(); }

  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events)
      if (e.name == name) ++n;
    return n;
  }
};
