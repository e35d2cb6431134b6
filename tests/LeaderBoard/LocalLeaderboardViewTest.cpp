// On this machine the games service is the local one, which has no leaderboard screen of its
// own: the leaderboard button opens the game's view of the local board with the player's place
// and best reported score.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Services/IGamesService.h"
#include "Engine/Services/LocalGamesService.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "LeaderBoard/LeaderBoardCell.h"
#include "LeaderBoard/LeaderBoardMain.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/SaveTestSupport.h"

namespace {

TEST(LocalLeaderboardView, TheButtonShowsThePlayersPlaceAndBestScore) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "nucleon-local-board-test";
  std::filesystem::remove_all(dir);
  Engine::PlayerPrefs::UseMemoryStore();
  auto service = std::make_shared<Engine::LocalGamesService>(dir.string());
  Engine::GamesService::Set(service);
  {
    SaveTest::GameScene game;
    game.Ticks(1);
    auto* board = game.scene->FindObjectOfType<LeaderBoardMain>(true);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(service->IsSignedIn());
    Engine::GameObject* view = game.scene->Find("InfoCanvas/SafeArea/LocalLeaderboard");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->activeSelf());

    MnPr::cyrcleNum = 3;  // 21000 points
    ASSERT_TRUE(board->leaderBoard_GO->GetComponent<Engine::Button>()->Press());
    ASSERT_TRUE(view->activeSelf());
    auto* cell = view->GetComponent<LeaderBoardCell>();
    EXPECT_EQ(cell->rank_Value_TextVal->text, "1");
    EXPECT_EQ(cell->yuorBestResult_Value_TextVal->text, "21,000");
    EXPECT_EQ(cell->playerName_Text->text, service->DisplayName());
    EXPECT_FALSE(cell->playerName_Text->supportRichText);

    // A lower score later leaves the best one.
    game.scene->Find("InfoCanvas/SafeArea/LocalLeaderboard/Window/Close")->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(view->activeSelf());
    MnPr::cyrcleNum = 1;
    board->leaderBoard_GO->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(cell->yuorBestResult_Value_TextVal->text, "21,000");
  }
  Engine::GamesService::Set(nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
