#pragma once
// The game's main scene with the tutorial, headless on a manual clock, an in-memory settings
// store, a seeded random source and analytics in memory.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/StartLearning/LearningMngr2.h"
#include "Main_Singlton/StartLearning/PointerX.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "SceneHarness.h"
#include "Shop/GiftShops.h"

struct TutorialScene : MainSceneHarness {
  using Hook = std::function<void(TutorialScene&)>;

  LearningMngr2* learn = nullptr;

  // beforeBegin sees the built scene and the empty settings store before any callback runs;
  // beforeStart runs after the creation stage (the saved game is applied), before the tutorial
  // decides whether to run.
  explicit TutorialScene(const Hook& beforeBegin = {}, const Hook& beforeStart = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(3118);
    RecordAnalytics();
    BuildMain();
    learn = hub->learningManager2;
    if (beforeBegin) beforeBegin(*this);
    scene->Begin();
    if (beforeStart) beforeStart(*this);
    scene->Frame();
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
