#pragma once
// Shared helpers for the engine core tests: a scene on a manual clock and a component that
// writes every callback it gets into a log.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

namespace CoreTest {

using CallLog = std::vector<std::string>;

// Records "id:Callback" for each callback.
class Recorder : public Engine::Component {
 public:
  Recorder(CallLog* log, std::string id, bool logFrames = false)
      : log_(log), id_(std::move(id)), logFrames_(logFrames) {}

  int updates = 0;
  int fixedUpdates = 0;
  int lateUpdates = 0;
  float lastFixedDelta = 0.0f;

  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update(float) override {
    ++updates;
    if (logFrames_) Add("Update");
  }
  void FixedUpdate() override {
    ++fixedUpdates;
    lastFixedDelta = Engine::Time::deltaTime;
    if (logFrames_) Add("FixedUpdate");
  }
  void LateUpdate(float) override {
    ++lateUpdates;
    if (logFrames_) Add("LateUpdate");
  }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Add(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focus) override { Add(focus ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Add("Quit"); }

 private:
  void Add(const char* what) {
    if (log_) log_->push_back(id_ + ":" + what);
  }
  CallLog* log_;
  std::string id_;
  bool logFrames_;
};

// A scene on a manual clock, torn down after each test (which also resets every static).
class SceneFixture : public ::testing::Test {
 protected:
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>(clock);
  CallLog log;

  void Step(double seconds = 0.02) {
    clock->Advance(seconds);
    scene->Frame();
  }
  void Steps(int n, double seconds) {
    for (int i = 0; i < n; ++i) Step(seconds);
  }
  void TearDown() override { scene.reset(); }
};

// Collects warnings and errors of the engine log while alive.
class LogCapture {
 public:
  LogCapture() {
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view text) {
      if (level != Engine::Debug::Level::Message) lines.emplace_back(text);
    });
  }
  ~LogCapture() { Engine::Debug::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
};

}  // namespace CoreTest
