#pragma once
// The game's main scene with a games service whose sign-in the test completes and whose score
// reports and leaderboard views are written down in the order they came.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Services/Analytics.h"
#include "Engine/Services/IGamesService.h"
#include "RecordingGamesService.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "LeaderBoard/LeaderBoardMain.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Scenes/GameStatics.h"

namespace LeaderBoardTest {

using RecordingService = RecordingGamesService;

class LeaderBoardScene : public ::testing::Test {
 protected:
  LeaderBoardScene() {
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::GamesService::Set(service);
    Engine::Analytics::SetService(analytics);
    game = std::make_unique<SaveTest::GameScene>();
    board = game->scene->FindObjectOfType<LeaderBoardMain>(true);
  }
  ~LeaderBoardScene() override {
    game.reset();
    Engine::GamesService::Set(nullptr);
    Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
    ResetGameStatics();
  }

  std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  std::unique_ptr<SaveTest::GameScene> game;
  LeaderBoardMain* board = nullptr;
};

}  // namespace LeaderBoardTest
