#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Scenes/MainScene.h"

struct SessionOptions {
  // Negative: run on the system clock until asked to stop. Otherwise game seconds to play on a
  // manual clock, as fast as possible.
  double seconds = -1;
  std::string dataDir;
  // Frame length on the manual clock.
  double frameStep = 1.0 / 60.0;
  // Tests and benchmarks keep the settings in memory.
  bool memoryStore = false;
};

// One running game: the data folder, the log, the settings store, the clock and the main scene.
class GameSession {
 public:
  explicit GameSession(const SessionOptions& options);
  ~GameSession();

  Engine::Scene& scene() { return *scene_; }
  const MainScene& main() const { return main_; }
  // One frame; on the manual clock it first moves time on by one frame step.
  void Frame();
  double GameSeconds() const;
  bool manualClock() const { return manual_ != nullptr; }
  // "energy=… per_sec=… atoms=N" for the headless log.
  std::string StateLine() const;
  // The quit notification: the game's save hooks run.
  void Quit();

 private:
  SessionOptions options_;
  std::shared_ptr<Engine::ManualClock> manual_;
  std::unique_ptr<Engine::Scene> scene_;
  MainScene main_;
  bool quit_ = false;
};

// The game without a window: prints its state every few seconds until stopped (or until the
// requested game time has been played). Returns the process exit code.
int RunHeadless(const SessionOptions& options);
