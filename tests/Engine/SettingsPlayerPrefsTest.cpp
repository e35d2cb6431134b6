/*
 * Checks that the static PlayerPrefs calls reach whichever store is current, by swapping stores
 * under them and reading back both through the facade and through a second store on the same file.
 * The current store is global state shared by the tests, so each one starts with a guard whose
 * destructor resets it. The second test covers the null store, which is replaced on first use by
 * one kept in memory.
 */
#include "Engine/Settings/PlayerPrefs.h"

#include "Engine/Settings/SqliteSettingsStore.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::PlayerPrefs;
using Engine::SqliteSettingsStore;

namespace {

// Leaves a fresh lazy store behind for whatever runs next.
struct PrefsGuard {
  // Runs after a failed ASSERT too, since that returns from the test body.
  ~PrefsGuard() { PlayerPrefs::SetStore(nullptr); }
};

}  // namespace

TEST(SettingsPlayerPrefs, ForwardsToTheCurrentStore) {
  PrefsGuard guard;
  SettingsTest::TempDir tmp;
  ASSERT_TRUE(tmp.ok());
  const std::string file = tmp / "settings.sqlite3";
  PlayerPrefs::SetStore(std::make_shared<SqliteSettingsStore>(file));
  PlayerPrefs::SetInt("i", 3);
  PlayerPrefs::SetFloat("f", 0.25f);
  PlayerPrefs::SetString("flag", "flag");
  PlayerPrefs::SetString("gone", "x");
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::HasKey("flag"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("i"), 3);
  // "f" holds a float, so the int getter hands back the -1 passed in.
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");

  // What the facade wrote is in the file.
  PlayerPrefs::UseMemoryStore();
  EXPECT_FALSE(PlayerPrefs::HasKey("i"));
  SqliteSettingsStore reopened(file);
  EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"f", "flag", "i"}));

  PlayerPrefs::SetStore(std::make_shared<SqliteSettingsStore>(file));
  PlayerPrefs::DeleteAllExcept({"flag"});
  EXPECT_EQ(PlayerPrefs::Store()->Keys(), std::vector<std::string>{"flag"});
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(PlayerPrefs::Store()->Keys().empty());
}

TEST(SettingsPlayerPrefs, WithoutAStoreAFreshMemoryStoreIsUsed) {
  PrefsGuard guard;
  PlayerPrefs::SetStore(nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::SetInt("k", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
  std::shared_ptr<Engine::ISettingsStore> lazy = PlayerPrefs::Store();
  EXPECT_EQ(PlayerPrefs::Store(), lazy) << "the lazy store is made once";
  auto* sqlite = dynamic_cast<SqliteSettingsStore*>(lazy.get());
  ASSERT_NE(sqlite, nullptr);
  EXPECT_FALSE(sqlite->IsPersistent());

  PlayerPrefs::UseMemoryStore();
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  // lazy still owns the old store, so its address cannot be reused and unequal pointers prove a
  // new one.
  EXPECT_NE(PlayerPrefs::Store(), lazy);
}
