// When a copy goes to the cloud slot: the atom-level condition, the 900 s timer of the
// games-service platform, pause and quit, sign-in and the payload format; then the local games
// service that keeps the slot in a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Services/LocalGamesService.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/GamePlatform.h"
#include "SaveTestSupport.h"

namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;
using SaveTest::GameScene;
using SaveTest::LogCapture;
using SaveTest::TestPayloadFormat;

const DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

// Records the commits instead of storing them.
class FakeGamesService final : public Engine::IGamesService {
 public:
  // Sign-in sets this back to true, so a test that needs a signed-out service has to clear it
  // after Start(), not before.
  bool signedIn = true;
  std::vector<std::vector<std::uint8_t>> commits;

  void SignInSilently(std::function<void(bool)> done) override {
    signedIn = true;
    if (done) done(true);
  }
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return "fake"; }
  std::string DisplayName() const override { return "Fake"; }
  void CommitSlot(const std::string& name, const std::vector<std::uint8_t>& bytes,
                  std::function<void(bool)> done) override {
    EXPECT_EQ(name, "MainDatas");
    commits.push_back(bytes);
    // The callback runs before CommitSlot returns, so a test can count commits right after the
    // pause or tick that caused them.
    if (done) done(true);
  }
  void ReadSlot(const std::string&, std::function<void(std::optional<std::vector<std::uint8_t>>)> done) override {
    // An empty optional means no result, which differs from an engaged but empty vector. The
    // callback is called unchecked here, so it must be set.
    done(std::nullopt);
  }
};

struct TempDir {
  std::string path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nucleon-cloud-XXXXXX").string();
    // mkdtemp replaces the six X's in place, which is why the pattern is a mutable string and not
    // a literal.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

class CloudPolicy : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }

  // The copies go through the games-service bridge, which signs in with the service at start.
  std::unique_ptr<GameScene> Start(Enums::GamePlatform platform = Enums::GamePlatform::googlePlay,
                                   Engine::IGamesService* with = nullptr) {
    Engine::IGamesService* chosen = with ? with : &service;
    // Platform and service are set in the scene's setup callback because sign-in happens during
    // start; assigning them to the finished scene would be too late for it. The service is held by
    // raw pointer and must outlive the scene.
    auto g = std::make_unique<GameScene>(kStart, [platform, chosen](MainScene& m) {
      m.hub->gamePlatform->platform = platform;
      m.hub->saveControler->gPServises->gamesService = chosen;
    });
    // Without a format no copy is committed, so each scene gets one here; a test for the missing
    // format removes it again after Start().
    g->save()._formater = std::make_unique<TestPayloadFormat>();
    return g;
  }

  FakeGamesService service;
};

TEST_F(CloudPolicy, PauseAndQuitCopyOnlyAboveAtomLevel25) {
  // The limit is strict: level 25 gives no copy, level 26 gives one for the pause and a second for
  // the quit.
  for (auto [level, copies] : {std::pair{0, 0}, {25, 0}, {26, 1}, {2359, 1}}) {
    SCOPED_TRACE(level);
    service.commits.clear();
    // A fresh store for each level means the "SVM" key found below was written by this pass and
    // not by the one before.
    PlayerPrefs::UseMemoryStore();
    auto g = Start();
    g->mn().maxAtomsLVL = level;
    g->scene->SendApplicationPause(true);
    EXPECT_TRUE(PlayerPrefs::HasKey("SVM"));
    EXPECT_EQ(service.commits.size(), static_cast<size_t>(copies));
    g->scene->SendApplicationPause(false);
    g->scene->SendApplicationQuit();
    EXPECT_EQ(service.commits.size(), static_cast<size_t>(2 * copies));
  }
}

TEST_F(CloudPolicy, TheCommittedCopyCarriesTheSaveJustWritten) {
  auto g = Start();
  g->mn().maxAtomsLVL = 40;
  // Set before the pause, because the payload picks up the stored value while the pause is
  // handled.
  PlayerPrefs::SetInt("scienPoints", 12);
  g->scene->SendApplicationPause(true);
  ASSERT_EQ(service.commits.size(), 1u);
  std::string error;
  const std::optional<SaveCloudGoogle> payload = TestPayloadFormat().Read(service.commits[0], &error);
  ASSERT_TRUE(payload) << error;
  // Both sides are compared after the pause, so a copy built before the local save was written
  // would carry an older "SVM" and fail.
  EXPECT_EQ(payload->SVM, PlayerPrefs::GetString("SVM"));
  EXPECT_EQ(payload->scienPoints, 12);
  EXPECT_TRUE(payload->learningEnd);
}

TEST_F(CloudPolicy, TheTimerCopiesEvery900SecondsOfRealTime) {
  auto g = Start();
  g->mn().maxAtomsLVL = 30;
  EXPECT_TRUE(g->controler->enabled());
  // The 899th tick must still give nothing and the 900th gives the first copy; 900 more give the
  // second, so the timer starts a full period again after firing.
  g->Ticks(899);
  EXPECT_EQ(service.commits.size(), 0u);
  g->Ticks(1);
  EXPECT_EQ(service.commits.size(), 1u);
  g->Ticks(900);
  EXPECT_EQ(service.commits.size(), 2u);
}

TEST_F(CloudPolicy, TheTimerSkipsCopiesAtLowLevels) {
  auto g = Start();
  g->mn().maxAtomsLVL = 25;
  // Two full periods at the highest level that is still refused; one level higher would give two
  // copies.
  g->Ticks(1800);
  EXPECT_EQ(service.commits.size(), 0u);
}

TEST_F(CloudPolicy, OtherPlatformsHaveNoTimerButPauseStillAsks) {
  for (Enums::GamePlatform platform : {Enums::GamePlatform::IOS, Enums::GamePlatform::rustore}) {
    service.commits.clear();
    PlayerPrefs::UseMemoryStore();
    auto g = Start(platform);
    g->mn().maxAtomsLVL = 100;
    EXPECT_FALSE(g->controler->enabled());
    g->Ticks(1800);
    EXPECT_EQ(service.commits.size(), 0u);
    // Pause still asks, but these platforms never sign in, so no copy can be made.
    LogCapture log;
    g->scene->SendApplicationPause(true);
    // The message shows that the pause got as far as the sign-in check, so the missing commit is
    // not due to the level condition.
    EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "No Authorization"), 1);
    EXPECT_EQ(service.commits.size(), 0u);
  }
}

TEST_F(CloudPolicy, NothingIsCommittedWithoutSignInOrPayloadFormat) {
  {
    auto g = Start();
    g->mn().maxAtomsLVL = 100;
    service.signedIn = false;
    LogCapture log;
    g->scene->SendApplicationPause(true);
    EXPECT_EQ(service.commits.size(), 0u);
    EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "No Authorization"), 1);
  }
  service.signedIn = true;
  // Emptied so that the final "SVM" check cannot be met by the save from the first half.
  PlayerPrefs::UseMemoryStore();
  auto g = Start();
  g->save()._formater.reset();
  g->mn().maxAtomsLVL = 100;
  LogCapture log;
  g->scene->SendApplicationPause(true);
  EXPECT_EQ(service.commits.size(), 0u);
  EXPECT_TRUE(g->save().biteDatas.empty());
  EXPECT_EQ(log.Errors("payload format"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("SVM"));  // the local save does not depend on the cloud
}

// ---- the local games service -----------------------------------------------------------------

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  // A file that cannot be opened yields an empty vector, so callers check that it exists first.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CloudPolicy, TheLocalServiceKeepsTheSlotInAFileOfTheDataFolder) {
  TempDir dir;
  // TempDir creates only the parent; nothing in this test makes the "cloud" folder.
  Engine::LocalGamesService local(dir.path + "/cloud");
  auto g = Start(Enums::GamePlatform::googlePlay, &local);
  g->mn().maxAtomsLVL = 50;

  // Signing out has to follow Start(), which signs in.
  local.SignOut();
  g->scene->SendApplicationPause(true);  // not signed in
  EXPECT_FALSE(std::filesystem::exists(local.SlotPath("MainDatas")));

  local.SignInSilently({});
  g->scene->SendApplicationPause(false);
  g->scene->SendApplicationPause(true);
  ASSERT_TRUE(std::filesystem::exists(local.SlotPath("MainDatas")));
  EXPECT_EQ(ReadFile(local.SlotPath("MainDatas")), g->save().biteDatas);
  // No temporary file may stay beside the slot once the commit is done.
  EXPECT_FALSE(std::filesystem::exists(local.SlotPath("MainDatas") + ".tmp"));

  std::optional<std::vector<std::uint8_t>> read;
  local.ReadSlot("MainDatas", [&](std::optional<std::vector<std::uint8_t>> bytes) { read = std::move(bytes); });
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, g->save().biteDatas);
}

TEST(LocalGamesService, SlotsAreNamedPlainlyAndReadEmptyUntilWritten) {
  TempDir dir;
  Engine::LocalGamesService local(dir.path);
  local.SignInSilently({});
  // Empty names, slashes, dots and spaces are refused, which also keeps a slot from leaving the
  // folder; "Never_written-1" below shows that underscores, hyphens and digits are accepted.
  for (const char* bad : {"", "../escape", "a/b", "dot.name", "name with space"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(local.SlotPath(bad), "");
    // Starts as true, so false afterwards proves that the callback ran and reported failure.
    bool stored = true;
    local.CommitSlot(bad, {1, 2, 3}, [&](bool ok) { stored = ok; });
    EXPECT_FALSE(stored);
  }
  std::optional<std::vector<std::uint8_t>> read;
  local.ReadSlot("Never_written-1", [&](auto bytes) { read = std::move(bytes); });
  // Signed in, an unwritten slot reads as an engaged, empty vector; signed out, the same call
  // gives an empty optional, as checked at the end.
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->empty());

  bool stored = false;
  local.CommitSlot("Slot", {1, 2, 3}, [&](bool ok) { stored = ok; });
  // The && keeps a failure of the first commit visible after the second succeeds.
  local.CommitSlot("Slot", {9}, [&](bool ok) { stored = stored && ok; });
  EXPECT_TRUE(stored);
  local.ReadSlot("Slot", [&](auto bytes) { read = std::move(bytes); });
  // The second commit replaces the whole slot: {9} remains, with no tail of the longer {1, 2, 3}.
  EXPECT_EQ(*read, std::vector<std::uint8_t>{9});

  local.SignOut();
  // The variable still holds {9} here, so finding it empty shows that the callback delivered no
  // result.
  local.ReadSlot("Slot", [&](auto bytes) { read = std::move(bytes); });
  EXPECT_FALSE(read);
}

}  // namespace
