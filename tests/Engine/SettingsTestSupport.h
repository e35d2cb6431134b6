/*
 * Helpers shared by the settings tests: a temporary folder and a log capture that undo their
 * effects when they go out of scope, and small functions for reading, writing and listing files.
 * Creating a folder can fail without throwing, so a test checks ok() before it uses a path.
 */
#pragma once
#include "Engine/Debug.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace SettingsTest {

// A fresh folder under the temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/nucleon-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, NUL-terminated copy. If it fails,
    // path_ stays empty and ok() is false.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path_ = buffer.data();
  }
  explicit TempDir(const std::string& base) {
    std::string pattern = base + "/nucleon-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path_ = buffer.data();
  }
  ~TempDir() {
    // With the error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Collects the engine log while alive, and keeps it off stderr.
class LogCapture {
 public:
  struct Line {
    Engine::Debug::Level level;
    std::string text;
  };
  LogCapture() {
    Engine::Debug::SetStderr(false);
    // The sink holds this, so the destructor must take it out before the members go. The lock
    // covers messages logged from other threads.
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() {
    Engine::Debug::SetSink({});
    Engine::Debug::SetStderr(true);
  }
  std::vector<std::string> Errors() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> errors;
    for (const Line& line : lines_) {
      if (line.level == Engine::Debug::Level::Error) errors.push_back(line.text);
    }
    return errors;
  }
  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Gives an empty string when the file cannot be opened.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  // directory_iterator promises no order, so the names are sorted to make results comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace SettingsTest
