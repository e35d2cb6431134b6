/*
 * Sets up a playable session from its options, advances it frame by frame and drives it without a
 * window. The constructor chooses the storage and the clock before it builds the main scene.
 * RunHeadless loops over Frame until a stop signal, a quit request or the end of the requested
 * time. It then calls Quit, which sends the scene its quit notification once.
 */
#include "Scenes/GameSession.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "Atoms/AtomCreater.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/Settings/SqliteSettingsStore.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/LargeNum.h"
#include "Engine/Cloud/DocumentService.h"
#include "Scenes/MainScene.h"
#include "Scenes/SaveWiring.h"

namespace {

std::atomic<bool> stopRequested{false};

// The handler only stores to an atomic flag; the loops in RunHeadless read it between frames, so
// the running frame is finished and Quit still follows.
void OnStopSignal(int) { stopRequested = true; }

}  // namespace

GameSession::GameSession(const SessionOptions& options) : options_(options) {
  // The override has to come first, because the log, settings, analytics and cloud paths below are
  // all asked from Paths.
  if (!options.dataDir.empty()) Engine::Paths::SetDataDirOverride(options.dataDir);
  if (options.memoryStore) {
    Engine::PlayerPrefs::UseMemoryStore();
  } else {
    Engine::Debug::SetLogFile(Engine::Paths::LogFile());
    Engine::PlayerPrefs::SetStore(std::make_shared<Engine::SqliteSettingsStore>(Engine::Paths::SettingsFile()));
    Engine::Analytics::SetService(std::make_shared<Engine::FileAnalytics>(Engine::Paths::DataDir() + "/analytics.log"));
    UseLocalGamesService(Engine::Paths::DataDir());
    Engine::Cloud::DocumentService::filePath = Engine::Cloud::DocumentService::DefaultPath();
  }
  std::shared_ptr<Engine::IClock> clock;
  if (options.seconds >= 0) {
    // Manual time starts at the current local time and then moves only in Frame. Zero seconds also
    // lands here: no frame is played and RunHeadless prints one state line.
    manual_ = std::make_shared<Engine::ManualClock>(Engine::SystemClock().LocalNow());
    clock = manual_;
  } else {
    clock = std::make_shared<Engine::SystemClock>();
  }
  scene_ = std::make_unique<Engine::Scene>(clock);
  main_ = MainScene::Build(*scene_);
  scene_->Begin();
}

GameSession::~GameSession() {
  Quit();
  // The scene goes only after Quit, since the notification needs its objects alive.
  scene_.reset();
}

void GameSession::Frame() {
  if (manual_) manual_->Advance(options_.frameStep);
  scene_->Frame();
}

double GameSession::GameSeconds() const { return Engine::Time::timeAsDouble; }

std::string GameSession::StateLine() const {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return "no game";
  const MnPr& mn = *hub->mnPr;
  char line[256];
  std::snprintf(line, sizeof line, "t=%.0fs energy=%s per_sec=%s antimatter=%.2f atoms=%d taps=%d max_level=%d",
                GameSeconds(), LargeNum::ParseToStringPow(mn.enegry_scoreNow).c_str(),
                LargeNum::ParseToStringPow(mn.moneySpeed).c_str(), static_cast<double>(mn.antimatterScore),
                AtomCreater::atomQua, mn.tapsAll, mn.maxAtomsLVL);
  return line;
}

void GameSession::Quit() {
  if (quit_ || !scene_) return;
  // Set before the notification, so a nested call, or the destructor's call after RunHeadless,
  // returns at once.
  quit_ = true;
  scene_->SendApplicationQuit();
}

int RunHeadless(const SessionOptions& options) {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  GameSession session(options);
  const double printEvery = 5.0;
  double nextPrint = printEvery;
  if (session.manualClock()) {
    // The small margin absorbs rounding: 600 steps of 1/60 may sum to just under 10, and without
    // it a 601st frame would be played.
    while (!stopRequested && !Engine::Application::quitRequested && session.GameSeconds() + 1e-9 < options.seconds) {
      session.Frame();
      // Runs longer than 600 game seconds print only the final line.
      if (session.GameSeconds() >= nextPrint && options.seconds <= 600) {
        std::printf("%s\n", session.StateLine().c_str());
        nextPrint += printEvery;
      }
    }
    std::printf("%s\n", session.StateLine().c_str());
  } else {
    using clock = std::chrono::steady_clock;
    auto nextFrame = clock::now();
    while (!stopRequested && !Engine::Application::quitRequested) {
      session.Frame();
      if (session.GameSeconds() >= nextPrint) {
        std::printf("%s\n", session.StateLine().c_str());
        std::fflush(stdout);
        nextPrint += printEvery;
      }
      const int fps = Engine::Application::targetFrameRate > 0 ? Engine::Application::targetFrameRate : 60;
      // The deadline grows from the previous deadline, not from now, so oversleeping does not add
      // up. At 60 frames per second a step is 16666 microseconds.
      nextFrame += std::chrono::microseconds(1000000 / fps);
      std::this_thread::sleep_until(nextFrame);
    }
  }
  session.Quit();
  std::fflush(stdout);
  return 0;
}
