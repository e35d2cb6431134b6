// The team event's player side and its administration on one shared document store: following
// the running event, the list by counters, points added by several players at once, the pause
// between re-reads while an event pays out, the weeks moved by the administration, the local test
// counter and the event identification.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Cloud/SqliteDocumentStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "OnlineControl/TeamEvent/ChooseEventVariant.h"
#include "OnlineControl/TeamEvent/DataBaseTest.h"
#include "OnlineControl/TeamEvent/GameEventManager.h"
#include "OnlineControl/TeamEvent/RetingCell.h"
#include "OnlineControl/Test/IdentifyEvents.h"
#include "ServerControler.h"

namespace {

using Engine::Cloud::DocumentReference;
using Engine::Cloud::Fields;
using Engine::Cloud::IDocumentStore;

// Counts the reads that pass through to the real store.
class CountingStore final : public IDocumentStore {
 public:
  // Takes ownership of the wrapped store; the calls go on to it with their callbacks unchanged, so
  // tests still see the real store's behaviour.
  explicit CountingStore(std::unique_ptr<IDocumentStore> inner) : inner_(std::move(inner)) {}
  int gets = 0;
  void Get(const DocumentReference& r, std::function<void(const Engine::Cloud::ReadResult&)> d) override {
    // Counted when the read is asked for, not when it completes. Listen adds nothing here, so gets
    // measures explicit reads alone.
    ++gets;
    inner_->Get(r, std::move(d));
  }
  void Set(const DocumentReference& r, Fields f, std::function<void(const Engine::Cloud::WriteResult&)> d) override {
    inner_->Set(r, std::move(f), std::move(d));
  }
  void Update(const DocumentReference& r, Fields f, std::function<void(const Engine::Cloud::WriteResult&)> d) override {
    inner_->Update(r, std::move(f), std::move(d));
  }
  void Increment(const DocumentReference& r, const std::string& field, Fields delta,
                 std::function<void(const Engine::Cloud::IncrementResult&)> d) override {
    inner_->Increment(r, field, std::move(delta), std::move(d));
  }
  Engine::Cloud::ListenerRegistration Listen(const DocumentReference& r,
                                             std::function<void(const Engine::Cloud::DocumentSnapshot&)> f) override {
    return inner_->Listen(r, std::move(f));
  }
  void Poll() override { inner_->Poll(); }
  void PollCompletions() override { inner_->PollCompletions(); }

 private:
  std::unique_ptr<IDocumentStore> inner_;
};

// A scene with its own document store on a manual clock.
struct Bench {
  // The initialisers run in declaration order and build on one another: clock, then scene, root
  // and service. Moving one above the member it uses would read an uninitialised pointer.
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>(clock);
  Engine::GameObject* root = scene->CreateObject("Root");
  Engine::Cloud::DocumentService* service = root->AddComponent<Engine::Cloud::DocumentService>();
  // Not owned: it points into the store that service->store holds, and is valid as long as that
  // one is.
  CountingStore* store = nullptr;

  explicit Bench(const std::string& path = ":memory:") {
    auto counting = std::make_unique<CountingStore>(std::make_unique<Engine::Cloud::SqliteDocumentStore>(path));
    // The raw pointer has to be taken before the move on the next line empties counting.
    store = counting.get();
    service->store = std::move(counting);
    scene->Begin();
  }
  ~Bench() {
    // The scene goes first, so its components are destroyed while the statics they may use are
    // still set. The resets then keep one Bench's statics out of the next test or case.
    scene.reset();
    Engine::Time::Reset();
    Engine::Cloud::DocumentService::ResetStatics();
    GameEventManager::ResetStatics();
    ServerControler::ResetStatics();
    IdentifyEvents::ResetStatics();
  }
  void Step(double s = 0.1) {
    // The clock moves before the frame, so the frame already sees the new time.
    clock->Advance(s);
    scene->Frame();
  }
  void Settle() {
    // Six steps make 0.6 s of manual time. Tests that measure pauses have to count this, since
    // Write and Read settle too.
    for (int i = 0; i < 6; ++i) Step();
  }
  void Write(const DocumentReference& ref, const Fields& f) {
    store->Set(ref, f, {});
    Settle();
  }
  Fields Read(const DocumentReference& ref) {
    // The callback fills this local by reference, so Settle has to come before the return. A
    // document that does not exist gives empty Fields, the same as one without fields. The call
    // goes through the counting store and adds one to gets.
    Fields out;
    store->Get(ref, [&](const Engine::Cloud::ReadResult& r) { out = r.snapshot.exists ? r.snapshot.fields : Fields(); });
    Settle();
    return out;
  }
  // Appends five rows to the caller's vector and hands the whole vector to the manager, so it
  // should arrive empty. The cells are assigned before the next frame runs.
  GameEventManager* Player(std::vector<RetingCell*>* rows) {
    Engine::GameObject* o = scene->CreateObject("Team", root);
    for (int i = 0; i < 5; ++i) {
      Engine::GameObject* r = scene->CreateObject("Row", o);
      auto* cell = r->AddComponent<RetingCell>();
      cell->spritesAll = {"flag_china", "flag_germany", "flag_korea", "flag_russia", "flag_usa"};
      cell->mainImage = r->AddComponent<Engine::Image>();
      cell->text = r->AddComponent<Engine::Text>();
      rows->push_back(cell);
    }
    auto* m = o->AddComponent<GameEventManager>();
    m->allCells = *rows;
    return m;
  }
};

// Document and field names are matched as text, so the spellings EventStuct, NumberWeel and Chine
// have to stay exactly as they are here.
const DocumentReference kManager{"Manager", "EventStuct"};
const DocumentReference kCountries{"Event_Man", "Countries"};
const DocumentReference kScientist{"Event_Man", "Scientist"};

// The order of the fields matters: Korea stands after Germany, which decides their place in the
// list when both hold 40. Comparisons of dump() depend on it as well.
Fields CountriesDoc(const char* status, int russia, int chine, int germany, int korea, int usa) {
  return Fields{{"Status", status}, {"Russia", russia}, {"Chine", chine}, {"Germany", germany},
                {"Korea", korea},   {"USA", usa}};
}

// One string per row, sprite and text joined by a space, such as "flag_china 100", so a wrong flag
// and a wrong number both show up in one comparison.
std::vector<std::string> Shown(const std::vector<RetingCell*>& rows) {
  std::vector<std::string> out;
  for (RetingCell* r : rows) out.push_back(r->mainImage->sprite + " " + r->text->text);
  return out;
}

class TeamEvent : public ::testing::Test {
 protected:
  // A new memory store for each test, so names and points saved by one test cannot reach another.
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
};

TEST_F(TeamEvent, ThePlayerFollowsTheServersEventAndListsTheTeamsFromTheHighest) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: nothing stored yet
    const char* server;
    const char* followed;
  };
  const std::vector<Case> cases{
      {"first start", nullptr, "Countries", "Countries"},
      {"same as stored", "Countries", "Countries", "Countries"},
      {"the event moved on", "Scientist", "Countries", "Countries"},
  };
  for (const Case& c : cases) {
    // Needed per case, not just per test: the first case leaves "Countries" stored, and a later
    // case must start from its own value.
    Engine::PlayerPrefs::UseMemoryStore();
    if (c.stored) Engine::PlayerPrefs::SetString("CurrentEventName", c.stored);
    Bench b;
    b.Write(kManager, Fields{{"CurrentEvent", c.server}, {"NumberWeel", 0}});
    // Germany and Korea tie: the one listed later comes first.
    b.Write(kCountries, CountriesDoc("isWork", 5, 100, 40, 40, 7));
    // Different content from Countries, so a player that kept following a stored "Scientist" would
    // not show the five expected rows.
    b.Write(kScientist, Fields{{"Status", "gift"}, {"Physicists", 1}});
    std::vector<RetingCell*> rows;
    GameEventManager* m = b.Player(&rows);
    b.Settle();
    EXPECT_EQ(m->currentEventName_player, c.followed) << c.name;
    EXPECT_EQ(Engine::PlayerPrefs::GetString("CurrentEventName"), c.followed) << c.name;
    // The counters 5, 100, 40, 40, 7 come out as 100, 40, 40, 7, 5, each with the flag of its own
    // team.
    EXPECT_EQ(Shown(rows), (std::vector<std::string>{"flag_china 100", "flag_korea 40", "flag_germany 40",
                                                     "flag_usa 7", "flag_russia 5"}))
        << c.name;
  }
}

TEST_F(TeamEvent, PointsGoToTheChosenTeamAndPlayersAddingAtOnceKeepEveryPoint) {
  // mkdtemp writes the generated name over the X characters, so this has to be a writable array
  // and not a pointer to a literal.
  char folder[] = "/tmp/nucleon-team-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string file = std::string(folder) + "/docs.sqlite3";
  {
    // Lives in its own block, so its store on the file is closed before the players open theirs.
    Bench setup(file);
    setup.Write(kManager, Fields{{"CurrentEvent", "Countries"}, {"NumberWeel", 0}});
    setup.Write(kCountries, CountriesDoc("isWork", 0, 100, 0, 0, 0));
  }
  // Two players on two devices share the file.
  Bench a(file);
  std::vector<RetingCell*> rowsA;
  GameEventManager* pa = a.Player(&rowsA);
  a.Settle();
  // No team chosen: Chine, 17 points.
  pa->LoadScore();
  a.Settle();
  // The stored 100 plus 17 points.
  EXPECT_EQ(a.Read(kCountries)["Chine"], 117);
  EXPECT_EQ(rowsA[0]->text->text, "117");

  Bench b(file);
  std::vector<RetingCell*> rowsB;
  GameEventManager* pb = b.Player(&rowsB);
  b.Settle();
  // Both read 117 before either adds: the old read-then-write would leave 134.
  pa->LoadAndIncScore(10);
  pb->LoadAndIncScore(20);
  // One frame for each player in turn, with no settling between, keeps both additions under way at
  // the same time.
  a.Step();
  b.Step();
  a.Settle();
  b.Settle();
  // 117 + 10 + 20: both additions count, whichever lands first.
  EXPECT_EQ(a.Read(kCountries)["Chine"], 147);

  // A team the event has no counter for gets nothing, and nothing is written.
  ChooseEventVariant chooser;
  // The choice is kept in a static, so a chooser outside either scene sets the team that pa adds
  // to below.
  chooser.USAChoose();
  EXPECT_EQ(GameEventManager::playerChoose, "USA");
  // Set replaces the document as a whole, which leaves Status and Chine and no USA counter.
  a.Write(kCountries, Fields{{"Status", "isWork"}, {"Chine", 147}});
  pa->LoadScore();
  a.Settle();
  EXPECT_EQ(a.Read(kCountries).dump(), R"({"Status":"isWork","Chine":147})");
}

// The "gift" status closes the event for points and hides the list; the manager then re-reads
// until it is told of another event.
TEST_F(TeamEvent, WhileTheEventPaysOutNothingIsAddedAndTheDocumentsAreReadAgainOnlyAfterAPause) {
  Bench b;
  b.Write(kManager, Fields{{"CurrentEvent", "Countries"}, {"NumberWeel", 0}});
  b.Write(kCountries, CountriesDoc("gift", 0, 100, 0, 0, 0));
  std::vector<RetingCell*> rows;
  GameEventManager* m = b.Player(&rows);
  b.Settle();
  m->LoadScore();
  b.Settle();
  EXPECT_EQ(b.Read(kCountries)["Chine"], 100);
  EXPECT_EQ(rows[0]->text->text, "") << "no list while it pays out";

  // Over 20 s of frames the two documents are read once per pause, not once per frame.
  const int before = b.store->gets;
  for (int i = 0; i < 200; ++i) b.Step(0.1);
  const int reads = b.store->gets - before;
  // A round reads two documents, so 20 s may hold three to five rounds, with one more round of
  // slack in the upper bound. Reading in each of the 200 frames would give 400.
  EXPECT_GE(reads, 2 * 3);
  EXPECT_LE(reads, 2 * 5 + 2);

  // Once the manager names the next event, the player follows it and its list is drawn.
  b.Write(kScientist, Fields{{"Status", "isWork"}, {"Physicists", 3}, {"Chemists", 9}});
  // Named after its document is in place, so a player that follows at once finds the counters.
  b.Write(kManager, Fields{{"CurrentEvent", "Scientist"}, {"NumberWeel", 1}});
  // Six more seconds, long enough for the next re-read to fall within them.
  for (int i = 0; i < 60; ++i) b.Step(0.1);
  EXPECT_EQ(m->currentEventName_player, "Scientist");
  // Chemists with 9 come before Physicists with 3, although the document lists them the other way
  // round.
  EXPECT_EQ(rows[0]->text->text, "9");
  EXPECT_EQ(rows[1]->text->text, "3");
}

TEST_F(TeamEvent, TheAdministrationMovesTheWeeks) {
  Bench b;
  b.Write(kManager, Fields{{"CurrentEvent", "Countries"}, {"NumberWeel", 0}});
  b.Write(kCountries, CountriesDoc("gift", 0, 0, 0, 0, 0));
  b.Write(kScientist, Fields{{"Status", "isWork"}});
  auto* admin = b.scene->CreateObject("Admin", b.root)->AddComponent<ServerControler>();
  b.Settle();
  // The administration must have loaded its base data before the commands below, so the test stops
  // here if it has not.
  ASSERT_TRUE(ServerControler::BaseDataLoad);
  // Manager document and both statuses in one string, so a change to the wrong document shows as
  // well. Its three reads settle in turn and move the clock 1.8 s.
  auto state = [&] {
    return b.Read(kManager).dump() + " " + b.Read(kCountries)["Status"].get<std::string>() + " " +
           b.Read(kScientist)["Status"].get<std::string>();
  };

  // The documents start with the statuses the other way round, so the expected state proves that
  // the reset writes them.
  admin->ResetDatas();
  b.Settle();
  EXPECT_EQ(state(), R"({"CurrentEvent":"Countries","NumberWeel":0} isWork gift)");
  admin->FullChange();
  b.Settle();
  EXPECT_EQ(state(), R"({"CurrentEvent":"Scientist","NumberWeel":1} gift isWork)");
  // Past the last event: the manager stays, the statuses are written again, the week ends at 1.
  b.Write(kCountries, CountriesDoc("isWork", 0, 0, 0, 0, 0));
  admin->FullChange();
  b.Settle();
  EXPECT_EQ(state(), R"({"CurrentEvent":"Scientist","NumberWeel":1} gift isWork)");
  EXPECT_EQ(admin->numberOfWeek, 1);

  admin->ResetDatas();
  b.Settle();
  // Swaps the statuses and leaves the manager at week 0; ChangeEvent below does the opposite half,
  // and FullChange does both. The Settle before each command lets the reset's writes land first.
  admin->ChangeStatusEvent();
  b.Settle();
  EXPECT_EQ(state(), R"({"CurrentEvent":"Countries","NumberWeel":0} gift isWork)");
  admin->ResetDatas();
  b.Settle();
  admin->ChangeEvent();
  b.Settle();
  EXPECT_EQ(state(), R"({"CurrentEvent":"Scientist","NumberWeel":1} isWork gift)");

  // The switch time itself switches nothing; a second later does.
  admin->ResetDatas();
  b.Settle();
  Engine::DateTime now = admin->timeArray[0];
  // Captured by reference, so changing now later moves the time that admin sees.
  admin->utcSource = [&now] { return now; };
  admin->CheckSeverStatus();
  b.Settle();
  EXPECT_EQ(admin->numberOfWeek, 0);
  now = now.AddSeconds(1);
  admin->CheckSeverStatus();
  b.Settle();
  EXPECT_EQ(state(), R"({"CurrentEvent":"Scientist","NumberWeel":1} gift isWork)");
}

// Both Benches use the memory store made in SetUp, which the first one's destruction leaves alone;
// that is what stands for the restart.
TEST_F(TeamEvent, TheLocalCounterKeepsItsPointsAcrossRestarts) {
  {
    Bench b;
    auto* t = b.scene->CreateObject("Test", b.root)->AddComponent<DataBaseTest>();
    t->ByPoints(5);
    t->ByPoints(5);
    EXPECT_EQ(t->points, 10);
    // 7 names no country and leaves the choice empty, while 4 selects "S.Korea".
    t->ChoiseCountry(7);
    EXPECT_EQ(t->player_choice, "");
    t->ChoiseCountry(4);
    EXPECT_EQ(t->player_choice, "S.Korea");
  }
  Bench again;
  Engine::GameObject* o = again.scene->CreateObject("Test", again.root);
  auto* t = o->AddComponent<DataBaseTest>();
  // Checked without a frame in between: the points are already restored when the component has
  // been added.
  EXPECT_EQ(t->points, 10);
  t->ResetValue();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("ServerPoints"), 0);
}

TEST_F(TeamEvent, TheEventIdentificationAdoptsTheDocumentsNumberAndFollowsItsChanges) {
  Bench b;
  const DocumentReference doc{"MainEvent", "Status"};
  b.Write(doc, Fields{{"Number", 7}, {"Prize", "no"}});
  b.scene->CreateObject("Identify", b.root)->AddComponent<IdentifyEvents>();
  for (int i = 0; i < 20; ++i) b.Step(0.1);
  EXPECT_EQ(IdentifyEvents::curentEventNum, 7);
  // The name follows from the number: 7 gives "OnlineSecond", and 8 further down gives
  // "OnlineFirst".
  EXPECT_EQ(IdentifyEvents::currentEventName, "OnlineSecond");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("curentEventNum"), 7);
  // The component stays the same, so the new number and prize have to reach it while it runs.
  b.Write(doc, Fields{{"Number", 8}, {"Prize", "yes"}});
  for (int i = 0; i < 10; ++i) b.Step(0.1);
  EXPECT_EQ(IdentifyEvents::curentEventNum, 8);
  EXPECT_EQ(IdentifyEvents::currentEventName, "OnlineFirst");
  EXPECT_EQ(IdentifyEvents::prizeStatus, "yes");
}

}  // namespace
