#pragma once
// A headless scene with the hub, MnPr and the translation table, on a manual clock, a seeded
// random source and an in-memory settings store.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Scenes/GameStatics.h"

class WidgetScene : public ::testing::Test {
 protected:
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;

  void SetUp() override {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(1234u);
    Engine::Random::ClearQueue();
    scene = std::make_unique<Engine::Scene>(clock);
    hub = Make<LnObj>("Hub");
    mn = Make<MnPr>("MnPr");
    hub->mnPr = mn;
    // Only its values are read here; its income loops need the whole hub.
    mn->SetEnabled(false);
    hub->StartBlock();
  }

  void TearDown() override {
    scene.reset();
    ResetGameStatics();
    Engine::Random::ClearQueue();
    Engine::Time::Reset();
  }

  template <class T>
  T* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
    return scene->CreateObject(name, parent)->AddComponent<T>();
  }

  // Awake, then Start on the first frame.
  void Begin() {
    scene->Begin();
    scene->Frame();
  }
  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }
};
