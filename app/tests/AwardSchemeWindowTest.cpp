// The award table and the leaderboard button in a real window (under Xvfb when there is no
// display): the table opened with the mouse from the main field's location menu, its 13 rows
// read and closed again; the leaderboard button shown after the sign-in, reporting the score
// and opening the service's view. Shots under build/frontend-test-output/award-*.png.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/IGamesService.h"
#include "Engine/Services/LocalGamesService.h"
#include "LeaderBoard/LeaderBoardCell.h"
#include "Main_Singlton/GamesServiceSettings.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "LeaderBoard/LeaderBoardMain.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnlinePanel.h"
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnline_Block.h"
#include "GameWindowTest.h"
#include "../../tests/RecordingGamesService.h"

namespace {


class AwardSchemeWindow : public FrontendTest::GameWindowTest {};

}  // namespace

TEST_F(AwardSchemeWindow, TheTableOpensFromTheLocationMenuAndTheLeaderboardButtonReports) {
  RecordingGamesService recorder;
  recorder.signedIn = true;
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    LnObj& hub = *LnObj::sin;
    OpenClosePanels& ocp = *hub.openClosePanels;
    Language::langv = 1;
    hub.language->LanguageActivation();
    Engine::Scene& scene = session->scene();

    // Hidden until the games service signs in, then there.
    auto* board = scene.FindObjectOfType<LeaderBoardMain>(true);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->leaderBoard_GO->activeInHierarchy());
    auto* bridge = scene.FindObjectOfType<GPServises>(true);
    ASSERT_NE(bridge, nullptr);
    bridge->gamesService = &recorder;
    bridge->ProcessAuthentication(Engine::IGamesService::SignInStatus::Success);
    ASSERT_TRUE(board->leaderBoard_GO->activeInHierarchy());
    Capture("award-hud-leaderboard-" + shape + ".png");
    recorder.calls.clear();
    MnPr::cyrcleNum = 1;
    Click(*board->leaderBoard_GO);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"report 7000", "show " + std::string(GamesServiceSettings::leaderboardId)}));
    MnPr::cyrcleNum = 0;

    GameObject* menu = scene.Find("LocationMenuCanvas/LocationMenu");
    ASSERT_NE(menu, nullptr);
    Click(*menu->Find("LocationMenuButton"));
    Steps(40);
    GameObject* award = menu->Find("Frame/Entries/AwardScheme");
    ASSERT_NE(award, nullptr);
    ASSERT_TRUE(award->activeInHierarchy());
    Capture("award-location-menu-" + shape + ".png");
    Click(*award);
    ASSERT_TRUE(ocp.prizeInfo_Panel->activeInHierarchy());
    Capture("award-table-" + shape + ".png");

    const auto& panel = *ocp.prizeInfo_Panel->GetComponent<InfoPrizeOnlinePanel>();
    ASSERT_EQ(panel.blocks.size(), 13u);
    EXPECT_EQ(panel.top_Tr_Txt->text, "AWARD TABLE");
    EXPECT_EQ(panel.blocks[0]->rank_Tr_Txt->text, "1 position");
    EXPECT_EQ(panel.blocks[0]->quantPrize_Val_Txt->text, "250");
    EXPECT_EQ(panel.blocks[12]->rank_Tr_Txt->text, "Every player");
    EXPECT_EQ(panel.blocks[12]->rang_Value_Txt->text, "13");
    EXPECT_EQ(panel.blocks[12]->pointPrize_Val_Txt->text, "2");
    // Every row lies inside the window.
    for (const InfoPrizeOnline_Block* row : panel.blocks) {
      const Vector2 at = WindowPointOf(*row->gameObject());
      EXPECT_GT(at.y, 0.0f);
      EXPECT_LT(at.y, static_cast<float>(h));
    }

    // In Russian, the longest texts.
    Language::langv = 0;
    hub.language->LanguageActivation();
    Capture("award-table-ru-" + shape + ".png");
    Language::langv = 1;
    hub.language->LanguageActivation();

    Click(*ocp.prizeInfo_Panel->Find("Window/Close"));
    EXPECT_FALSE(ocp.prizeInfo_Panel->activeInHierarchy());

    // The refund panel, which no control of the game opens.
    GameObject* over = nullptr;
    scene.ForEachObject([&over](GameObject& o) {
      if (o.name == "LeaderBoardPanelOver") over = &o;
    });
    ASSERT_NE(over, nullptr);
    ocp.OpenPanels(over);
    Capture("award-refund-panel-" + shape + ".png");
    Click(*over->Find("Window/Close"));
    EXPECT_FALSE(over->activeInHierarchy());

    // With this machine's own games service the button opens the game's view of its board.
    Engine::LocalGamesService local((std::filesystem::temp_directory_path() / "nucleon-award-window-board").string());
    local.SignInSilently([](bool) {});
    bridge->gamesService = &local;
    bridge->ProcessAuthentication(Engine::IGamesService::SignInStatus::Success);
    MnPr::cyrcleNum = 2;
    Click(*board->leaderBoard_GO);
    GameObject* view = scene.Find("InfoCanvas/SafeArea/LocalLeaderboard");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeInHierarchy());
    EXPECT_EQ(view->GetComponent<LeaderBoardCell>()->rank_Value_TextVal->text, "1");
    Capture("award-local-board-" + shape + ".png");
    Click(*view->Find("Window/Close"));
    EXPECT_FALSE(view->activeInHierarchy());
    MnPr::cyrcleNum = 0;
    bridge->gamesService = &recorder;
    bridge->ProcessAuthentication(Engine::IGamesService::SignInStatus::Success);
  }
  // Before the recorder goes.
  Stop();
}
