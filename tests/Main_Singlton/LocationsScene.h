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
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Media/AudioEvents.h"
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
#include "SceneHarness.h"
#include "Sciens/Researh/DataBaseResearh.h"

// Counts the raises of an event without arguments.
struct RaiseCounter {
  int raised = 0;
  void Count() { ++raised; }
};

struct LocationsScene : MainSceneHarness {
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
    RecordAnalytics();
    BuildMain();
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
    Begin();
    EventMaster::openNewLocation_Event.Add(&newLocation, &RaiseCounter::Count);
    Drain();
  }
  ~LocationsScene() {
    EventMaster::openNewLocation_Event.Remove(&newLocation, &RaiseCounter::Count);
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

  static std::string TextOf(const Engine::GameObject* o) {
    const Engine::Text* t = o ? o->GetComponent<Engine::Text>() : nullptr;
    return t ? t->text : std::string("<no text>");
  }
};
