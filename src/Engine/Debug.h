#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The engine's log: three levels, to stderr and to a log file once one is set.
namespace Debug {

enum class Level { Message, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Opens (appends to) the log file; an empty path closes it.
void SetLogFile(const std::string& path);
// Mirrors every line to stderr; on by default.
void SetStderr(bool on);
// Tests capture lines here; an empty function removes the sink.
void SetSink(std::function<void(Level, std::string_view)> sink);

}  // namespace Debug
}  // namespace Engine
