#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace NucleonServer {

// The command line of nucleon-server.
struct ServerOptions {
  std::string listen = "127.0.0.1";
  int port = 0;  // 0: a free port
  std::string portFile;
  std::string dbPath = "./nucleon-server.db";
  int64_t activeSeconds = 432000;
  int64_t pendingSeconds = 86400;
  std::optional<int64_t> startTime;
  bool testControls = false;
  bool help = false;
};

// Nothing, with `error` set, when the line is not understood.
std::optional<ServerOptions> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* UsageText();

}  // namespace NucleonServer
