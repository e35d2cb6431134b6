/*
 * Turns the command line into a SessionOptions and hands it to the headless run or to the game
 * window, whose result becomes the exit code. Arguments are handled left to right, so an earlier
 * one has taken effect by the time a later one is refused. Help ends with 0, a bad number or
 * unknown option with 2.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/GameWindow.h"
#include "OnlineControl/ServerAddress.h"
#include "Scenes/GameSession.h"

namespace {

void Usage() {
  std::printf(
      "usage: nucleon [--headless] [--seconds N] [--data-dir PATH] [--server URL]\n"
      "  (no option)     play in a window\n"
      "  --headless      run without a window and sound, printing the running state\n"
      "  --seconds N     headless: play N seconds of game time as fast as possible, then stop\n"
      "  --data-dir PATH keep the saved game, settings and log in PATH\n"
      "  --server URL    the game server to play against (https, or http on 127.0.0.1, ::1, localhost);\n"
      "                  NUCLEON_SERVER_URL in the environment does the same\n");
}

}  // namespace

int main(int argc, char** argv) {
  SessionOptions options;
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--seconds" && i + 1 < argc) {
      char* end = nullptr;
      options.seconds = std::strtod(argv[++i], &end);
      // Text left after the number, as in 10x, fails the first test; the negated comparison
      // refuses NaN as well as negative values.
      if (*end != '\0' || !(options.seconds >= 0)) {
        std::fprintf(stderr, "nucleon: --seconds needs a number of seconds, not '%s'\n", argv[i]);
        return 2;
      }
      headless = true;
      // Long runs take bigger steps: the creation timer and the tick stay exact per frame.
      options.frameStep = options.seconds > 3600 ? 0.25 : 1.0 / 60.0;
    } else if (arg == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (arg == "--server" && i + 1 < argc) {
      // A refused address is logged and the build's addresses stay.
      if (!ServerAddress::SetOverride(argv[++i]))
        std::fprintf(stderr, "nucleon: --server: '%s' is refused; the built-in server addresses stay\n", argv[i]);
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else {
      // --seconds, --data-dir and --server also land here when they come last, without a value.
      std::fprintf(stderr, "nucleon: unknown option '%s'\n", arg.c_str());
      Usage();
      return 2;
    }
  }
  if (headless) return RunHeadless(options);
  return Frontend::RunGameWindow(options);
}
