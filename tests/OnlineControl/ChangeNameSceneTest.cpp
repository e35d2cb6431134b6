// The rename panel on the event screen's rating list in the main scene, against a scripted game
// server: an accepted name reaches the identity, the save, the main panel and the server's
// registration body; a refused one changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/ChangePlayerNameOnline.h"
#include "OnlineControl/EventCycleFixture.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/User_LeaderBoard.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"

namespace {

using namespace EventCycleTest;
using Auth = AuthentificoationForOnline;
using M = MnPr_OnlineFirst;
using Reply = ScriptedServer::Reply;

// kPlayerId is a constexpr pointer to a literal, so this string can be built during static
// initialisation without depending on the order of files.
const std::string kPrefix = std::string("/api/v1/") + kPlayerId;

// One rating row as JSON. The name goes in unescaped, so it must not hold a quote or a backslash;
// to_string writes a score of 3.0 as 3.000000, which is still a valid number.
std::string Row(int id, const std::string& name, double score, int place, int count) {
  return R"({"user":{"id":)" + std::to_string(id) + R"(,"name":")" + name + R"("},"score":)" + std::to_string(score) +
         R"(,"rating":)" + std::to_string(place) + R"(,"usersCount":)" + std::to_string(count) + "}";
}
// Two rows in rating order: another player with 5.0 in first place and the player with id 42 and
// 3.0 in second. Just the second name varies, so a renamed reply differs from the first in nothing
// else.
Reply Rows(const std::string& ownName) {
  return Reply{200, R"({"success":true,"message":"","data":[)" + Row(9, "<b>Ada</b>", 5.0, 1, 2) + "," +
                        Row(42, ownName, 3.0, 2, 2) + "]}"};
}

// Gives false where a player could not click, so an ASSERT_TRUE around it stops the test at the
// first unreachable button.
bool Press(Engine::GameObject* o) {
  Engine::Button* b = o ? o->GetComponent<Engine::Button>() : nullptr;
  if (!b || !b->interactable || !o->activeInHierarchy()) return false;
  b->onClick.Invoke();
  return true;
}

// A registered player in the rating of a running event, with the event screen open and its
// rating list filled by one upload.
struct RatedPlayer {
  // Declared before the scene, so it is destroyed after it: the game's client is never left
  // running against a server object that is already gone.
  ScriptedServer server;
  // Held by pointer because the scene must be built after the replies are set, which happens in
  // the constructor's body.
  std::unique_ptr<CycleScene> s;
  ChangePlayerNameOnline* panel = nullptr;

  RatedPlayer() {
    // The replies are in place before the scene exists, because the CycleScene constructor already
    // starts the game, and a path without a reply would get 404.
    server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
    server.Set(ParticipatePath(), 200, Took(false));
    server.Set(kPrefix + "/set-score", 200, R"({"success":true,"message":"","data":0})");
    // Replies are handed out in turn: the upload in this constructor brings "Player 7", and the
    // next request for the rows, after a rename, brings "Nova.7".
    server.Script(kPrefix + "/top", {Rows("Player 7"), Rows("Nova.7")});
    server.Set("/api/v1/create", 200, R"({"success":true,"message":"","data":42})");
    s = std::make_unique<CycleScene>(server.Url(), CycleScene::Saved{17, 0, "", ""});
    s->Settle();
    // The id 42 matches the player's own row and the answer to a registration. It is set in both
    // the identity and the save, so the upload below needs no registration and Creates() is still
    // 0 when a test begins.
    Auth::player_ServerId = 42;
    s->hub->save->SVM.player_ServerId = 42;
    // The score and the rating flag are set before the upload that is meant to carry them.
    M::score_MevPlus = 3.0;
    M::playerInRate = true;
    s->hub->transitionTo->OpenOnlineFisrt();
    s->manager->server->SendScoreBttn1(true);
    s->Settle();
    Engine::GameObject* go = s->scene->Find("OnlineEvent/Screen/ChangeName");
    panel = go ? go->GetComponent<ChangePlayerNameOnline>() : nullptr;
  }
  Engine::GameObject* At(const std::string& path) const { return s->scene->Find("OnlineEvent/Screen/" + path); }
  // Opens the panel and its editing area with the screen's buttons and types the name.
  void Type(const std::string& name) {
    // A failed ASSERT leaves this helper and not the calling test, and it compiles here because
    // the helper returns void.
    ASSERT_TRUE(Press(At("Rating/Buttons/ChangeName")));
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Press(At("ChangeName/Window/Show/Change")));
    ASSERT_TRUE(panel->nameInputField->gameObject()->activeInHierarchy());
    panel->nameInputField->SetText(name);
  }
  std::vector<std::string> NamesShown() const {
    std::vector<std::string> names;
    // displayText is read instead of text because it is what the row draws: if markup were obeyed,
    // the tags around Ada would be missing from it.
    for (User_LeaderBoard* row : s->manager->server->leaderBoardPanel->allUsers)
      if (row->thisObject->activeSelf()) names.push_back(row->playerName_Text->displayText());
    return names;
  }
  int Creates() const {
    int n = 0;
    // rfind with position 0 tests for a prefix. The count runs over the requests since the server
    // was created, those of the setup included.
    for (const auto& seen : server.Requests()) n += seen.target.rfind("/api/v1/create", 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST(ChangeNameOnlineScreen, TheRatingListShowsTheNamesAsTypedAndThePanelShowsTheCurrentName) {
  RatedPlayer p;
  ASSERT_NE(p.panel, nullptr);
  ASSERT_TRUE(DataBaseOnlineFirst::locationOpen);
  ASSERT_TRUE(p.At("Rating/Buttons")->activeInHierarchy()) << "the rating list is shown";
  // Markup in another player's name is shown, not obeyed.
  EXPECT_EQ(p.NamesShown(), (std::vector<std::string>{"<b>Ada</b>", "Player 7"}));
  EXPECT_FALSE(p.panel->gameObject()->activeSelf());
  ASSERT_TRUE(Press(p.At("Rating/Buttons/ChangeName")));
  EXPECT_TRUE(p.panel->playerName_Txt->activeInHierarchy());
  EXPECT_FALSE(p.panel->newPLaeyrName_Txt->activeSelf());
  EXPECT_EQ(p.panel->currentName_Text->text, "Player 7");
  // With rich text off, a name that contains tags is drawn literally here too.
  EXPECT_FALSE(p.panel->currentName_Text->supportRichText);
  ASSERT_TRUE(Press(p.At("ChangeName/Window/Close")));
  EXPECT_FALSE(p.panel->gameObject()->activeSelf());
}

TEST(ChangeNameOnlineScreen, AnAcceptedNameIsStoredShownAndSentOnlyInTheRegistrationBody) {
  RatedPlayer p;
  // The constructor has settled its requests, so this count is also the index of the first request
  // that the rename causes.
  const size_t before = p.server.Requests().size();
  p.Type("  Nova.7 ");
  ASSERT_TRUE(Press(p.At("ChangeName/Window/Edit/Accept")));

  // These checks come before Settle: the new name is stored and shown at once, without waiting for
  // the server's answer.
  EXPECT_EQ(Auth::playerName, "Nova.7");
  EXPECT_EQ(p.s->hub->save->SVM.playerName, "Nova.7");
  EXPECT_EQ(p.s->manager->mainPanel->playerName_Txt->text, "Nova.7");
  EXPECT_TRUE(p.panel->playerName_Txt->activeSelf());
  EXPECT_FALSE(p.panel->newPLaeyrName_Txt->activeSelf());
  EXPECT_EQ(p.panel->currentName_Text->text, "Nova.7");

  p.s->Settle();
  const std::vector<ScriptedServer::Seen> seen = p.server.Requests();
  ASSERT_GT(seen.size(), before);
  EXPECT_EQ(seen[before].method, "POST");
  EXPECT_EQ(seen[before].target, "/api/v1/create");
  EXPECT_EQ(seen[before].contentType, "application/json");
  // The whole body is compared, so an extra field or a different order of fields fails as well.
  EXPECT_EQ(seen[before].body, std::string(R"({"guid":")") + kPlayerId + R"(","name":"Nova.7"})");
  // A target holds the path and the query, so this covers both places where a name could slip into
  // an address.
  for (const auto& r : seen) EXPECT_EQ(r.target.find("Nova"), std::string::npos) << r.target;
  // The registration's answer sends the score again and the rows come back with the new name.
  EXPECT_EQ(p.NamesShown(), (std::vector<std::string>{"<b>Ada</b>", "Nova.7"}));

  // SaveMn writes the record to PlayerPrefs, which the fixture has switched to a store in memory.
  p.s->hub->save->SaveMn();
  EXPECT_NE(Engine::PlayerPrefs::GetString("SVM").find("\"playerName\":\"Nova.7\""), std::string::npos);
}

TEST(ChangeNameOnlineScreen, ARefusedNameChangesNothingAndClosesTheEditing) {
  // One name for each rule: a banned word in look-alikes, one character too few, and an inner
  // space that trimming does not remove.
  for (const char* typed : {"4dm1n", "abc", "two words"}) {
    SCOPED_TRACE(typed);
    RatedPlayer p;
    p.Type(typed);
    ASSERT_TRUE(Press(p.At("ChangeName/Window/Edit/Accept")));
    // Requests are settled before they are counted, so a registration started by mistake would
    // show up in Creates().
    p.s->Settle();
    EXPECT_EQ(Auth::playerName, "Player 7");
    EXPECT_EQ(p.s->hub->save->SVM.playerName, "Player 7");
    EXPECT_EQ(p.s->manager->mainPanel->playerName_Txt->text, "Player 7");
    EXPECT_TRUE(p.panel->playerName_Txt->activeSelf());
    EXPECT_FALSE(p.panel->newPLaeyrName_Txt->activeSelf());
    EXPECT_EQ(p.Creates(), 0);
  }
}

}  // namespace
