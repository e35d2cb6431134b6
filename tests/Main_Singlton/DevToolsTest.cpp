// The developer tools: the resource grants go through the hub's writers (their events follow),
// the achievement filler sets every counter, and the local save-and-load cycle of the cloud
// payload restores a game or, without a payload, changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Card_Generator/CardProgress.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/PlusResuorse.h"
#include "Main_Singlton/SaveLaodTest.h"
#include "SaveTestSupport.h"

namespace {

using Engine::PlayerPrefs;
using SaveTest::GameScene;
using SaveTest::LogCapture;

// A fixed moment for the scene's clock, given in place of the current time.
const Engine::DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

// Gives each test a fresh game with both developer tools on one object. The scene owns that object
// and its components, so the raw pointers stay usable only while g lives.
class DevTools : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is replaced before the scene is built, so whatever the scene reads or writes while
    // it starts already goes to memory.
    PlayerPrefs::UseMemoryStore();
    g = std::make_unique<GameScene>(kStart);
    tools = g->scene->CreateObject("DevTools");
    plus = tools->AddComponent<PlusResuorse>();
    cycle = tools->AddComponent<SaveLaodTest>();
  }

  std::unique_ptr<GameScene> g;
  Engine::GameObject* tools = nullptr;
  PlusResuorse* plus = nullptr;
  SaveLaodTest* cycle = nullptr;
};

// The four cases run in one game and their grants add up, so each is measured as a difference from
// the balances read just before it. The zeros in a row count too: they show that a grant leaves
// the other three balances alone.
TEST_F(DevTools, EachGrantAddsItsAmount) {
  MnPr& mn = g->mn();
  const struct {
    const char* what;
    void (PlusResuorse::*grant)();
    float antimatter, neutrinos, knowledge;
    int quants;
  } cases[] = {
      {"antimatter", &PlusResuorse::Inc_Antimater, 3000000.0f, 0, 0, 0},
      {"quants", &PlusResuorse::Inc_Quants, 0, 0, 0, 5000},
      {"neutrinos", &PlusResuorse::Inc_Neitrnos, 0, 1e8f, 0, 0},
      {"knowledge", &PlusResuorse::Inc_Knowlege, 0, 0, 1e8f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const float a = mn.antimatterScore, n = mn.prestigeScore, k = mn.knowledge;
    const int q = mn.quant;
    std::invoke(c.grant, plus);
    // EXPECT_FLOAT_EQ accepts a few units in the last place, which covers the rounding of adding a
    // large float and subtracting the old value again.
    EXPECT_FLOAT_EQ(mn.antimatterScore - a, c.antimatter);
    EXPECT_FLOAT_EQ(mn.prestigeScore - n, c.neutrinos);
    EXPECT_FLOAT_EQ(mn.knowledge - k, c.knowledge);
    EXPECT_EQ(mn.quant - q, c.quants);
  }
}

// One Inc_All must raise each of the five events exactly once; a writer called twice, or a field
// set directly without its writer, would show in the counters.
TEST_F(DevTools, GrantingEverythingRaisesEveryWritersEvent) {
  int antimatter = 0, quants = 0, neutrinos = 0, knowledge = 0, techno = 0;
  EventMaster::antimeterChange_Event.Add(this, "t", [&] { ++antimatter; });
  EventMaster::quantsRestChange_Event.Add(this, "t", [&] { ++quants; });
  EventMaster::prestigeChange_Event.Add(this, "t", [&] { ++neutrinos; });
  EventMaster::knowChange_Event.Add(this, "t", [&] { ++knowledge; });
  EventMaster::tecnoCardAchive_Event.Add(this, "t", [&] { ++techno; });
  MnPr& mn = g->mn();
  const int points = g->hub().computerLinePr->MainTechoPoints;
  const int q = mn.quant;
  plus->Inc_All();
  EXPECT_EQ(antimatter, 1);
  EXPECT_EQ(quants, 1);
  EXPECT_EQ(neutrinos, 1);
  EXPECT_EQ(knowledge, 1);
  EXPECT_EQ(techno, 1);
  // Checked as a total, not a difference: neighbouring floats near 1e29 lie about 1e22 apart, so a
  // small starting balance vanishes in the sum.
  EXPECT_FLOAT_EQ(mn.prestigeScore, 1e29f);
  EXPECT_FLOAT_EQ(mn.knowledge, 1e9f);
  EXPECT_EQ(mn.quant - q, 100000);
  EXPECT_EQ(g->hub().computerLinePr->MainTechoPoints - points, 300);
  // The events are static and outlive the test, while the lambdas hold references to its local
  // counters. Each must be taken off by the same owner and key it was added with before the
  // function returns.
  EventMaster::antimeterChange_Event.Remove(this, "t");
  EventMaster::quantsRestChange_Event.Remove(this, "t");
  EventMaster::prestigeChange_Event.Remove(this, "t");
  EventMaster::knowChange_Event.Remove(this, "t");
  EventMaster::tecnoCardAchive_Event.Remove(this, "t");
}

TEST_F(DevTools, TheAchievementFillerSetsEveryCounter) {
  MnPr& mn = g->mn();
  CardProgress& cards = *g->hub().cardProgress;
  const int q = mn.quant;
  // Only the quants are compared with their earlier value, as an increase of 11566365; the other
  // counters are compared with fixed totals.
  Loader::loader->CheckAchive();
  EXPECT_FLOAT_EQ(mn.antimatterScore_Achive, 1e12f);
  EXPECT_FLOAT_EQ(mn.prestigeScore_Achive, 1e21f);
  EXPECT_EQ(mn.quant - q, 11566365);
  EXPECT_EQ(mn.tapsAll_Achive, 15000000);
  EXPECT_EQ(mn.allAtomsCreated_Achive, 15000000);
  EXPECT_EQ(mn.timeInGame_Achive, 15000000);
  EXPECT_FLOAT_EQ(mn.knowledgeAchive, 1e20f);
  EXPECT_EQ(mn.caugthPParticlesAll, 60000);
  EXPECT_EQ(mn.resetGameAll, 60000);
  EXPECT_EQ(g->hub().computerLinePr->MainTechoPoints_Achive, 60000);
  EXPECT_FLOAT_EQ(cards.generatrProgress, 1000000.0f);
  EXPECT_GT(cards.GeneratorLvl(), 0);  // the progress was applied to the generator's level
  EXPECT_EQ(cards.totalCreatedCards, 1000000);
}

// The stored text carries over from case to case, so the case without a key has to run first, on
// the fresh store.
TEST_F(DevTools, LoadingWithoutASavedPayloadLogsAndChangesNothing) {
  const struct {
    const char* what;
    const char* stored;  // nullptr: no key
  } cases[] = {
      {"no key", nullptr},
      {"not JSON", "{\"SVM\":"},
      {"not a payload", "[1,2]"},
      {"a payload without a game", "{\"SVM\":\"\",\"taps\":4}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored) PlayerPrefs::SetString("SaveCloud", c.stored);
    g->Ticks(30);
    // Read after the ticks and right before the load, so a later difference in SVM can come only
    // from LoadDatas.
    const std::string before = PlayerPrefs::GetString("SVM");
    g->mn().quant = 31;
    LogCapture log;
    cycle->LoadDatas();
    EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "Загрузка прервана, нет нужного класса"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SVM"), before);
    EXPECT_EQ(g->mn().quant, 31);
    // The last payload holds taps 4 but an empty SVM. The missing key shows that such a payload is
    // refused whole, not applied in part; the missing gamerewiev key shows that no reload ran.
    EXPECT_FALSE(PlayerPrefs::HasKey("taps"));
    EXPECT_FALSE(PlayerPrefs::HasKey("gamerewiev"));
  }
}

TEST_F(DevTools, ASavedPayloadLoadsTheGameBack) {
  g->mn().quant = 4444;
  g->mn().maxAtomsLVL = 77;
  PlayerPrefs::SetInt("taps", 8);
  // In the store this flag is a key whose value is its own name; in the payload it is a bool. The
  // test follows it both ways: string to true on saving, true back to the string on loading.
  PlayerPrefs::SetString("ComputerFirstOpen", "ComputerFirstOpen");
  cycle->SaveDatas();
  SaveCloudGoogle stored;
  auto j = Engine::Json::Parse(PlayerPrefs::GetString("SaveCloud"));
  ASSERT_TRUE(j);
  // ReadRecord answers with an empty result when the record was read without a complaint.
  ASSERT_TRUE(Engine::Json::ReadRecord(*j, stored).empty());
  EXPECT_EQ(stored.SVM, PlayerPrefs::GetString("SVM"));
  EXPECT_EQ(stored.taps, 8);
  EXPECT_TRUE(stored.ComputerFirstOpen);

  // Everything saved is overwritten or deleted first; otherwise a load that did nothing would pass
  // as well.
  g->mn().quant = 1;
  g->mn().maxAtomsLVL = 3;
  PlayerPrefs::SetInt("taps", 0);
  PlayerPrefs::DeleteKey("ComputerFirstOpen");
  cycle->LoadDatas();
  EXPECT_EQ(g->mn().quant, 4444);
  EXPECT_EQ(g->mn().maxAtomsLVL, 77);
  EXPECT_EQ(PlayerPrefs::GetInt("taps"), 8);
  EXPECT_EQ(PlayerPrefs::GetString("ComputerFirstOpen"), "ComputerFirstOpen");
  EXPECT_TRUE(PlayerPrefs::HasKey("gamerewiev"));  // the reload ran
  EXPECT_EQ(g->save().saveCloud.taps, 8);
}

}  // namespace
