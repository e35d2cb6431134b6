/*
 * Works out where the data folder lies, creates it on demand and builds the file paths inside it.
 * DataDir joins the parts: the stored override and the environment go through ResolveDataDir, the
 * result is made absolute, and CreateDirectories makes what is missing. Nothing is cached but the
 * override, so each call to DataDir, SettingsFile or LogFile resolves and checks the folder again.
 */
#include "Engine/Platform/Paths.h"

#include "Engine/Debug.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace Engine::Paths {
namespace {

// Guards OverrideValue; as function-local statics, both are built on first use and so work even
// during static initialisation.
std::mutex& OverrideMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& OverrideValue() {
  static std::string value;
  return value;
}

std::optional<std::string> NonEmpty(const EnvLookup& env, std::string_view name) {
  std::optional<std::string> value = env(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Join(const std::string& base, const char* tail) {
  std::string joined = StripTrailingSlashes(base);
  // The root keeps its slash when stripped, so adding another would give "//tail".
  if (joined != "/") joined += '/';
  joined += tail;
  return joined;
}

std::string Absolute(const std::string& path) {
  // Only relative paths are rewritten: "./data/" called from /srv becomes "/srv/data". Empty stays
  // empty, which is what clears the override.
  if (path.empty() || path.front() == '/') return path;
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return path;
  return StripTrailingSlashes(absolute.lexically_normal().string());
}

}  // namespace

std::string ResolveDataDir(const EnvLookup& env, const std::string& overridePath) {
  if (!overridePath.empty()) return StripTrailingSlashes(overridePath);
  if (auto dir = NonEmpty(env, "NUCLEON_DATA_DIR")) return StripTrailingSlashes(*dir);
  // NonEmpty has already turned an empty value into nullopt, so front() has a character to read.
  if (auto xdg = NonEmpty(env, "XDG_DATA_HOME"); xdg && xdg->front() == '/') return Join(*xdg, "nucleon");
  if (auto home = NonEmpty(env, "HOME")) return Join(*home, ".local/share/nucleon");
  return "nucleon-data";
}

std::optional<std::string> SystemEnv(std::string_view name) {
  const std::string key(name);
  // An empty HOME counts as missing here, so it reaches the user database too.
  if (const char* value = std::getenv(key.c_str()); value && *value) return std::string(value);
  if (key == "HOME") {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fixed fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // A return of 0 with a null result means the user has no entry. pw_dir points into buffer, so
    // it is copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && *result->pw_dir) {
      return std::string(result->pw_dir);
    }
  }
  return std::nullopt;
}

void SetDataDirOverride(const std::string& path) {
  // Resolved now, so a later change of working folder does not move the data folder.
  std::string absolute = Absolute(path);
  std::lock_guard lock(OverrideMutex());
  OverrideValue() = std::move(absolute);
}

std::string DataDirOverride() {
  std::lock_guard lock(OverrideMutex());
  return OverrideValue();
}

bool CreateDirectories(const std::string& path, unsigned mode, std::string* error) {
  if (path.empty()) {
    if (error) *error = "empty path";
    return false;
  }
  // Walk down from the root, making each missing component.
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    // Searching from pos + 1 steps past a leading slash: "/a/b" yields "/a", then at npos the
    // whole path. Prefixes ending in a slash, as from "/a//b", name nothing new and are skipped.
    pos = path.find('/', pos + 1);
    const std::string prefix = path.substr(0, pos);
    if (prefix.empty() || prefix.back() == '/') continue;
    struct stat st {};
    if (stat(prefix.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      if (error) *error = "\"" + prefix + "\" exists and is not a folder";
      return false;
    }
    // Another process may create the folder between stat and mkdir, so EEXIST is no failure; the
    // stat after the loop settles whether it is a folder.
    if (mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
      if (error) *error = "cannot create \"" + prefix + "\": " + std::strerror(errno);
      return false;
    }
  }
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error) *error = "\"" + path + "\" is not a folder";
    return false;
  }
  return true;
}

std::string DataDir() {
  const std::string dir = Absolute(ResolveDataDir(SystemEnv, DataDirOverride()));
  std::string error;
  if (!CreateDirectories(dir, 0700, &error)) {
    Debug::LogError("Cannot create the data folder \"" + dir + "\": " + error);
  }
  return dir;
}

std::string SettingsFile() { return Join(DataDir(), "settings.sqlite3"); }

std::string LogFile() { return Join(DataDir(), "nucleon.log"); }

}  // namespace Engine::Paths
