// The rename against our own game server, run as a real process on a loopback port: the server
// takes every name the game accepts, and a rated player's new name reaches the server's rows
// and the game's rating list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/HubScene.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/ChangePlayerNameOnline.h"
#include "OnlineControl/EventCycleFixture.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/User_LeaderBoard.h"
#include "ServerProcess.h"

namespace {

using namespace EventCycleTest;
using Auth = AuthentificoationForOnline;
using M = MnPr_OnlineFirst;

// This is a macro because GTEST_SKIP and ASSERT_TRUE return from the function they stand in, which
// has to be the test body itself. It also declares the local named server, so the process object
// lives until the test ends. Use it once, at the top of a test.
#define NEED_SERVER()                                                           \
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary"; \
  ServerProcess server;                                                         \
  ASSERT_TRUE(server.running()) << "nucleon-server did not start: " << ServerProcess::Binary()

// Clicks as a player could: a missing object, one without a button, a disabled button or one
// hidden by an inactive parent gives false, and no handler runs.
bool Press(Engine::GameObject* o) {
  Engine::Button* b = o ? o->GetComponent<Engine::Button>() : nullptr;
  if (!b || !b->interactable || !o->activeInHierarchy()) return false;
  b->onClick.Invoke();
  return true;
}

TEST(ChangeNameOnlineLive, TheServerRegistersEveryNameTheGameAccepts) {
  NEED_SERVER();
  HubScene s;
  auto* panel = s.Make<ChangePlayerNameOnline>("ChangeName");
  panel->nameInputField = s.scene->CreateObject("Field")->AddComponent<Engine::InputField>();
  s.Begin();
  int n = 0;
  // After trimming, the lengths run from 4 to 11, the two ends of the accepted range, and the rest
  // mix in digits and the permitted symbols.
  for (const char* typed : {"  abcd  ", "abcdefghijk", "Player.1", "a|b!c", "N@m3!$|.", "0123", "...."}) {
    SCOPED_TRACE(typed);
    panel->nameInputField->SetText(typed);
    // The argument is empty because the name being judged is the text in the field, which must
    // therefore be set first.
    ASSERT_TRUE(panel->ValidateName({}));
    // Validation leaves the typed text as it is, so the trimming is repeated here: "  abcd  " is
    // registered as "abcd".
    const std::string name = ChangePlayerNameOnline::TrimWhiteSpace(typed);
    // A counter gives NameCheck0, NameCheck1 and so on, filled up with x to idLength, so that each
    // name registers a player of its own.
    std::string id = "NameCheck" + std::to_string(n++);
    id.resize(Auth::idLength, 'x');
    // The name is pasted into the JSON unescaped, which works because none of the names above
    // holds a quote or a backslash.
    const auto r = server.Call("POST", "/api/v1/create", R"({"guid":")" + id + R"(","name":")" + name + R"("})");
    EXPECT_EQ(r.status, 200) << r.body;
    EXPECT_NE(r.body.find("\"success\":true"), std::string::npos) << r.body;
  }
}

TEST(ChangeNameOnlineLive, ARatedPlayerRenamedOnTheScreenShowsUpUnderTheNewNameInTheRows) {
  NEED_SERVER();
  ASSERT_LT(server.Call("POST", "/test/players?count=5").status, 300);
  // The save starts with event number 0 and no progress, and playedEvent keeps its default of -1,
  // so no played event is stored.
  CycleScene s(server.Url(), {0, 0, "", ""});
  s.Settle();
  ASSERT_EQ(C::curentEventStatus, "ACTIVE");
  ASSERT_TRUE(M::eventWork);
  s.hub->transitionTo->OpenOnlineFisrt();

  // Into the rating: the first upload registers the player and brings the rows around him.
  M::score_MevPlus = 2.5;
  M::playerInRate = true;
  s.manager->server->SendScoreBttn1(true);
  s.Settle();
  ASSERT_GT(Auth::player_ServerId, 0);
  ASSERT_TRUE(LeaderBoardPanel::thisPalyer.has_value());
  EXPECT_EQ(LeaderBoardPanel::thisPalyer->user.name, "Player 7");
  // Kept from before the rename, so the check below can tell a renamed player from a second
  // registration.
  const int serverId = Auth::player_ServerId;
  // A minute on, so the rename's registration goes at once.
  s.TicksSettled(61);

  Engine::Scene& scene = *s.scene;
  ASSERT_TRUE(Press(scene.Find("OnlineEvent/Screen/Rating/Buttons/ChangeName")));
  ASSERT_TRUE(Press(scene.Find("OnlineEvent/Screen/ChangeName/Window/Show/Change")));
  auto* panel = scene.Find("OnlineEvent/Screen/ChangeName")->GetComponent<ChangePlayerNameOnline>();
  panel->nameInputField->SetText("a|b!c");
  ASSERT_TRUE(Press(scene.Find("OnlineEvent/Screen/ChangeName/Window/Edit/Accept")));
  s.Settle();

  EXPECT_EQ(Auth::player_ServerId, serverId) << "the same player, renamed";
  // Asks the server directly, past the game's own copy of the rows, to show that the new name is
  // stored and the old one is gone.
  const auto rows = server.Call("GET", std::string("/api/v1/") + kPlayerId + "/top?top=5&bottom=5");
  ASSERT_EQ(rows.status, 200);
  EXPECT_NE(rows.body.find(R"("name":"a|b!c")"), std::string::npos) << rows.body;
  EXPECT_EQ(rows.body.find(R"("name":"Player 7")"), std::string::npos) << rows.body;
  ASSERT_TRUE(LeaderBoardPanel::thisPalyer.has_value());
  EXPECT_EQ(LeaderBoardPanel::thisPalyer->user.name, "a|b!c");
  std::vector<std::string> shown;
  // A row counts when both the row and its player part are active, so an active row with its
  // player part switched off adds no name.
  for (User_LeaderBoard* row : s.manager->server->leaderBoardPanel->allUsers)
    if (row->thisObject->activeSelf() && row->thisdPLayersObj->activeSelf()) shown.push_back(row->playerName_Text->text);
  EXPECT_EQ(shown, std::vector<std::string>{"a|b!c"});
}

}  // namespace
