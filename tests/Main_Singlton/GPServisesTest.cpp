// The games-service bridge and the menu's cloud save and load: who signs in, what the menu's
// buttons and windows show at each step, what a failure of the service leaves behind, and the
// leaderboard calls; then the local service's leaderboard file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Services/LocalGamesService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "LeaderBoard/LeaderBoardCell.h"
#include "LeaderBoard/LeaderBoardData.h"
#include "Main_Singlton/CloudPayloadFormatNrbf.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/GamesServiceSettings.h"
#include "Main_Singlton/MenuPanel.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "SaveTestSupport.h"

namespace {

using Engine::PlayerPrefs;
using SaveTest::GameScene;
using SaveTest::LogCapture;
using Service = Engine::IGamesService;
using Status = Service::SavedGameStatus;
using Bytes = std::vector<std::uint8_t>;

// A fixed start moment for the scenes, passed in place of the current time.
const Engine::DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

// A games service whose every answer the test sets.
class ScriptedService final : public Service {
 public:
  // The defaults describe a service where everything succeeds and the slot is empty. A test
  // changes only the answers it is about, and assigning a new ScriptedService brings the defaults
  // and zero counters back.
  bool signInResult = true;
  bool signedIn = false;
  int signIns = 0;
  Status openStatus = Status::Success;
  Status readStatus = Status::Success;
  Status commitStatus = Status::Success;
  int opens = 0;
  int reads = 0;
  // The slot holds what a read returns, either bytes set by a test or the last successful commit,
  // while commits keeps each successful one.
  Bytes slot;
  std::vector<Bytes> commits;
  bool scoreTaken = true;
  std::vector<std::pair<std::int64_t, std::string>> scores;
  std::vector<std::string> shown;
  LeaderboardScoreData top;
  LeaderboardScoreData centred;
  std::vector<LeaderboardStart> loads;

  // The state is set before the callback runs, so a callback that asks IsSignedIn gets the new
  // answer. As in the other calls here, the answer comes inside the call itself, which lets tests
  // check the result right after a button press.
  void SignInSilently(std::function<void(bool)> done) override {
    ++signIns;
    signedIn = signInResult;
    done(signInResult);
  }
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return "g-4711"; }
  std::string DisplayName() const override { return "Ada"; }
  // The simple slot calls refuse every request. A bridge that used them in place of opening,
  // reading and committing would leave commits empty and fail the tests.
  void CommitSlot(const std::string&, const Bytes&, std::function<void(bool)> done) override { done(false); }
  void ReadSlot(const std::string&, std::function<void(std::optional<Bytes>)> done) override { done(std::nullopt); }
  void OpenWithAutomaticConflictResolution(const std::string& name, DataSource, ConflictResolutionStrategy,
                                           std::function<void(Status, SavedGameMetadata)> done) override {
    ++opens;
    EXPECT_EQ(name, "MainDatas");
    // The metadata is marked open only if the status is Success. Reading and committing check that
    // mark, so going on after a failed open is caught there.
    done(openStatus, {name, openStatus == Status::Success});
  }
  void ReadBinaryData(const SavedGameMetadata& game, std::function<void(Status, Bytes)> done) override {
    ++reads;
    EXPECT_TRUE(game.isOpen);
    done(readStatus, slot);
  }
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, const Bytes& bytes,
                    std::function<void(Status, SavedGameMetadata)> done) override {
    EXPECT_TRUE(game.isOpen);
    // A commit is expected to leave both the description and the played time unset.
    EXPECT_FALSE(update.description || update.playedTimeSeconds);
    // A failing commit leaves the slot and the list as they were, like a service that stored
    // nothing.
    if (commitStatus == Status::Success) {
      commits.push_back(bytes);
      slot = bytes;
    }
    done(commitStatus, game);
  }
  void ReportScore(std::int64_t score, const std::string& id, std::function<void(bool)> done) override {
    // The score is noted even when the answer will be a refusal, so a test can see what was sent
    // in both cases.
    scores.emplace_back(score, id);
    done(scoreTaken);
  }
  void ShowLeaderboardUI(const std::string& id) override { shown.push_back(id); }
  void LoadScores(const std::string&, LeaderboardStart start, int, LeaderboardCollection, LeaderboardTimeSpan,
                  std::function<void(LeaderboardScoreData)> done) override {
    loads.push_back(start);
    // The start position alone picks the answer; the board, count, collection and time span are
    // not looked at.
    done(start == LeaderboardStart::TopScores ? top : centred);
  }
};

class CloudMenu : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }

  // Kept apart from SetUp because sign-in happens while the scene starts: a test sets the
  // service's answers first and then calls this. Platform, service and event counter are put in
  // place in the callback, in time for that sign-in.
  void Begin(Enums::GamePlatform platform = Enums::GamePlatform::googlePlay) {
    g = std::make_unique<GameScene>(kStart, [this, platform](MainScene& m) {
      m.hub->gamePlatform->platform = platform;
      m.hub->saveControler->gPServises->gamesService = &svc;
      EventMaster::googlePlayAuthentificated_Event.Add(this, "count", [this] { ++signInEvents; });
    });
    gp = g->hub().saveControler->gPServises;
    menu = g->hub().menuPanel;
    ASSERT_TRUE(gp && menu);
  }
  // On the panel layer, as the settings button opens it (whatever the platform).
  void ShowMenu() { g->hub().openClosePanels->OpenPanels(menu->gameObject()); }
  void HideMenu() { g->hub().openClosePanels->ClosePanel(menu->gameObject()); }
  // Takes a pointer to a member of the translation data and returns its entry for the current
  // language, so the expected messages follow the language in use.
  static std::string Text(const TranslateData::Text TranslateData::*entry) {
    return (*LnObj::sin->td.*entry)[static_cast<std::size_t>(Language::langv)];
  }
  // Game time in frames of 0.05 s, as play passes it.
  void Wait(double seconds) {
    // The half is added before the cut to int because the division may land just below a whole
    // number: 1.4 / 0.05 may come out slightly under 28 and would otherwise lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) g->Step(0.05);
  }
  bool SaveWindowOpen() const { return menu->saveProgressWindow->activeSelf(); }
  bool LoadWindowOpen() const { return menu->loadProgressWindow->activeSelf(); }
  // The three controls a running save holds disabled.
  bool SaveControlsFree() const {
    return menu->close->interactable && menu->closeSavePan->interactable && menu->saveCloudBttn->interactable;
  }
  bool LoadControlsFree() const {
    return menu->close->interactable && menu->closeLoadPan->interactable && menu->laodCloudBttn->interactable;
  }
  // A copy of a game far along, in the slot's byte form.
  static Bytes LateGameCopy() {
    SaveCloudGoogle p;
    // The save record goes in as JSON text inside the payload, and the payload as a whole is then
    // written in the binary slot format.
    p.SVM = SaveTest::LateGameRecord().ToJson();
    p.taps = 6;
    p.SciensFirstOpen = true;
    return *CloudPayloadFormatNrbf().Write(p, nullptr);
  }

  // Declared before the scene and so destroyed after it: the bridge in the scene holds a plain
  // pointer to this service.
  ScriptedService svc;
  int signInEvents = 0;
  std::unique_ptr<GameScene> g;
  GPServises* gp = nullptr;
  MenuPanel* menu = nullptr;
};

TEST_F(CloudMenu, OtherPlatformsNeverSignInAndKeepTheCloudButtonsOff) {
  for (Enums::GamePlatform platform : {Enums::GamePlatform::IOS, Enums::GamePlatform::rustore}) {
    PlayerPrefs::UseMemoryStore();
    Begin(platform);
    EXPECT_EQ(svc.signIns, 0);
    EXPECT_FALSE(GPServises::auth_GooglePlayServises);
    ShowMenu();
    EXPECT_FALSE(menu->saveBttn->interactable);
    EXPECT_FALSE(menu->loadBttn->interactable);
    // Pausing the application with the level raised starts the automatic save, which has to stop
    // at the missing authorization and commit nothing.
    g->mn().maxAtomsLVL = 40;
    g->scene->SendApplicationPause(true);
    EXPECT_EQ(menu->saveProgresstext->text, "No Authorization");
    EXPECT_TRUE(svc.commits.empty());
    // The old scene has to go before the next Begin. Assigning over g would build the new scene
    // while the old one still exists.
    g.reset();
  }
}

// Saving needs only the sign-in; loading also needs the slot to open. The bridge tries that once
// right after signing in, which is why opens is 1 after a sign-in and 0 without one, and keeps the
// answer in loadData.
TEST_F(CloudMenu, SignInSetsThePlayerTheLeaderboardAndWhetherACopyCanBeLoaded) {
  const struct {
    bool signIn;
    Status open;
    bool saveOn, loadOn;
  } cases[] = {
      {true, Status::Success, true, true},
      {true, Status::InternalError, true, false},
      {false, Status::Success, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sign-in " << c.signIn << " open " << static_cast<int>(c.open));
    PlayerPrefs::UseMemoryStore();
    svc = ScriptedService{};
    signInEvents = 0;
    svc.signInResult = c.signIn;
    svc.openStatus = c.open;
    LogCapture log;
    Begin();
    EXPECT_EQ(svc.signIns, 1);
    EXPECT_EQ(GPServises::auth_GooglePlayServises, c.signIn);
    EXPECT_EQ(signInEvents, c.signIn ? 1 : 0);
    EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "No Auth"), c.signIn ? 0 : 1);
    // Without a sign-in the static player fields must be empty, even though the case before filled
    // them; values left from an earlier scene would show here.
    EXPECT_EQ(GPServises::idPlayer, c.signIn ? "g-4711" : "");
    EXPECT_EQ(GPServises::displayName, c.signIn ? "Ada" : "");
    EXPECT_EQ(GPServises::leaderbord_ID, c.signIn ? GamesServiceSettings::leaderboardId : "");
    EXPECT_EQ(GPServises::loadData, c.signIn && c.open == Status::Success);
    EXPECT_EQ(svc.opens, c.signIn ? 1 : 0);
    ShowMenu();
    EXPECT_EQ(menu->saveBttn->interactable, c.saveOn);
    EXPECT_EQ(menu->loadBttn->interactable, c.loadOn);
    g.reset();
  }
}

// On the right platform but without a sign-in, the automatic save ends with the same text as on
// the other platforms, and its window does not stay open.
TEST_F(CloudMenu, AFailedSignInMakesTheAutomaticSaveSayNoAuthorization) {
  svc.signInResult = false;
  Begin();
  g->mn().maxAtomsLVL = 30;
  g->scene->SendApplicationPause(true);
  EXPECT_EQ(menu->saveProgresstext->text, "No Authorization");
  EXPECT_FALSE(SaveWindowOpen());
  EXPECT_TRUE(svc.commits.empty());
}

TEST_F(CloudMenu, TheMenuSaveRunsThroughItsWindowAndClosesItAfterTheMessage) {
  Begin();
  ShowMenu();
  ASSERT_TRUE(menu->saveBttn->Press());
  // The first button only opens the panel; the second one, on that panel, starts the save.
  EXPECT_TRUE(menu->savePanel->activeSelf());
  ASSERT_TRUE(menu->saveCloudBttn->Press());
  ASSERT_EQ(svc.commits.size(), 1u);
  std::string error;
  const auto payload = CloudPayloadFormatNrbf().Read(svc.commits[0], &error);
  ASSERT_TRUE(payload) << error;
  // The committed copy carries the same game record that the local store holds after the save.
  EXPECT_EQ(payload->SVM, PlayerPrefs::GetString("SVM"));
  EXPECT_EQ(menu->saveProgresstext->text, Text(&TranslateData::saveReadyCloud));
  EXPECT_TRUE(SaveWindowOpen());
  // The commit is already done, but the controls stay locked while the message is shown. The
  // window is still open after 1.4 s and closed after 1.6 s, and then the controls are free again.
  EXPECT_FALSE(SaveControlsFree());
  Wait(1.4);
  EXPECT_TRUE(SaveWindowOpen());
  Wait(0.2);
  EXPECT_FALSE(SaveWindowOpen());
  EXPECT_TRUE(SaveControlsFree());
  EXPECT_FALSE(menu->savePanel->activeSelf());
}

TEST_F(CloudMenu, AFailingSaveClosesItsWindowAtOnceWithoutAMessage) {
  const struct {
    const char* what;
    Status open, commit;
    bool format;
  } cases[] = {
      {"the slot does not open", Status::TimeoutError, Status::Success, true},
      {"the commit fails", Status::Success, Status::InternalError, true},
      {"no bytes to commit", Status::Success, Status::Success, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::UseMemoryStore();
    svc = ScriptedService{};
    Begin();
    // The failures are set after Begin, so the sign-in and its own opening of the slot still
    // succeed and only the save meets them.
    svc.openStatus = c.open;
    svc.commitStatus = c.commit;
    // Without its formatter the save controller has no bytes to send, and the save must end before
    // any commit.
    if (!c.format) g->save()._formater.reset();
    ShowMenu();
    menu->saveBttn->Press();
    menu->saveCloudBttn->Press();
    EXPECT_TRUE(svc.commits.empty());
    EXPECT_FALSE(SaveWindowOpen());
    EXPECT_TRUE(SaveControlsFree());
    // The text is still the one of a running save: no success message was shown, and the window
    // closed without waiting.
    EXPECT_EQ(menu->saveProgresstext->text, Text(&TranslateData::saveCloud));
    g.reset();
  }
}

// An empty slot opens without error, so the load button is on after sign-in. Only the read finds
// that there is nothing in it, and the button then goes off.
TEST_F(CloudMenu, LoadingAnEmptySlotSaysSoAndTurnsTheLoadButtonOff) {
  Begin();
  ShowMenu();
  ASSERT_TRUE(menu->loadBttn->interactable);
  menu->loadBttn->Press();
  ASSERT_TRUE(menu->laodCloudBttn->Press());
  EXPECT_EQ(svc.reads, 1);
  EXPECT_EQ(menu->loadProgresstext->text, Text(&TranslateData::failLoad));
  EXPECT_FALSE(menu->loadBttn->interactable);
  EXPECT_FALSE(LoadControlsFree());
  // The failure message stays longer than the success one: still there at 2.4 s, gone at 2.6 s.
  Wait(2.4);
  EXPECT_TRUE(LoadWindowOpen());
  Wait(0.2);
  EXPECT_FALSE(LoadWindowOpen());
  EXPECT_TRUE(LoadControlsFree());
  EXPECT_FALSE(menu->loadPanel->activeSelf());
  EXPECT_FALSE(menu->loadBttn->interactable);
}

TEST_F(CloudMenu, ASuccessfulLoadReloadsTheGameFromTheCopy) {
  Begin();
  // The slot is filled after the sign-in; loadData is already true because the slot opened,
  // whatever it contained.
  svc.slot = LateGameCopy();
  // A wrong id is planted to show that a successful load sets the leaderboard id again.
  GPServises::leaderbord_ID = "stale";
  ShowMenu();
  menu->loadBttn->Press();
  menu->laodCloudBttn->Press();
  EXPECT_EQ(g->mn().maxAtomsLVL, 1530);
  EXPECT_EQ(g->mn().quant, 12345);
  // The payload's own fields arrive as well as the game record: taps as a number, and the true
  // flag as a key holding its own name.
  EXPECT_EQ(PlayerPrefs::GetInt("taps"), 6);
  EXPECT_EQ(PlayerPrefs::GetString("SciensFirstOpen"), "SciensFirstOpen");
  EXPECT_EQ(GPServises::leaderbord_ID, GamesServiceSettings::leaderboardId);
  EXPECT_EQ(menu->loadProgresstext->text, Text(&TranslateData::loadSucces));
  Wait(1.4);
  EXPECT_TRUE(LoadWindowOpen());
  Wait(0.2);
  EXPECT_FALSE(LoadWindowOpen());
  EXPECT_TRUE(LoadControlsFree());
}

// The rows fail at successive steps. If no bytes arrive, the window closes at once with its text
// unchanged; if bytes arrive but cannot be read as a copy, the failure message is shown for its
// full time.
TEST_F(CloudMenu, AFailingLoadLeavesTheGameAsItIs) {
  const struct {
    const char* what;
    Status open, read;
    Bytes slot;
    bool message;  // the failure is told (the copy was read but is no game)
  } cases[] = {
      {"the slot does not open", Status::AuthenticationError, Status::Success, LateGameCopy(), false},
      {"the read fails", Status::Success, Status::InternalError, LateGameCopy(), false},
      {"the bytes are no copy", Status::Success, Status::Success, Bytes{1, 2, 3}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::UseMemoryStore();
    svc = ScriptedService{};
    Begin();
    g->mn().quant = 77;
    svc.openStatus = c.open;
    svc.readStatus = c.read;
    svc.slot = c.slot;
    ShowMenu();
    menu->loadBttn->Press();
    menu->laodCloudBttn->Press();
    // Both 77 and a level other than 1530 are needed: the late copy would have brought 12345
    // quants and level 1530.
    EXPECT_EQ(g->mn().quant, 77);
    EXPECT_NE(g->mn().maxAtomsLVL, 1530);
    if (c.message) {
      EXPECT_EQ(menu->loadProgresstext->text, Text(&TranslateData::failLoad));
      EXPECT_TRUE(LoadWindowOpen());
      Wait(2.6);
    } else {
      EXPECT_EQ(menu->loadProgresstext->text, Text(&TranslateData::loadCloud));
    }
    EXPECT_FALSE(LoadWindowOpen());
    EXPECT_TRUE(LoadControlsFree());
    g.reset();
  }
}

// The slot does not open at sign-in, so load starts off. A successful commit turns the button on
// directly, but showing the menu again sets it from the sign-in's result and it is off once more.
TEST_F(CloudMenu, TheFirstCommitOfARunTurnsLoadOnUntilTheMenuIsShownAgain) {
  svc.openStatus = Status::InternalError;  // at sign-in
  Begin();
  ASSERT_FALSE(GPServises::loadData);
  svc.openStatus = Status::Success;
  ShowMenu();
  EXPECT_FALSE(menu->loadBttn->interactable);
  menu->saveBttn->Press();
  menu->saveCloudBttn->Press();
  ASSERT_EQ(svc.commits.size(), 1u);
  EXPECT_TRUE(menu->loadBttn->interactable);
  HideMenu();
  EXPECT_FALSE(menu->savePanel->activeSelf());
  ShowMenu();
  EXPECT_FALSE(menu->loadBttn->interactable);
}

// The bridge signed in at the start, but the service no longer reports a session. Save and load
// must notice that when pressed and end at once, with windows closed and controls free.
TEST_F(CloudMenu, ASignOutAfterSignInEndsSaveAndLoadAtOnce) {
  Begin();
  svc.signedIn = false;
  ShowMenu();
  menu->saveBttn->Press();
  menu->saveCloudBttn->Press();
  EXPECT_EQ(menu->saveProgresstext->text, "No Authorization");
  EXPECT_FALSE(SaveWindowOpen());
  EXPECT_TRUE(SaveControlsFree());
  menu->loadBttn->Press();
  menu->laodCloudBttn->Press();
  EXPECT_FALSE(LoadWindowOpen());
  EXPECT_TRUE(LoadControlsFree());
  EXPECT_EQ(svc.opens, 1);  // only the one at sign-in
  EXPECT_TRUE(svc.commits.empty());
}

TEST_F(CloudMenu, TheAutomaticSaveRunsTheMenuStepsUnseen) {
  Begin();
  g->mn().maxAtomsLVL = 26;
  g->scene->SendApplicationPause(true);
  ASSERT_EQ(svc.commits.size(), 1u);
  EXPECT_EQ(menu->saveProgresstext->text, Text(&TranslateData::saveReadyCloud));
  // The menu was never opened, so the same steps and texts run on objects that the player does not
  // see.
  EXPECT_FALSE(menu->gameObject()->activeInHierarchy());
  g->scene->SendApplicationPause(false);
  Wait(1.6);
  // activeSelf reads the window's own flag, whatever its parents show. If it stayed set, the
  // window would be open when the menu is next shown.
  EXPECT_FALSE(menu->saveProgressWindow->activeSelf());
}

// ---- the leaderboard -----------------------------------------------------------------------------

TEST_F(CloudMenu, ScoresGoToTheOneLeaderboardAndTheServiceAnswerIsOnlyLogged) {
  Begin();
  for (bool taken : {true, false}) {
    SCOPED_TRACE(taken);
    svc.scoreTaken = taken;
    LogCapture log;
    // The score does not fit into 32 bits, so a narrowing anywhere on the way to the service would
    // change it.
    GPServises::ReportScore(123456789012LL);
    EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "Очки отправлены успешно!"), taken ? 1 : 0);
    EXPECT_EQ(log.Errors("Не удалось отправить очки."), taken ? 0 : 1);
  }
  ASSERT_EQ(svc.scores.size(), 2u);
  EXPECT_EQ(svc.scores[0], (std::pair<std::int64_t, std::string>{123456789012LL, GamesServiceSettings::leaderboardId}));
  GPServises::ShowLeaderboardsUI();
  EXPECT_EQ(svc.shown, std::vector<std::string>{GamesServiceSettings::leaderboardId});
}

// Two loads run one after the other: the top scores, then the scores centred on the player. The
// second is asked for only if the first is valid, so a failure there leaves one load in the list
// instead of two.
TEST_F(CloudMenu, TheRankQueryFillsTheCellOnlyWhenBothLoadsSucceed) {
  Begin();
  auto* cell = g->scene->CreateObject("Cell")->AddComponent<LeaderBoardCell>();
  auto label = [&](const char* name) { return g->scene->CreateObject(name)->AddComponent<Engine::Text>(); };
  cell->rank_Value_TextVal = label("Rank");
  cell->bilet_Value_TextVal = label("Tickets");
  cell->yuorBestResult_Value_TextVal = label("Best");
  cell->playerName_Text = label("Name");
  // The tickets shown in the cell come from this static value; rank 3 and best result 900 come
  // from the score below.
  LeaderBoardData::Bilets = 4;
  const Service::LeaderboardScore mine{"g-4711", 900, 3};
  const struct {
    const char* what;
    bool topValid, centredValid, centredHasScore;
    const char* logged;
  } cases[] = {
      {"both load", true, true, true, nullptr},
      {"the top scores fail", false, true, true, "Failed to load scores."},
      {"the player's score fails", true, false, true, "Failed to load player scores"},
      {"the player has no score", true, true, false, "Failed to load player scores"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case fills the cell, so the name is emptied before each one; if it is still empty
    // afterwards, the cell was not touched.
    cell->playerName_Text->text = "";
    svc.loads.clear();
    svc.top = {c.topValid, {mine}, std::nullopt};
    // A valid answer without any score is treated like a failed load, as the last row expects.
    svc.centred = {c.centredValid, {}, std::nullopt};
    if (c.centredHasScore) svc.centred.scores = {mine};
    LogCapture log;
    GPServises::GetPlayersRank_Real(GamesServiceSettings::leaderboardId, cell);
    EXPECT_EQ(svc.loads.size(), c.topValid ? 2u : 1u);
    if (c.logged) {
      EXPECT_EQ(log.Errors(c.logged), 1);
      EXPECT_EQ(cell->playerName_Text->text, "");
    } else {
      EXPECT_EQ(GPServises::playerRank, 3);
      EXPECT_EQ(cell->playerName_Text->text, "Ada");
      EXPECT_EQ(cell->rank_Value_TextVal->text, "3");
      EXPECT_EQ(cell->bilet_Value_TextVal->text, "4");
      EXPECT_EQ(cell->yuorBestResult_Value_TextVal->text, "900");
    }
  }
  // A rank of -1 means there is none and is shown as dashes.
  cell->AppointText("x", -1, 0, 0);
  EXPECT_EQ(cell->rank_Value_TextVal->text, "---");
}

// A directory of its own for one test, removed with everything in it when the object goes out of
// scope.
struct TempDir {
  std::string path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nucleon-board-XXXXXX").string();
    // mkdtemp replaces the X letters in the given buffer and creates the directory, so it needs a
    // writable string.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code does not throw for file system errors, which matters in a
    // destructor.
    std::filesystem::remove_all(path, ec);
  }
};

// The window's own route: the menu saves into the local slot file and loads the game back from it.
TEST(LocalCloudSlot, TheMenuSavesToTheFileAndLoadsTheGameBack) {
  PlayerPrefs::UseMemoryStore();
  TempDir dir;
  // Declared before the scene, which keeps a plain pointer to it, and after the directory, so the
  // two are destroyed in the opposite order.
  Engine::LocalGamesService local(dir.path + "/cloud");
  GameScene g(kStart, [&](MainScene& m) { m.hub->saveControler->gPServises->gamesService = &local; });
  MenuPanel* menu = g.hub().menuPanel;
  ASSERT_TRUE(GPServises::auth_GooglePlayServises);
  g.hub().openClosePanels->OpenMenuPanel();
  ASSERT_TRUE(menu->gameObject()->activeInHierarchy());
  g.mn().quant = 2024;
  g.mn().maxAtomsLVL = 140;
  PlayerPrefs::SetString("reactorFirstOpen", "reactorFirstOpen");
  ASSERT_TRUE(menu->saveBttn->Press());
  ASSERT_TRUE(menu->saveCloudBttn->Press());
  ASSERT_TRUE(std::filesystem::exists(local.SlotPath("MainDatas")));
  // Forty frames of 0.05 s make 2 s, longer than the success message stays, so the save window has
  // closed and freed the controls before the load.
  for (int i = 0; i < 40; ++i) g.Step(0.05);

  // The running game is changed and the flag removed, so the values checked below can come only
  // from the file.
  g.mn().quant = 1;
  g.mn().maxAtomsLVL = 2;
  PlayerPrefs::DeleteKey("reactorFirstOpen");
  ASSERT_TRUE(menu->loadBttn->Press());
  ASSERT_TRUE(menu->laodCloudBttn->Press());
  EXPECT_EQ(g.mn().quant, 2024);
  EXPECT_EQ(g.mn().maxAtomsLVL, 140);
  EXPECT_TRUE(PlayerPrefs::HasKey("reactorFirstOpen"));
}

TEST(LocalLeaderboard, KeepsTheBestScoreInAFileAndShowsNoScreen) {
  TempDir dir;
  Engine::LocalGamesService local(dir.path + "/cloud");
  std::vector<bool> answers;
  auto report = [&](std::int64_t score, const std::string& id) {
    // The answer is collected for each call, so the vector below lines up with the five reports in
    // order.
    local.ReportScore(score, id, [&](bool ok) { answers.push_back(ok); });
  };
  report(50, "Board_1");  // not signed in
  local.SignInSilently({});
  report(50, "Board_1");
  report(20, "Board_1");
  report(9000000000LL, "Board_2");
  report(70, "../Board");
  // In order: refused before sign-in, 50 taken, 20 also answered with true though it does not
  // replace 50, the large score taken, and the id with a path in it refused.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true, false}));
  // An id that would lead out of the directory has no file at all; an empty path stands for that.
  EXPECT_EQ(local.ScorePath("../Board"), "");

  auto load = [&](const std::string& id) {
    Service::LeaderboardScoreData data;
    local.LoadScores(id, Service::LeaderboardStart::PlayerCentered, 1, Service::LeaderboardCollection::Public,
                     Service::LeaderboardTimeSpan::AllTime, [&](Service::LeaderboardScoreData d) { data = d; });
    return data;
  };
  const auto one = load("Board_1");
  ASSERT_TRUE(one.valid && one.playerScore);
  EXPECT_EQ(one.playerScore->value, 50);
  EXPECT_EQ(one.playerScore->rank, 1);
  EXPECT_EQ(load("Board_2").playerScore->value, 9000000000LL);
  const auto none = load("Board_3");
  // A board without a file is a valid answer with no scores. After signing out, further down, the
  // answer is not valid at all; callers have to tell these two apart.
  EXPECT_TRUE(none.valid);
  EXPECT_TRUE(none.scores.empty());

  // A damaged file counts as no score and is replaced by the next one.
  { std::ofstream(local.ScorePath("Board_1"), std::ios::trunc) << "12x"; }
  // Text that is not wholly a number is not read as 12; the player simply has no score.
  EXPECT_FALSE(load("Board_1").playerScore);
  // 5 is lower than the earlier 50 but is kept, because a damaged file leaves no best score to
  // beat.
  report(5, "Board_1");
  EXPECT_EQ(load("Board_1").playerScore->value, 5);

  local.SignOut();
  EXPECT_FALSE(load("Board_2").valid);
  LogCapture log;
  // The local service has nothing to display, so the call only writes one log message.
  local.ShowLeaderboardUI("Board_2");
  EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "no screen"), 1);
}

}  // namespace
