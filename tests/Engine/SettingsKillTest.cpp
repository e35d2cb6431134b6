#include "Engine/Settings/SqliteSettingsStore.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Engine::SqliteSettingsStore;
using SettingsTest::LogCapture;
using SettingsTest::TempDir;

namespace {

constexpr int kSlots = 50;

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::uint64_t Fnv1a(const char* data, std::size_t size) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= static_cast<unsigned char>(data[i]);
    h *= 0x100000001B3ull;
  }
  return h;
}

// The int of iteration n: n above, eight check bits below.
int IntValue(std::int64_t n) { return static_cast<int>((n << 8) | static_cast<std::int64_t>(Mix(n) & 0xFF)); }

// "seq=<n>;len=<L>;sum=<hex>;" then L bytes (1..255) made from n.
std::string Payload(std::int64_t n) {
  const std::size_t length = 10000 + Mix(n) % 90001;
  std::string body(length, '\0');
  std::uint64_t state = Mix(n ^ 0xABCDEF);
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    body[i] = static_cast<char>(1 + (state >> 33) % 255);
  }
  char header[96];
  std::snprintf(header, sizeof header, "seq=%lld;len=%zu;sum=%016llx;", static_cast<long long>(n), length,
                static_cast<unsigned long long>(Fnv1a(body.data(), body.size())));
  return header + body;
}

// The sequence number of a whole payload, or -1 when anything is off.
std::int64_t CheckPayload(const std::string& s) {
  long long n = -1;
  std::size_t length = 0;
  unsigned long long sum = 0;
  int used = 0;
  if (std::sscanf(s.c_str(), "seq=%lld;len=%zu;sum=%16llx;%n", &n, &length, &sum, &used) != 3 || used <= 0) {
    return -1;
  }
  if (s.size() != static_cast<std::size_t>(used) + length) return -1;
  if (Fnv1a(s.data() + used, length) != sum) return -1;
  return s == Payload(n) ? n : -1;
}

// Runs in the forked child: no test machinery, leaves only through _exit.
// Reports -1 once the store is open, then each iteration's number once both of
// its writes have returned.
[[noreturn]] void WriteUntilKilled(const std::string& path, std::int64_t first, int reportFd) {
  try {
    SqliteSettingsStore store(path);
    if (!store.IsPersistent()) _exit(3);
    const std::int64_t opened = -1;
    if (write(reportFd, &opened, sizeof opened) != static_cast<ssize_t>(sizeof opened)) _exit(4);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (std::int64_t n = first; std::chrono::steady_clock::now() < deadline; ++n) {
      const std::string slot = std::to_string(n % kSlots);
      store.SetInt("k" + slot, IntValue(n));
      store.SetString("s" + slot, Payload(n));
      // Both are committed: tell the parent.
      if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
  } catch (...) {
    _exit(5);
  }
  _exit(6);  // never killed: the parent is stuck
}

}  // namespace

TEST(SettingsKill, EveryCommittedWriteSurvivesSigkill) {
  // A killed process leaves its writes in the page cache on any file system,
  // so tmpfs shows the same thing, with more writes per round than a disk's
  // syncs allow.
  std::unique_ptr<TempDir> shm;
  if (std::filesystem::is_directory("/dev/shm")) shm = std::make_unique<TempDir>("/dev/shm");
  std::unique_ptr<TempDir> fallback;
  if (!shm || !shm->ok()) fallback = std::make_unique<TempDir>();
  const TempDir& tmp = fallback ? *fallback : *shm;
  ASSERT_TRUE(tmp.ok());
  const std::string path = tmp / "settings.sqlite3";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  RecordProperty("seed", std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(1000, 50000);

  LogCapture log;
  std::vector<std::int64_t> intSeen(kSlots, -1), stringSeen(kSlots, -1);
  std::int64_t next = 0;        // first sequence number of the next child
  std::int64_t committed = -1;  // highest number a child reported
  int roundsWithProgress = 0;
  const auto started = std::chrono::steady_clock::now();
  constexpr int kRounds = 30;

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      WriteUntilKilled(path, next, fds[1]);
    }
    close(fds[1]);
    // Even rounds time the kill from the start, so some land while the file is
    // being opened and recovered; odd ones from the open store, in the writes.
    std::int64_t value = 0;
    if (round % 2 == 1) {
      pollfd ready{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&ready, 1, 10000), 1) << "the writer did not open the store";
      ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
      ASSERT_EQ(value, -1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself with code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    std::int64_t reported = -1;
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
      if (value >= 0) reported = value;
    }
    close(fds[0]);
    if (reported >= 0) {
      ++roundsWithProgress;
      committed = reported;
    }
    // At most the write after the last report can have landed unreported.
    const std::int64_t highest = std::max(committed, next - 1) + 1;

    SqliteSettingsStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    ASSERT_TRUE(store.MovedAsidePath().empty()) << "a killed writer left a file that does not open";
    std::int64_t top = next - 1;
    for (int slot = 0; slot < kSlots; ++slot) {
      SCOPED_TRACE(testing::Message() << "slot " << slot);
      const std::string name = std::to_string(slot);
      std::int64_t k = -1, s = -1;
      if (store.HasKey("k" + name)) {
        const int v = store.GetInt("k" + name, -1);
        k = v >> 8;
        ASSERT_EQ(static_cast<std::uint64_t>(v & 0xFF), Mix(k) & 0xFF) << "int value damaged";
        ASSERT_EQ(k % kSlots, slot);
      }
      if (store.HasKey("s" + name)) {
        s = CheckPayload(store.GetString("s" + name));
        ASSERT_GE(s, 0) << "string value damaged";
        ASSERT_EQ(s % kSlots, slot);
      }
      ASSERT_GE(k, intSeen[slot]) << "an int went back";
      ASSERT_GE(s, stringSeen[slot]) << "a string went back";
      ASSERT_LE(k, highest);
      // The int of an iteration is written before its string, so the string is
      // of the same iteration or of this slot's one before.
      const std::int64_t previous = k >= kSlots ? k - kSlots : -1;
      ASSERT_TRUE(s == k || s == previous) << "int " << k << ", string " << s;
      intSeen[slot] = k;
      stringSeen[slot] = s;
      top = std::max(top, k);
    }
    if (committed >= 0) {
      const int slot = static_cast<int>(committed % kSlots);
      ASSERT_GE(intSeen[slot], committed) << "a reported write is missing";
      ASSERT_GE(stringSeen[slot], committed) << "a reported write is missing";
    }
    // A writer killed between an iteration's int and its string left that
    // iteration half done; the next one does it again.
    next = top >= 0 && stringSeen[top % kSlots] != top ? top : top + 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  RecordProperty("writes", std::to_string(next));
  RecordProperty("seconds", std::to_string(seconds));
  EXPECT_GE(roundsWithProgress, kRounds / 3) << "the writer rarely got to write before it was killed";
  EXPECT_GT(next, kSlots) << "too few writes to overwrite any slot";
  EXPECT_TRUE(log.Errors().empty());
  for (const std::string& name : SettingsTest::FilesIn(tmp.path())) {
    EXPECT_EQ(name.find(".broken-"), std::string::npos) << name;
  }
}
