// The headless game killed at random instants. Several lanes run side by side, each on a fresh
// data folder seeded with a late-game save, each a series of lives of the game binary ended by
// SIGKILL: during start-up, between saves, around the periodic save 30 s in, and during the save
// a quit writes. Lives that aim at a save watch the settings file's write lock (SQLite's WAL
// write lock, byte 120 of the "-shm" file) with the child stopped, and kill it while it holds
// the lock, that is inside the save's transaction. After every life the store must hold a
// readable record of the same game whose play time is exactly what the last completed save had
// and no more than 30 s older than the game at the kill; each next life must load it.
//
// The game runs on the system clock as it does for players; the save period stays 30 s. The
// lanes keep the whole test near a minute.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Settings/SqliteSettingsStore.h"
#include "SaveTestSupport.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kLanes = 6;
constexpr int kSavePeriod = 30;
// How far the estimate of a child's tick count may be off: its first frame is dated from its first
// state line, both a frame or so late on a loaded machine.
constexpr double kTickSlack = 0.35;

Clock::duration Dur(double s) { return std::chrono::duration_cast<Clock::duration>(Seconds(s)); }
double Since(Clock::time_point a, Clock::time_point b) { return Seconds(b - a).count(); }

// One running game binary.
class Child {
 public:
  Child(const std::string& binary, const std::string& dataDir) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    const std::string errPath = dataDir + "/stderr.txt";
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<std::string> args = {binary, "--headless", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    spawned_ = Clock::now();
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
    fcntl(out_, F_SETFL, O_NONBLOCK);
  }
  ~Child() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      Reap();
    }
    if (out_ >= 0) close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool ok() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  Clock::time_point spawned() const { return spawned_; }
  const std::optional<Clock::time_point>& fiveSeconds() const { return five_; }
  const std::string& fiveSecondsLine() const { return fiveLine_; }

  // Keeps reading the state lines until the instant.
  void RunUntil(Clock::time_point until) {
    for (;;) {
      Drain();
      const auto now = Clock::now();
      if (now >= until || reaped_) return;
      std::this_thread::sleep_for(std::min<Clock::duration>(until - now, std::chrono::milliseconds(5)));
    }
  }
  // Until the first state line (the game has played 5 s) or the deadline.
  bool WaitForFiveSeconds(double timeout) {
    const auto deadline = Clock::now() + Dur(timeout);
    while (!five_ && Clock::now() < deadline && !Exited()) RunUntil(Clock::now() + std::chrono::milliseconds(5));
    return five_.has_value();
  }

  void Signal(int sig) {
    if (!reaped_) kill(pid_, sig);
  }
  // Stops the child and tells whether it is inside a write transaction of the settings file.
  // Returns nothing when the child is gone.
  std::optional<bool> StoppedInsideWrite(const std::string& shmPath, bool* sawConnection) {
    if (reaped_) return std::nullopt;
    kill(pid_, SIGSTOP);
    int status = 0;
    if (waitpid(pid_, &status, WUNTRACED) == pid_ && !WIFSTOPPED(status)) {
      reaped_ = true;
      status_ = status;
      return std::nullopt;
    }
    bool inside = false;
    const int fd = open(shmPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      inside = LockHeld(fd, 120, 1);  // the WAL write lock
      if (LockHeld(fd, 128, 1)) *sawConnection = true;  // every connection holds this one shared
      close(fd);
    }
    return inside;
  }
  void Continue() {
    if (!reaped_) kill(pid_, SIGCONT);
  }

  bool Exited() {
    if (reaped_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      status_ = status;
    }
    return reaped_;
  }
  int Reap() {
    if (!reaped_) {
      int status = 0;
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      status_ = status;
      reaped_ = true;
    }
    Drain();
    return status_;
  }
  bool WaitExit(double timeout) {
    const auto deadline = Clock::now() + Dur(timeout);
    while (!Exited() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return Exited();
  }

 private:
  // Whether another process holds a lock over these bytes.
  bool LockHeld(int fd, off_t start, off_t len) const {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (fcntl(fd, F_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
  }
  void Drain() {
    char chunk[4096];
    for (;;) {
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) break;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
    size_t nl;
    while ((nl = buffer_.find('\n')) != std::string::npos) {
      const std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      if (!five_ && line.rfind("t=5s ", 0) == 0) {
        five_ = Clock::now();
        fiveLine_ = line;
      }
    }
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int status_ = 0;
  bool reaped_ = false;
  Clock::time_point spawned_;
  std::string buffer_;
  std::optional<Clock::time_point> five_;
  std::string fiveLine_;
};

enum class Life { startUp, between, quitProbe, quitRandom, tickProbe, tickAfter, graceful };

const char* Name(Life l) {
  switch (l) {
    case Life::startUp: return "start-up";
    case Life::between: return "between saves";
    case Life::quitProbe: return "inside the quit save";
    case Life::quitRandom: return "around the quit save";
    case Life::tickProbe: return "inside the periodic save";
    case Life::tickAfter: return "around the periodic save";
    case Life::graceful: return "quit";
  }
  return "?";
}

struct Ticks {
  long lo = 0, hi = 0;
};

struct LaneReport {
  int kills = 0;
  int killsInsideWrite = 0;
  int killsNearSave = 0;
  bool sawConnection = false;
  std::vector<std::string> failures;
};

// Reads what the lane's store holds, as the next start would.
struct Stored {
  bool ok = false;
  SaveMain record;
  std::string problem;
};

std::mutex storeMutex;

Stored ReadStore(const std::string& dir) {
  std::lock_guard lock(storeMutex);
  Stored s;
  Engine::SqliteSettingsStore store(dir + "/settings.sqlite3");
  if (!store.MovedAsidePath().empty() || !store.IsPersistent()) {
    s.problem = "the settings file could not be opened as it was";
    return s;
  }
  for (const std::string& key : store.Keys())
    if (key.rfind(Save::brokenKeyPrefix, 0) == 0) {
      s.problem = "a record was kept aside as unreadable: " + key;
      return s;
    }
  if (!store.HasKey("SVM")) {
    s.problem = "no saved game";
    return s;
  }
  std::vector<std::string> problems;
  if (!SaveMain::FromJson(store.GetString("SVM"), s.record, &problems)) {
    s.problem = "unreadable record: " + (problems.empty() ? std::string() : problems.front());
    return s;
  }
  s.ok = true;
  return s;
}

void SeedStore(const std::string& dir, const std::string& text) {
  std::lock_guard lock(storeMutex);
  Engine::SqliteSettingsStore store(dir + "/settings.sqlite3");
  store.SetString("SVM", text);
}

class Lane {
 public:
  Lane(int index, std::string dir, const SaveMain& seed, LaneReport& report)
      : index_(index), dir_(std::move(dir)), seed_(seed), report_(report), rng_(0x5EED0000u + index) {}

  void Run(const std::vector<Life>& plan) {
    long played = seed_.timeInGame_Achive;
    for (size_t i = 0; i < plan.size(); ++i) {
      if (!RunLife(plan[i], played, i)) return;
    }
  }

 private:
  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

  void Fail(size_t life, Life kind, const std::string& what) {
    std::ostringstream s;
    s << "lane " << index_ << ", life " << life << " (" << Name(kind) << "): " << what;
    report_.failures.push_back(s.str());
  }

  // Whole ticks the child had made at an instant: it ticks each second after its first frame,
  // which came 5 s before its first state line.
  Ticks TicksAt(const Child& c, Clock::time_point at) const {
    if (!c.fiveSeconds()) return {0, static_cast<long>(std::floor(Since(c.spawned(), at)))};
    const double t = Since(*c.fiveSeconds(), at) + 5.0;
    return {std::max(0L, static_cast<long>(std::floor(t - kTickSlack))),
            std::max(0L, static_cast<long>(std::floor(t + kTickSlack)))};
  }

  // Probes until the deadline; kills the child the moment it is seen inside a write.
  bool KillInsideWrite(Child& c, Clock::time_point deadline) {
    const std::string shm = dir_ + "/settings.sqlite3-shm";
    while (Clock::now() < deadline) {
      std::optional<bool> inside = c.StoppedInsideWrite(shm, &report_.sawConnection);
      if (!inside) return false;
      if (*inside) {
        c.Signal(SIGKILL);
        c.Continue();
        return true;
      }
      c.Continue();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
  }

  bool RunLife(Life kind, long& played, size_t life) {
    Child c(NUCLEON_BINARY, dir_);
    if (!c.ok()) {
      Fail(life, kind, "the game binary could not be started");
      return false;
    }
    std::optional<Clock::time_point> quitAt;
    bool expectExit = false;
    bool inside = false;

    if (kind == Life::startUp) {
      c.RunUntil(c.spawned() + Dur(Uniform(0.005, 1.0)));
    } else {
      if (!c.WaitForFiveSeconds(20.0)) {
        Fail(life, kind, "no state line within 20 s");
        return false;
      }
      const auto five = *c.fiveSeconds();
      const auto periodicSave = five + Dur(kSavePeriod - 5);
      switch (kind) {
        case Life::between: c.RunUntil(five + Dur(Uniform(0.05, 10.0))); break;
        case Life::quitProbe:
        case Life::quitRandom:
        case Life::graceful:
          c.RunUntil(five + Dur(Uniform(0.2, 3.0)));
          quitAt = Clock::now();
          c.Signal(SIGINT);
          if (kind == Life::quitProbe) {
            inside = KillInsideWrite(c, *quitAt + Dur(0.3));
          } else if (kind == Life::quitRandom) {
            c.RunUntil(*quitAt + Dur(Uniform(0.0, 0.03)));
          } else {
            expectExit = true;
          }
          break;
        case Life::tickProbe:
          c.RunUntil(periodicSave - Dur(0.3));
          inside = KillInsideWrite(c, periodicSave + Dur(0.6));
          break;
        case Life::tickAfter: c.RunUntil(periodicSave + Dur(Uniform(-0.5, 3.0))); break;
        case Life::startUp: break;
      }
    }

    const auto endAt = Clock::now();
    int status = 0;
    if (expectExit) {
      if (!c.WaitExit(10.0)) Fail(life, kind, "did not end within 10 s of SIGINT");
      status = c.Reap();
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail(life, kind, "did not exit cleanly after SIGINT");
    } else {
      c.Signal(SIGKILL);
      c.Continue();
      status = c.Reap();
      if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) && !WIFEXITED(status))
        Fail(life, kind, "ended in an unexpected way");
      ++report_.kills;
      if (inside) ++report_.killsInsideWrite;
      if (kind != Life::startUp && kind != Life::between) ++report_.killsNearSave;
    }

    // The game this life loaded was the saved one, not a new one.
    if (c.fiveSeconds() &&
        c.fiveSecondsLine().find("max_level=" + std::to_string(seed_.maxAtomsLVL)) == std::string::npos)
      Fail(life, kind, "started another game: " + c.fiveSecondsLine());

    const Stored s = ReadStore(dir_);
    if (!s.ok) {
      Fail(life, kind, s.problem);
      return false;
    }
    if (s.record.maxAtomsLVL != seed_.maxAtomsLVL || s.record.quant != seed_.quant ||
        s.record.idPlayer != seed_.idPlayer)
      Fail(life, kind, "the store holds another game");

    const long gained = static_cast<long>(s.record.timeInGame_Achive) - played;
    const Ticks atEnd = TicksAt(c, expectExit && quitAt ? *quitAt : endAt);
    // What the last completed save can have recorded: nothing new, the periodic save at 30
    // ticks, or the quit's save at the ticks made by then (one more may fall in its frame).
    bool allowed = gained == 0 || (gained == kSavePeriod && atEnd.hi >= kSavePeriod);
    if (quitAt) {
      const Ticks q = TicksAt(c, *quitAt);
      allowed = allowed || (gained >= q.lo && gained <= q.hi + 1);
      if (expectExit && !(gained >= q.lo && gained <= q.hi + 1))
        Fail(life, kind, "the quit did not save the play time: gained " + std::to_string(gained));
    }
    if (!allowed) Fail(life, kind, "saved play time moved by " + std::to_string(gained) + " s");
    if (gained < atEnd.hi - kSavePeriod)
      Fail(life, kind, "the saved play time is " + std::to_string(atEnd.hi - gained) + " s older than the game");
    played = s.record.timeInGame_Achive;
    return true;
  }

  int index_;
  std::string dir_;
  const SaveMain& seed_;
  LaneReport& report_;
  std::mt19937 rng_;
};

std::string MakeDir(const std::string& base) {
  std::string pattern = base + "/kill-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool LogHasErrors(const std::string& dir, std::string* first) {
  std::ifstream in(dir + "/nucleon.log");
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("[error]") != std::string::npos) {
      *first = line;
      return true;
    }
  }
  return false;
}

TEST(SaveKill, EveryRestartAfterAKillLoadsTheGameNoOlderThanTheSavePeriod) {
  // A real disk, as the player's: beside the game binary (the build folder), wherever the test
  // is started from.
  const std::string base = (std::filesystem::path(NUCLEON_BINARY).parent_path() / "save-kill-test").string();
  std::filesystem::create_directories(base);
  const SaveMain seed = SaveTest::LateGameRecord();
  const std::string seedText = seed.ToJson();

  const std::vector<Life> plan = {Life::startUp, Life::quitProbe, Life::between,  Life::quitRandom,
                                  Life::tickProbe, Life::startUp, Life::graceful};
  std::vector<std::string> dirs;
  std::vector<LaneReport> reports(kLanes);
  for (int i = 0; i < kLanes; ++i) {
    dirs.push_back(MakeDir(base));
    ASSERT_FALSE(dirs.back().empty());
    SeedStore(dirs.back(), seedText);
  }
  std::vector<std::thread> lanes;
  for (int i = 0; i < kLanes; ++i) {
    std::vector<Life> lanePlan = plan;
    if (i % 2) lanePlan[4] = Life::tickAfter;
    lanes.emplace_back([&, i, lanePlan] { Lane(i, dirs[static_cast<size_t>(i)], seed, reports[static_cast<size_t>(i)]).Run(lanePlan); });
  }
  for (std::thread& t : lanes) t.join();

  int kills = 0, inside = 0, nearSave = 0;
  bool sawConnection = false;
  for (const LaneReport& r : reports) {
    for (const std::string& f : r.failures) ADD_FAILURE() << f;
    kills += r.kills;
    inside += r.killsInsideWrite;
    nearSave += r.killsNearSave;
    sawConnection = sawConnection || r.sawConnection;
  }
  for (const std::string& dir : dirs) {
    std::string line;
    EXPECT_FALSE(LogHasErrors(dir, &line)) << dir << ": " << line;
  }
  std::printf("kills: %d, aimed at a save: %d, inside the save's write transaction: %d\n", kills, nearSave, inside);
  ::testing::Test::RecordProperty("kills", kills);
  ::testing::Test::RecordProperty("killsInsideWrite", inside);
  EXPECT_GE(kills, 20);
  EXPECT_GE(nearSave, 10);
  // The probe reads the child's locks on the settings file; seeing its connection lock proves it
  // works here, so the kills counted inside a write really were.
  EXPECT_TRUE(sawConnection);
  EXPECT_GE(inside, 1);

  if (!HasFailure()) {
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
  }
}

}  // namespace
