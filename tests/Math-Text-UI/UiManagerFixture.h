#pragma once
// A headless scene with the hub, MnPr and the translation table, on a manual clock and an
// in-memory settings store, in the en-US device style.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Scenes/GameStatics.h"

class UiScene : public ::testing::Test {
 protected:
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  std::string savedCulture;

  void SetUp() override {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    savedCulture = NumberStyle::DeviceCulture();
    NumberStyle::SetDeviceCulture("en-US");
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
    Engine::Time::Reset();
    NumberStyle::SetDeviceCulture(savedCulture);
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
};
