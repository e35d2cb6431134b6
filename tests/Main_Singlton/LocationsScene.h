#pragma once
// The game's main scene with its locations, headless on a manual clock, an in-memory settings
// store in English, a seeded random source and analytics in memory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Collider/DataBaseCollider.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/LargeNum.h"
#include "Reactor/FirstVisitToReactor.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "Sciens/Researh/DataBaseResearh.h"

// Counts the raises of an event without arguments.
struct RaiseCounter {
  int raised = 0;
  void Count() { ++raised; }
};

struct LocationsScene {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  std::unique_ptr<Engine::Scene> scene;
  MainScene main;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  OpenClosePanels* ocp = nullptr;
  TransitionToReactor* tr = nullptr;
  DataBaseResearh* research = nullptr;
  NewLocationAcces* access = nullptr;
  FirstVisitToReactor* gift = nullptr;
  RaiseCounter newLocation;

  // beforeBegin sees the built scene (and the settings store) before any callback runs.
  explicit LocationsScene(const std::function<void(LocationsScene&)>& beforeBegin = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::PlayerPrefs::SetInt("Lang", 1);
    Engine::Random::InitState(2140);
    Engine::Analytics::SetService(analytics);
    scene = std::make_unique<Engine::Scene>(clock);
    main = MainScene::Build(*scene);
    hub = main.hub;
    mn = hub->mnPr;
    ocp = hub->openClosePanels;
    tr = hub->transitionTo;
    research = hub->dataBaseResearh;
    access = ocp->warningSciensePanel->GetComponent<NewLocationAcces>();
    gift = ocp->openNewLoactionBonusPanel->GetComponent<FirstVisitToReactor>();
    // Stand-ins for panels whose screens the scene does not have yet, so opening them shows.
    for (Engine::GameObject** p : {&ocp->shopPanel, &ocp->bonusForProgress_Panel, &ocp->learningReactor}) {
      if (*p) continue;
      *p = scene->CreateObject("StandIn", scene->Find("InfoCanvas"));
      (*p)->SetActive(false);
    }
    if (beforeBegin) beforeBegin(*this);
    scene->Begin();
    scene->Frame();
    EventMaster::openNewLocation_Event.Add(&newLocation, &RaiseCounter::Count);
    Drain();
  }
  ~LocationsScene() {
    EventMaster::openNewLocation_Event.Remove(&newLocation, &RaiseCounter::Count);
    scene.reset();
    ResetGameStatics();
    Engine::Time::Reset();
    Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
  }
  LocationsScene(const LocationsScene&) = delete;
  LocationsScene& operator=(const LocationsScene&) = delete;

  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }
  // n whole ticks of the one-second loop.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Step(1.0);
  }

  void Energy(double value) { mn->enegry_scoreNow = LargeNum(value); }

  // The menu on the main field, and the one on a location's screen.
  LocationButton* MainMenu() const { return MenuUnder(scene->Find("LocationMenuCanvas")); }
  LocationButton* MenuUnder(const Engine::GameObject* root) const {
    return root ? root->GetComponentInChildren<LocationButton>(true) : nullptr;
  }

  // The canvas objects of the seven locations, main field first, and their cameras.
  std::vector<Engine::GameObject*> Screens() const {
    std::vector<Engine::GameObject*> out;
    for (Engine::Canvas* c : {tr->CanvasMain, tr->CanvasReactor, tr->CanvasScientists, tr->CanvasCollider,
                              tr->CanvasComputer, tr->CanvasCard, tr->CanvasOnline1})
      out.push_back(c ? c->gameObject() : nullptr);
    return out;
  }
  std::vector<Engine::Camera*> Cameras() const {
    return {tr->CamMain, tr->CamReactor, tr->CamScientists, tr->CamCollider, tr->CamComputer, tr->CamCard,
            tr->CamOnline1};
  }

  static bool Shown(const Engine::GameObject* o) { return o && o->activeSelf(); }

  // Sound keys played since the last call.
  std::vector<std::string> Drain() {
    std::vector<std::string> keys;
    for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
      if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
    return keys;
  }

  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events)
      if (e.name == name) ++n;
    return n;
  }

  static std::string TextOf(const Engine::GameObject* o) {
    const Engine::Text* t = o ? o->GetComponent<Engine::Text>() : nullptr;
    return t ? t->text : std::string("<no text>");
  }
};
