/*
 * Keeps scores and slots as small files in one folder, and answers each request before the call
 * returns by running the caller's callback in place. Names are checked and turned into paths
 * first; an empty path stands for a refused name. Slot commits and better scores share one
 * replace-by-rename routine, while reads open the finished file directly. Requests that touch
 * stored data fail until sign-in has set the shared flag.
 */
#include "Engine/Services/LocalGamesService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Platform/Paths.h"

namespace Engine {
namespace {

// Accepted names become file names, so leaving out '/' and '.' keeps every path directly inside
// the folder: "level-1" passes, "../x" and "" do not.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken: 10 bytes with 4
// written leaves 6 from data + 4. Zero size succeeds without touching data, which may then be
// null.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal arrived before anything was written; the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Syncing the folder makes the rename of an entry durable; syncing the file covers only its
// contents.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// New contents in "<path>.tmp", synced, then renamed over the slot and the folder synced.
bool ReplaceFile(const std::string& folder, const std::string& path, const std::vector<std::uint8_t>& bytes,
                 std::string* error) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot create \"" + temp + "\": " + std::strerror(errno);
    return false;
  }
  // A failed write skips the sync, so errno still belongs to the step that failed. The message has
  // to be built before close(), which can change errno.
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  if (!ok) *error = "cannot write \"" + temp + "\": " + std::strerror(errno);
  // close() runs whatever happened before, but its error is reported only if no earlier one was.
  if (::close(fd) != 0 && ok) {
    ok = false;
    *error = "cannot close \"" + temp + "\": " + std::strerror(errno);
  }
  // The rename comes last, so a reader of the slot's path never sees a half-written file. Both
  // names lie in the same folder, so the replacement is a single step.
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    *error = "cannot rename \"" + temp + "\": " + std::strerror(errno);
  }
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace

// Trailing slashes go because the path builders add their own: "data//" becomes "data". A lone "/"
// is kept.
LocalGamesService::LocalGamesService(std::string folder) : folder_(std::move(folder)) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

// The flag is set before the callback runs, so the callback can already read slots or report
// scores.
void LocalGamesService::SignInSilently(std::function<void(bool)> done) {
  signedIn_ = true;
  if (done) done(true);
}

std::string LocalGamesService::PlayerId() const { return signedIn_ ? "local" : ""; }

std::string LocalGamesService::DisplayName() const { return signedIn_ ? "Player" : ""; }

std::string LocalGamesService::SlotPath(const std::string& name) const {
  if (!PlainName(name)) return {};
  return folder_ + "/" + name + ".slot";
}

std::string LocalGamesService::ScorePath(const std::string& leaderboardId) const {
  if (!PlainName(leaderboardId)) return {};
  return folder_ + "/" + leaderboardId + ".score";
}

// The whole file must be one decimal number: "120" gives 120, while an empty file or "120"
// followed by a newline gives nothing. The longest 64-bit value has 20 characters with its sign,
// so 32 bytes are enough.
std::optional<std::int64_t> LocalGamesService::StoredScore(const std::string& path) const {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  char buffer[32];
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
  std::fclose(f);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(buffer, buffer + n, value);
  if (ec != std::errc() || end != buffer + n || n == 0) {
    Debug::LogWarning("Games service: \"" + path + "\" holds no score");
    return std::nullopt;
  }
  return value;
}

// Success means the board holds a score at least this good, not that a file was written. With 500
// stored, reporting 300 or 500 succeeds without a write, and 700 replaces the file. An unreadable
// score counts as none and is replaced.
void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> done) {
  bool stored = false;
  const std::string path = ScorePath(leaderboardId);
  std::string error;
  if (!signedIn_) {
    Debug::LogWarning("Games service: not signed in, score not submitted");
  } else if (path.empty()) {
    Debug::LogError("Games service: \"" + leaderboardId + "\" is not a leaderboard id");
  } else if (const std::optional<std::int64_t> best = StoredScore(path); best && *best >= score) {
    stored = true;  // a lower score leaves the best one standing
  } else {
    const std::string text = std::to_string(score);
    if (!Paths::CreateDirectories(folder_, 0700, &error) ||
        !ReplaceFile(folder_, path, std::vector<std::uint8_t>(text.begin(), text.end()), &error)) {
      Debug::LogError("Games service: score not stored: " + error);
    } else {
      stored = true;
    }
  }
  if (done) done(stored);
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
  if (showLeaderboardView) {
    showLeaderboardView(leaderboardId);
    return;
  }
  Debug::Log("Games service: the leaderboard \"" + leaderboardId + "\" has no screen on this machine");
}

void LocalGamesService::LoadScores(const std::string& leaderboardId, LeaderboardStart, int rowCount,
                                   LeaderboardCollection, LeaderboardTimeSpan,
                                   std::function<void(LeaderboardScoreData)> done) {
  if (!done) return;
  LeaderboardScoreData data;
  const std::string path = ScorePath(leaderboardId);
  if (!signedIn_ || path.empty()) {
    done(data);
    return;
  }
  // A board without a score is still a valid answer, just one with no rows.
  data.valid = true;
  if (const std::optional<std::int64_t> best = StoredScore(path)) {
    // The only player here holds the first place.
    const LeaderboardScore mine{PlayerId(), *best, 1};
    data.playerScore = mine;
    // A row count of zero or less still delivers the player's own score, only without the list.
    if (rowCount > 0) data.scores.push_back(mine);
  }
  done(std::move(data));
}

void LocalGamesService::CommitSlot(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                   std::function<void(bool)> done) {
  bool stored = false;
  const std::string path = SlotPath(name);
  std::string error;
  if (!signedIn_) {
    Debug::LogWarning("Games service: not signed in, slot \"" + name + "\" not stored");
  } else if (path.empty()) {
    Debug::LogError("Games service: \"" + name + "\" is not a slot name");
  } else if (!Paths::CreateDirectories(folder_, 0700, &error) || !ReplaceFile(folder_, path, bytes, &error)) {
    Debug::LogError("Games service: slot \"" + name + "\" not stored: " + error);
  } else {
    stored = true;
  }
  if (done) done(stored);
}

// The callback gets nothing on failure, but an empty vector for a slot never written, so callers
// can tell a new slot from an unreadable one. A slot committed with no bytes reads the same as a
// new one.
void LocalGamesService::ReadSlot(const std::string& name,
                                 std::function<void(std::optional<std::vector<std::uint8_t>>)> done) {
  std::optional<std::vector<std::uint8_t>> result;
  const std::string path = SlotPath(name);
  if (!signedIn_) {
    Debug::LogWarning("Games service: not signed in, slot \"" + name + "\" not read");
  } else if (path.empty()) {
    Debug::LogError("Games service: \"" + name + "\" is not a slot name");
  } else if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    // fread() returns 0 both at the end and on an error; after an error the bytes gathered so far
    // are dropped rather than passed on as a whole slot.
    if (std::ferror(f)) {
      Debug::LogError("Games service: cannot read \"" + path + "\"");
    } else {
      result = std::move(bytes);
    }
    std::fclose(f);
  } else if (errno == ENOENT) {
    // errno is still the one from the failed fopen(), as nothing runs in between.
    result.emplace();
  } else {
    Debug::LogError("Games service: cannot open \"" + path + "\": " + std::strerror(errno));
  }
  if (done) done(std::move(result));
}

}  // namespace Engine
