#pragma once
// The game's main scene with the tutorial, headless on a manual clock, an in-memory settings
// store, a seeded random source and analytics in memory.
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
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/StartLearning/LearningMngr2.h"
#include "Main_Singlton/StartLearning/PointerX.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "Shop/GiftShops.h"

struct TutorialScene {
  using Hook = std::function<void(TutorialScene&)>;

  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  std::unique_ptr<Engine::Scene> scene;
  MainScene main;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  OpenClosePanels* ocp = nullptr;
  LearningMngr2* learn = nullptr;

  // beforeBegin sees the built scene and the empty settings store before any callback runs;
  // beforeStart runs after the creation stage (the saved game is applied), before the tutorial
  // decides whether to run.
  explicit TutorialScene(const Hook& beforeBegin = {}, const Hook& beforeStart = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(3118);
    Engine::Analytics::SetService(analytics);
    scene = std::make_unique<Engine::Scene>(clock);
    main = MainScene::Build(*scene);
    hub = main.hub;
    mn = hub->mnPr;
    ocp = hub->openClosePanels;
    learn = hub->learningManager2;
    if (beforeBegin) beforeBegin(*this);
    scene->Begin();
    if (beforeStart) beforeStart(*this);
    scene->Frame();
  }
  ~TutorialScene() {
    scene.reset();
    ResetGameStatics();
    Engine::Time::Reset();
    Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
  }
  TutorialScene(const TutorialScene&) = delete;
  TutorialScene& operator=(const TutorialScene&) = delete;

  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }
  // n passes of the one-second loop.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Step(1.0);
  }
  // One short frame, too short for a tick.
  void Frame() { Step(1.0 / 60.0); }

  static bool Shown(const Engine::GameObject* o) { return o && o->activeSelf(); }
  static bool Key(const std::string& k) { return Engine::PlayerPrefs::HasKey(k); }
  Engine::GameObject* SwipeHand() const { return learn->pointerXSwipe ? learn->pointerXSwipe->thisObj : nullptr; }

  // Every hint done but the ones a test wants to see: keeps the others from taking the one slot.
  void QuietOtherHints() {
    learn->upEnergyGet = true;
    learn->miniGameGets = true;
    learn->antimaterUpGet = true;
    learn->shopGift = true;
    Engine::PlayerPrefs::SetString(LearningMngr2::achiveKey, LearningMngr2::achiveKey);
  }
};

// A saved game exists before the start: no hands for a new game.
inline void SavedGame(TutorialScene&) { Engine::PlayerPrefs::SetString("SVM", "{}"); }
