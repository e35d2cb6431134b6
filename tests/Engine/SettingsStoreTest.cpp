/*
 * Tests the SQLite settings store from both sides: through its own getters, and through a raw
 * second connection that sees what the file holds. Most tests write, destroy the store and open it
 * again on the same path, so a value that lived only in memory would show up as missing. The
 * fixture gives each test a fresh folder and captures the engine log, which lets a test also
 * assert that no error was reported. The last test needs no fixture and bounds the time of a write
 * and a read on tmpfs.
 */
#include "Engine/Settings/SqliteSettingsStore.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Engine::SqliteSettingsStore;
using SettingsTest::LogCapture;
using SettingsTest::TempDir;

namespace {

// Floats are compared as bits because == calls -0 and +0 equal and a NaN unequal to itself.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
float FromBits(std::uint32_t u) { return std::bit_cast<float>(u); }

class SettingsStore : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs without its folder.
  void SetUp() override { ASSERT_TRUE(tmp_.ok()); }
  std::string File() const { return tmp_ / "settings.sqlite3"; }
  // Also checks that the path opened as a real file and that no earlier file was moved aside, so
  // every reopen repeats both checks.
  std::unique_ptr<SqliteSettingsStore> Open() {
    auto store = std::make_unique<SqliteSettingsStore>(File());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->MovedAsidePath().empty());
    return store;
  }
  TempDir tmp_;
  LogCapture log_;
};

// A second connection, to see what the file holds while the store is open.
class RawDb {
 public:
  explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  std::int64_t Count() {
    sqlite3_stmt* s = nullptr;
    // Stays -1 when the query fails, which keeps an error apart from an empty table's 0.
    std::int64_t n = -1;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
      n = sqlite3_column_int64(s, 0);
    }
    // Finalizing a null statement does nothing, so this also holds when the prepare failed.
    sqlite3_finalize(s);
    return n;
  }
  sqlite3* get() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace

TEST_F(SettingsStore, AKeyHoldsOneTypeAndOtherGettersGiveTheDefault) {
  enum Kind { Int, Float, String };
  for (const bool reopen : {false, true}) {
    for (const Kind set : {Int, Float, String}) {
      SCOPED_TRACE(testing::Message() << "reopen " << reopen << ", kind " << set);
      std::error_code ec;
      // The error_code overload does not throw. The store of the previous pass was destroyed at
      // the end of its loop body, so the file is closed by now.
      std::filesystem::remove(File(), ec);
      auto store = Open();
      // Start from another type, so each set also shows that it replaces the type.
      store->SetString("k", "old");
      // The string case goes "old", 1, "text": without the int between them, the last set would
      // replace a string with a string.
      if (set == String) store->SetInt("k", 1);
      if (set == Int) store->SetInt("k", -42);
      if (set == Float) store->SetFloat("k", 2.5f);
      if (set == String) store->SetString("k", "text");
      if (reopen) {
        // Closes the old store first. Assigning Open() directly would build the new store while
        // the old one still had the file open.
        store.reset();
        store = Open();
      }
      EXPECT_TRUE(store->HasKey("k"));
      // With set == Float, for example, the three getters give 7, 2.5 and "dflt".
      EXPECT_EQ(store->GetInt("k", 7), set == Int ? -42 : 7);
      EXPECT_EQ(store->GetFloat("k", 7.5f), set == Float ? 2.5f : 7.5f);
      EXPECT_EQ(store->GetString("k", "dflt"), set == String ? "text" : "dflt");
      EXPECT_EQ(store->Keys(), std::vector<std::string>{"k"});
    }
  }
  // Missing keys: the defaults, and the documented zero defaults.
  auto store = Open();
  EXPECT_FALSE(store->HasKey("absent"));
  EXPECT_EQ(store->GetInt("absent"), 0);
  EXPECT_EQ(store->GetFloat("absent"), 0.0f);
  EXPECT_EQ(store->GetString("absent"), "");
  EXPECT_EQ(store->GetString("absent", "d"), "d");
}

TEST_F(SettingsStore, NumbersSurviveBitForBit) {
  const std::uint32_t floats[] = {
      Bits(0.1f),       Bits(-0.0f),      0x00000001u /* smallest denormal */,
      0x007FFFFFu /* largest denormal */, Bits(std::numeric_limits<float>::max()),
      Bits(std::numeric_limits<float>::infinity()), Bits(-std::numeric_limits<float>::infinity()),
      0x7FC12345u /* NaN with a payload */, 0xFFC00000u /* negative NaN */, Bits(16777216.0f)};
  const int ints[] = {INT_MIN, INT_MAX, 0, -1, 1};
  {
    auto store = Open();
    for (std::uint32_t f : floats) store->SetFloat("f" + std::to_string(f), FromBits(f));
    for (int i : ints) store->SetInt("i" + std::to_string(i), i);
  }
  auto store = Open();
  // The defaults 1.0f and 12345 are in neither list, so a lost key cannot pass as a stored value.
  for (std::uint32_t f : floats) {
    EXPECT_EQ(Bits(store->GetFloat("f" + std::to_string(f), 1.0f)), f) << std::hex << f;
  }
  for (int i : ints) EXPECT_EQ(store->GetInt("i" + std::to_string(i), 12345), i);

  // -0 and +0 differ, so setting one after the other is a real write.
  store->SetFloat("z", 0.0f);
  store->SetFloat("z", -0.0f);
  store.reset();
  // Compared as bits, since a store that skipped the second set as "equal" would leave +0, which
  // == accepts as -0.
  EXPECT_EQ(Bits(Open()->GetFloat("z", 1.0f)), Bits(-0.0f));
}

TEST_F(SettingsStore, KeysAndValuesMayHoldAnyBytes) {
  std::string big(1 << 20, '\0');
  // 7919 % 26 is 15, which shares no factor with 26, so the text runs through all 26 letters: a,
  // p, e, t and so on.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 7919) % 26);
  // Strings with a NUL inside are built with an explicit length. Without it "nul\0inside" would
  // end at the NUL and become the same key as the "nul" entry.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"it's \"quoted\"", "'; DROP TABLE prefs; --"},
      {"'); DELETE FROM prefs; --", "%s %d ?1 :name @x $y"},
      {"\xF0\x9F\xA7\xAA emoji \xE2\x9A\x9B\xEF\xB8\x8F", "\xE6\xB0\xB4\xE7\xB4\xA0 \xF0\x9F\x94\xA5"},
      {std::string("bin\x01\x02\xFF\xFE\x80", 8), std::string("\x7F\xC0\xAF\xED\xA0\x80\xFF", 7)},
      {"", "empty key"},
      {"empty value", ""},
      {"big", big},
      {std::string("nul\0inside", 10), std::string("v\0w", 3)},
      {std::string("nul"), "a prefix of the key above"},
  };
  {
    auto store = Open();
    for (const auto& [key, value] : entries) store->SetString(key, value);
  }
  auto store = Open();
  std::vector<std::string> keys;
  for (const auto& [key, value] : entries) {
    SCOPED_TRACE(key.substr(0, 20));
    EXPECT_TRUE(store->HasKey(key));
    const std::string back = store->GetString(key, "missing");
    EXPECT_EQ(back.size(), value.size());
    // Not EXPECT_EQ, which would print both strings on a mismatch, up to a megabyte each.
    EXPECT_TRUE(back == value);
    keys.push_back(key);
  }
  // std::string orders bytes as unsigned, so the key starting with 0xF0 sorts after the ASCII
  // ones; Keys() must give the same order.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(store->Keys(), keys);
  RawDb raw(File());
  // Nine entries, nine rows: SQL run from a key or value, or two keys merged into one, would
  // change the count.
  EXPECT_EQ(raw.Count(), static_cast<std::int64_t>(entries.size()));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SettingsStore, EveryWriteIsInTheFileWhenItReturns) {
  auto store = Open();
  RawDb raw(File());
  const auto value = [&](const std::string& key) {
    sqlite3_stmt* s = nullptr;
    std::string out = "<none>";
    sqlite3_prepare_v2(raw.get(), "SELECT type, value FROM prefs WHERE key = ?1", -1, &s, nullptr);
    // Bound as a blob because SQLite never treats a blob and a text as equal; a text binding would
    // miss keys kept as blobs.
    sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) {
      out = std::to_string(sqlite3_column_int(s, 0)) + ":" +
            std::string(reinterpret_cast<const char*>(sqlite3_column_blob(s, 1)), sqlite3_column_bytes(s, 1));
    }
    // Ends the read, so this connection holds no lock when the store writes next.
    sqlite3_finalize(s);
    return out;
  };
  store->SetInt("a", 5);
  EXPECT_EQ(value("a"), "0:5");
  store->SetString("a", "five");
  EXPECT_EQ(value("a"), "2:five");
  store->SetFloat("a", 1.0f);
  // A float is kept as the decimal number of its bits: 1.0f is 0x3F800000, so the row reads
  // "1:1065353216".
  EXPECT_EQ(value("a"), "1:" + std::to_string(Bits(1.0f)));
  store->SetInt("b", 1);
  store->SetInt("c", 1);
  store->DeleteKey("a");
  EXPECT_EQ(value("a"), "<none>");
  EXPECT_EQ(raw.Count(), 2);
  // A name to keep that has no row is ignored: "b" goes, "c" stays, and nothing is created.
  store->DeleteAllExcept({"c", "not there"});
  EXPECT_EQ(raw.Count(), 1);
  EXPECT_EQ(value("c"), "0:1");
  store->DeleteAll();
  EXPECT_EQ(raw.Count(), 0);
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SettingsStore, DeletesPersist) {
  {
    auto store = Open();
    for (const char* key : {"a", "b", "c", "d"}) store->SetString(key, key);
    store->DeleteKey("b");
    store->DeleteKey("never set");
  }
  {
    auto store = Open();
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c", "d"}));
    store->DeleteAllExcept({"d"});
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"d"});
  }
  {
    auto store = Open();
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"d"});
    EXPECT_EQ(store->GetString("d"), "d");
    store->DeleteAll();
  }
  EXPECT_TRUE(Open()->Keys().empty());
}

TEST_F(SettingsStore, WaitsForABusyFileAndKeepsValuesWhenAWriteFails) {
  auto store = Open();
  store->SetInt("x", 1);
  RawDb other(File());
  sqlite3_busy_timeout(other.get(), 5000);

  // A short lock is waited out.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  // The main thread blocks inside SetInt while this one holds the lock for 200 ms more, so the
  // commit has to come from a second thread.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.Exec("COMMIT");
  });
  store->SetInt("x", 2);
  // Joined before the main thread uses the other connection again.
  release.join();
  EXPECT_TRUE(log_.Errors().empty());

  // A lock held past the busy timeout makes the write fail: logged once, the
  // value still read back in this session.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  store->SetInt("x", 3);
  store->SetString("y", "kept");
  EXPECT_EQ(store->GetInt("x"), 3);
  EXPECT_EQ(store->GetString("y"), "kept");
  const std::vector<std::string> errors = log_.Errors();
  // Two writes failed but one error is expected, and it names "x", the first of them.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("key \"x\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(File()), std::string::npos) << errors[0];
  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);

  // Once writes work again, setting the same value writes it after all.
  store->SetInt("x", 3);
  store.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("x"), 3);
  // "x" reached the file because it was set again. "y" was not, so it lasted only as long as the
  // session in which its write failed.
  EXPECT_FALSE(reopened->HasKey("y"));
}

TEST_F(SettingsStore, MemoryStoreWorksAndWritesNoFile) {
  SqliteSettingsStore store(":memory:");
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("a", 1);
  store.SetFloat("b", 0.5f);
  store.SetString("c", "s");
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(store.GetFloat("b"), 0.5f);
  EXPECT_EQ(store.GetString("c"), "s");
  store.DeleteAllExcept({"a"});
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"a"});
  EXPECT_FALSE(std::filesystem::exists(":memory:"));
  // Each memory store is its own database: this one is empty while the first still holds "a".
  EXPECT_TRUE(SqliteSettingsStore(":memory:").Keys().empty());
}

TEST(SettingsStoreSpeed, WritesAndReadsAreCheap) {
  // tmpfs, where a sync costs nothing and the store's own cost shows.
  if (!std::filesystem::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
  TempDir tmp("/dev/shm");
  if (!tmp.ok()) GTEST_SKIP() << "cannot write to /dev/shm";
  SqliteSettingsStore store(tmp / "settings.sqlite3");
  ASSERT_TRUE(store.IsPersistent());
  using Clock = std::chrono::steady_clock;
  constexpr int kWrites = 2000;
  const auto start = Clock::now();
  // Each of the 50 keys is written 40 times with a new number, so no call can be skipped as a
  // repeat.
  for (int i = 0; i < kWrites; ++i) store.SetInt("key" + std::to_string(i % 50), i);
  const double perWriteMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kWrites;
  constexpr int kReads = 200000;
  const std::string key = "key7";
  long sum = 0;
  const auto readStart = Clock::now();
  for (int i = 0; i < kReads; ++i) sum += store.GetInt(key);
  const double perReadUs = std::chrono::duration<double, std::micro>(Clock::now() - readStart).count() / kReads;
  RecordProperty("write_ms", std::to_string(perWriteMs));
  RecordProperty("read_us", std::to_string(perReadUs));
  // Generous bounds (sanitizer builds, a busy machine): a missing cache or a
  // reopen per write would still be far beyond them.
  EXPECT_LT(perWriteMs, 1.0);
  EXPECT_LT(perReadUs, 5.0);
  // "key7" was last written at i = 1957. Using the sum also keeps the compiler from dropping the
  // read loop.
  EXPECT_EQ(sum, static_cast<long>(kReads) * store.GetInt(key));
}
