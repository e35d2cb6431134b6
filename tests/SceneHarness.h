#pragma once
// The life cycle the headless scene fixtures share: a scene on a manual clock, frames driven by
// hand, and a teardown that destroys the scene before the game's statics are reset (its objects
// still reach those statics while they go).
#include <memory>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Analytics.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"

// A fixture's scene, clock and teardown; the fixture builds what goes into the scene.
struct SceneHarness {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  // Set by RecordAnalytics: the events the scene logs.
  std::shared_ptr<Engine::MemoryAnalytics> analytics;
  std::unique_ptr<Engine::Scene> scene;
  // Statics of the fixture's own that the game's reset leaves alone, reset right after it.
  void (*resetOwnStatics)() = nullptr;
  // For fixtures that queue random draws: nothing queued outlives the scene.
  bool clearRandomQueue = false;

  SceneHarness() = default;
  ~SceneHarness() {
    scene.reset();
    ResetGameStatics();
    if (resetOwnStatics) resetOwnStatics();
    Engine::Time::Reset();
    if (clearRandomQueue) Engine::Random::ClearQueue();
    // The next fixture starts on an empty recorder, not on this one's events.
    if (analytics) Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
  }
  SceneHarness(const SceneHarness&) = delete;
  SceneHarness& operator=(const SceneHarness&) = delete;

  // The scene, on this clock, for the fixture to fill.
  void NewScene() { scene = std::make_unique<Engine::Scene>(clock); }
  // Analytics go to a recorder in memory while the fixture lives.
  void RecordAnalytics() {
    analytics = std::make_shared<Engine::MemoryAnalytics>();
    Engine::Analytics::SetService(analytics);
  }

  // Creation callbacks (Awake), then the first frame with the start callbacks.
  void Begin() {
    scene->Begin();
    scene->Frame();
  }
  // Moves the clock on and runs one frame.
  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }
  // n whole ticks of the one-second loop.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Step(1.0);
  }

  // How many times the scene logged the event.
  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events)
      if (e.name == name) ++n;
    return n;
  }
};

// The harness with the game's main scene in it and the objects most fixtures reach for.
struct MainSceneHarness : SceneHarness {
  MainScene main;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  OpenClosePanels* ocp = nullptr;

  // Builds every object of the main scene; none of its callbacks has run yet.
  void BuildMain() {
    NewScene();
    main = MainScene::Build(*scene);
    hub = main.hub;
    mn = hub->mnPr;
    ocp = hub->openClosePanels;
  }
};
