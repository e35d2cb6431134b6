#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where the game keeps its files.
namespace Engine::Paths {

// Looks up an environment variable; nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The data folder, without touching the disk: the override when not empty, else
// NUCLEON_DATA_DIR, else $XDG_DATA_HOME/nucleon, else $HOME/.local/share/nucleon,
// else "nucleon-data" in the working folder. Empty variables count as unset, and
// so does a relative XDG_DATA_HOME (the XDG rules say to ignore it). Trailing
// slashes are dropped.
std::string ResolveDataDir(const EnvLookup& env, const std::string& overridePath = "");

// The process environment; HOME falls back to the user database entry.
std::optional<std::string> SystemEnv(std::string_view name);

// Set by the command line's --data-dir; a relative path is taken from the
// working folder at the time of the call. Empty clears it.
void SetDataDirOverride(const std::string& path);
std::string DataDirOverride();

// The resolved data folder, made absolute and created with its missing parents
// (mode 0700) when absent. If it cannot be created the error is logged and the
// path is still returned: the settings store then runs from memory.
std::string DataDir();

// DataDir()/settings.sqlite3 and DataDir()/nucleon.log.
std::string SettingsFile();
std::string LogFile();

// Creates the folder and its missing parents with the given mode. True when it
// exists as a folder afterwards; otherwise false with a reason in error.
bool CreateDirectories(const std::string& path, unsigned mode, std::string* error);

}  // namespace Engine::Paths
