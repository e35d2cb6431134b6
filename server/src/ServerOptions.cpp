/*
 * Turns the command line into a ServerOptions, going through the arguments once from left to
 * right. Two local helpers fetch what follows an option: one takes the next argument as text, the
 * other also parses it and checks its range. The first problem ends the parse with a message in
 * error; a repeated option overwrites its earlier value, and --help is noted without stopping the
 * loop.
 */
#include "ServerOptions.h"

#include <string_view>

#include "InputRules.h"

namespace NucleonServer {

// Unix times and periods are kept well inside 64 bits so the schedule's sums cannot overflow.
constexpr int64_t kMaxSeconds = 100000000000LL;

// The defaults named here are plain text and have to be kept equal to the initial values in
// ServerOptions, such as 432000 and 86400 seconds.
const char* UsageText() {
  return "usage: nucleon-server [options]\n"
         "  --listen ADDR           address to listen on (default 127.0.0.1)\n"
         "  --port N                port; 0 picks a free one (default 0)\n"
         "  --port-file PATH        write the bound port there once listening\n"
         "  --db PATH               SQLite database file (default ./nucleon-server.db)\n"
         "  --active-seconds N      length of an event (default 432000)\n"
         "  --pending-seconds N     gap between events (default 86400)\n"
         "  --start-time UNIX       start of event 1 (default: the first start's time, kept in the database)\n"
         "  --test-controls         enable the /test/ endpoints (clock, faults, seeding)\n"
         "  --help                  this text\n";
}

std::optional<ServerOptions> ParseOptions(int argc, const char* const* argv, std::string& error) {
  ServerOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Stepping i here makes the loop skip the value. arg still views the option's own text, so
    // messages name the option and not its value.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    auto number = [&](int64_t min, int64_t max, int64_t& out) {
      std::string v;
      if (!value(v)) return false;
      // ParseCount enforces the upper bound; the lower one is checked here, so --active-seconds 0
      // fails while --pending-seconds 0 passes.
      auto n = ParseCount(v, max);
      if (!n || *n < min) {
        error = std::string(arg) + " wants a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
      }
      out = *n;
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--listen") {
      if (!value(o.listen)) return std::nullopt;
    } else if (arg == "--port") {
      int64_t p = 0;
      if (!number(0, 65535, p)) return std::nullopt;
      o.port = static_cast<int>(p);
    } else if (arg == "--port-file") {
      if (!value(o.portFile)) return std::nullopt;
    } else if (arg == "--db") {
      if (!value(o.dbPath)) return std::nullopt;
    } else if (arg == "--active-seconds") {
      if (!number(1, kMaxSeconds, o.activeSeconds)) return std::nullopt;
    } else if (arg == "--pending-seconds") {
      if (!number(0, kMaxSeconds, o.pendingSeconds)) return std::nullopt;
    } else if (arg == "--start-time") {
      int64_t t = 0;
      if (!number(0, kMaxSeconds, t)) return std::nullopt;
      o.startTime = t;
    } else if (arg == "--test-controls") {
      o.testControls = true;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace NucleonServer
