// The rename in a real window against our real game server: the event's screen with the rating
// list, the name panel opened with the mouse, a new name typed on the keyboard and accepted, and
// the rating list showing it once the server has it. Screenshots under
// build/frontend-test-output/change-name-*.png.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "OnlineControl/ChangePlayerNameOnline.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineControl/User_LeaderBoard.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineWindowTest.h"
#include "../../tests/ServerProcess.h"

namespace {

using Auth = AuthentificoationForOnline;
using C = OnlineEventControler;
using M = MnPr_OnlineFirst;

class ChangeNameOnlineWindow : public FrontendTest::OnlineWindowTest {
 protected:
  GameObject* At(const std::string& path) const { return session->scene().Find("OnlineEvent/Screen/" + path); }
  void Type(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window->windowId();
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Steps(1);
  }
  // The own row of the rating list carries the name, as the server sent it.
  static bool OwnRowShows(const std::string& name) {
    if (!LeaderBoardPanel::thisPalyer || LeaderBoardPanel::thisPalyer->user.name != name) return false;
    for (User_LeaderBoard* row : LnObj::sin->mnPr_Online1->server->leaderBoardPanel->allUsers)
      if (row->thisObject->activeInHierarchy() && row->thisdPLayersObj->activeSelf())
        return row->playerName_Text->text == name;
    return false;
  }
};

TEST_F(ChangeNameOnlineWindow, ANameTypedInThePanelReachesTheRatingList) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    ServerProcess server;
    ASSERT_TRUE(server.running());
    ASSERT_LT(server.Call("POST", "/test/players?count=12").status, 300);
    ASSERT_TRUE(ServerAddress::SetOverride(server.Url()));
    Start(w, h, 0.25);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "ACTIVE" && M::eventWork; }, 400));

    LocationButton* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Click(*menu->gameObject()->Find("LocationMenuButton"));
    Steps(4);
    Click(*menu->onlineEntry->gameObject());
    Steps(4);
    ASSERT_TRUE(DataBaseOnlineFirst::locationOpen);

    // The player has earned rating points: the upload registers him and the list shows him.
    M::score_MevPlus = 1.5;
    M::playerInRate = true;
    LnObj::sin->mnPr_Online1->server->SendScoreBttn1(true);
    const std::string before = Auth::playerName;
    ASSERT_TRUE(PumpUntil([&before] { return OwnRowShows(before); }, 200));
    GameObject* open = At("Rating/Buttons/ChangeName");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->activeInHierarchy());
    Capture("change-name-list-" + shape + ".png");

    Click(*open);
    auto* panel = At("ChangeName")->GetComponent<ChangePlayerNameOnline>();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->currentName_Text->text, before);
    Capture("change-name-panel-" + shape + ".png");

    Click(*At("ChangeName/Window/Show/Change"));
    ASSERT_TRUE(panel->newPLaeyrName_Txt->activeInHierarchy());
    Click(*panel->nameInputField->gameObject());
    ASSERT_TRUE(panel->nameInputField->isFocused());
    Type("Nova.7");
    EXPECT_EQ(panel->nameInputField->text(), "Nova.7");
    Capture("change-name-typing-" + shape + ".png");

    Click(*At("ChangeName/Window/Edit/Accept"));
    EXPECT_EQ(Auth::playerName, "Nova.7");
    EXPECT_TRUE(panel->playerName_Txt->activeInHierarchy());
    EXPECT_EQ(panel->currentName_Text->text, "Nova.7");
    EXPECT_EQ(LnObj::sin->mnPr_Online1->mainPanel->playerName_Txt->text, "Nova.7");
    Capture("change-name-accepted-" + shape + ".png");

    Click(*At("ChangeName/Window/Close"));
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    // The registration of a minute ago holds the rename back until its gate opens.
    ASSERT_TRUE(PumpUntil([] { return OwnRowShows("Nova.7"); }, 400));
    Capture("change-name-rows-" + shape + ".png");
    Stop();
    ServerAddress::ClearOverride();
  }
}

}  // namespace
