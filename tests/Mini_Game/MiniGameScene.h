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
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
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
#include "SceneHarness.h"

struct MiniGameScene : MainSceneHarness {
  std::unique_ptr<Engine::EventSystem> events;
  AtomCreater* creater = nullptr;
  MiniGameManager* game = nullptr;
  IndicatorMiniGame* indicator = nullptr;
  BonusBlockMiniGame* result = nullptr;
  AMSpawner* spawner = nullptr;
  Engine::GameObject* shop = nullptr;

  MiniGameScene() {
    clearRandomQueue = true;
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(3147);
    RecordAnalytics();
    Engine::Screen::SetResolution(1080, 1920);
    BuildMain();
    creater = hub->atomCreater;
    // A stand-in for the shop screen where the scene has none, so opening it can be seen.
    if (!ocp->shopPanel) {
      ocp->shopPanel = scene->CreateObject("ShopStandIn", scene->Find("InfoCanvas"));
      ocp->shopPanel->SetActive(false);
    }
    shop = ocp->shopPanel;
    Begin();
    game = MiniGameManager::sin;
    indicator = game->idicatorMiniGame;
    result = game->bonusBlockMiniGame;
    spawner = scene->FindObjectOfType<AMSpawner>(true);
    events = std::make_unique<Engine::EventSystem>(*scene);
    // A round worth 100 antimatter a particle.
    mn->antimatterSpeed = 5.0f;
  }
  // The pointer input goes before the scene it points into.
  ~MiniGameScene() { events.reset(); }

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
};
