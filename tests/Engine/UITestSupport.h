#pragma once
// Helpers for the UI and media model tests: a scene on a manual clock with a canvas root of the
// reference size (1080 x 1920, origin at its centre), and quick ways to place objects.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"

namespace UITest {

class UIFixture : public ::testing::Test {
 protected:
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene;
  Engine::GameObject* canvas = nullptr;

  void SetUp() override {
    Engine::Screen::SetResolution(1080, 1920);
    scene = std::make_unique<Engine::Scene>(clock);
    canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
  }
  void TearDown() override {
    scene.reset();
    Engine::Screen::SetResolution(1080, 1920);
  }

  // A child with fixed size, anchored and pivoted at the parent's centre.
  Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, Engine::Vector2 pos,
                          Engine::Vector2 size) {
    Engine::GameObject* o = scene->CreateObject(name, parent ? parent : canvas);
    o->rect.anchoredPosition = pos;
    o->rect.sizeDelta = size;
    return o;
  }

  void Step(double seconds = 0.02) {
    clock->Advance(seconds);
    scene->Frame();
  }
  void Steps(int n, double seconds = 0.02) {
    for (int i = 0; i < n; ++i) Step(seconds);
  }
};

}  // namespace UITest
