/*
 * Formats log lines and passes them to stderr, an appended file and a callback, whichever are set.
 * The three log functions share one writer, and a single mutex guards the state it shares with the
 * setters, so outputs can be switched while other threads log.
 */
#include "Engine/Debug.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Engine::Debug {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool toStderr = true;
  std::function<void(Level, std::string_view)> sink;
};

// Built on first call, so logging from another file's static initialiser finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Message: return "message";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "message";
}

void Write(Level level, std::string_view message) {
  LogState& s = State();
  std::function<void(Level, std::string_view)> sink;
  {
    std::lock_guard lock(s.mutex);
    char stamp[32] = "";
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    if (s.toStderr) {
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file) {
      std::fprintf(s.file, "%s [%s] %.*s\n", stamp, LevelName(level), static_cast<int>(message.size()),
                   message.data());
      std::fflush(s.file);
    }
    // Copied under the lock but called after it is released: the mutex is not recursive, so a sink
    // that logs or calls a setter would otherwise deadlock. A replaced sink may therefore still
    // get a line already in progress.
    sink = s.sink;
  }
  if (sink) sink(level, message);
}

}  // namespace

void Log(std::string_view message) { Write(Level::Message, message); }
void LogWarning(std::string_view message) { Write(Level::Warning, message); }
void LogError(std::string_view message) { Write(Level::Error, message); }

void SetLogFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  // If the open fails, file stays null and Write skips file output.
  if (!path.empty()) s.file = std::fopen(path.c_str(), "a");
}

void SetStderr(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

}  // namespace Engine::Debug
