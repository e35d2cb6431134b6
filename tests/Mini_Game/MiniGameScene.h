#pragma once
// The game's main scene with the mini game built in, headless on a manual clock over an
// in-memory settings store, a seeded random source and analytics in memory.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ads/Ads.h"
#include "Atoms/AtomCreater.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalsIcon.h"
#include "Mini_Game/AMMovement.h"
#include "Mini_Game/AMSpawner.h"
#include "Mini_Game/BonusBlockMiniGame.h"
#include "Mini_Game/IndicatorMiniGame.h"
#include "Mini_Game/MiniGameManager.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"

struct MiniGameScene {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  std::unique_ptr<Engine::Scene> scene;
  std::unique_ptr<Engine::EventSystem> events;
  MainScene main;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  OpenClosePanels* ocp = nullptr;
  AtomCreater* creater = nullptr;
  MiniGameManager* game = nullptr;
  IndicatorMiniGame* indicator = nullptr;
  BonusBlockMiniGame* result = nullptr;
  AMSpawner* spawner = nullptr;
  Engine::GameObject* shop = nullptr;

  MiniGameScene() {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(3147);
    Engine::Analytics::SetService(analytics);
    Engine::Screen::SetResolution(1080, 1920);
    scene = std::make_unique<Engine::Scene>(clock);
    main = MainScene::Build(*scene);
    hub = main.hub;
    mn = hub->mnPr;
    ocp = hub->openClosePanels;
    creater = hub->atomCreater;
    // A stand-in for the shop screen where the scene has none, so opening it can be seen.
    if (!ocp->shopPanel) {
      ocp->shopPanel = scene->CreateObject("ShopStandIn", scene->Find("InfoCanvas"));
      ocp->shopPanel->SetActive(false);
    }
    shop = ocp->shopPanel;
    scene->Begin();
    scene->Frame();
    game = MiniGameManager::sin;
    indicator = game->idicatorMiniGame;
    result = game->bonusBlockMiniGame;
    spawner = scene->FindObjectOfType<AMSpawner>(true);
    events = std::make_unique<Engine::EventSystem>(*scene);
    // A round worth 100 antimatter a particle.
    mn->antimatterSpeed = 5.0f;
  }
  ~MiniGameScene() {
    events.reset();
    scene.reset();
    ResetGameStatics();
    Engine::Time::Reset();
    Engine::Random::ClearQueue();
    Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
  }
  MiniGameScene(const MiniGameScene&) = delete;
  MiniGameScene& operator=(const MiniGameScene&) = delete;

  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }
  // Real time in frames of 0.02 s (one fixed step each).
  void Run(double seconds) {
    for (long i = 0, n = std::lround(seconds / 0.02); i < n; ++i) Step(0.02);
  }

  // Taps counted and the indicator brought up to date, as the saved game's start would.
  void SetTaps(int taps) {
    mn->tapsAll = taps;
    if (indicator) indicator->StartBlock();
  }
  // Starts a round of exactly `particles` particles with enough taps for it.
  void Start(int particles) {
    if (mn->tapsAll < creater->bonusForTapQua) SetTaps(creater->bonusForTapQua);
    Engine::Random::QueueInt(particles);
    indicator->button->Press();
  }
  // The particles on the field that can still be caught.
  std::vector<AMMovement*> Live() const {
    std::vector<AMMovement*> out;
    for (Engine::GameObject* o : AMSpawner::allAtoms)
      if (auto* am = o->GetComponent<AMMovement>(); am && !am->Gone()) out.push_back(am);
    return out;
  }
  // Every particle object under the spawn point, fading ones included.
  int ParticleObjects() const { return spawner->spawnPoint->childCount(); }
  // Catches every live particle, frame by frame, until the round has created them all.
  void CatchAllAsTheyCome() {
    for (int guard = 0; guard < 5000; ++guard) {
      for (AMMovement* am : Live()) am->Catch();
      if (AMSpawner::AMCount <= 0 && AMSpawner::allAtoms.empty()) return;
      Step(0.02);
    }
  }
  // A finger put on the particle where it is drawn now.
  Engine::GameObject* TouchAt(const Engine::GameObject& o) {
    const Engine::Vector2 at =
        Engine::RectUtility::CanvasToScreen(o, Engine::RectUtility::PlacementOf(o).pivotPosition);
    Engine::GameObject* hit = events->PointerDown(at);
    events->PointerUp(at);
    return hit;
  }
  // The first medal received, with its full set of uses.
  MedalsIcon* GrantCatchAllMedal() {
    hub->dataMedals->allOpenMedals = 1;
    hub->medalManag->GetMedal();
    return hub->medalManag->medalsIcons_MD[0];
  }

  bool Shown(const Engine::GameObject* o) const { return o && o->activeInHierarchy(); }
  bool ResultShown() const { return Shown(result->gameObject()); }
  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events)
      if (e.name == name) ++n;
    return n;
  }
};
