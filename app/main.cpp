// The desktop window: the front end's showcase scene (every widget kind, a small merge field),
// or with --game the game's own main scene, as the game's executable will run it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "demo/DemoScene.h"
#include "frontend/GameWindow.h"
#include "frontend/Window.h"

namespace {

// Prints to stdout in both cases, after --help and after an unknown argument; only the line naming
// the bad argument goes to stderr. puts adds the final newline, so the text ends without one.
void Usage() {
  std::puts(
      "nucleon_window [--demo | --game [--data-dir PATH]] [--size WxH] [--frames N] [--screenshot FILE.png]\n"
      "               [--timing] [--busy] [--no-sound]\n"
      "  --demo        the front end's showcase scene (the default)\n"
      "  --game        the game's main scene (saved game and settings in the data folder)\n"
      "  --size WxH    window size in pixels (default 540x960)\n"
      "  --frames N    stop after N frames\n"
      "  --screenshot  write the last frame as a PNG\n"
      "  --timing      log the renderer's frame times and memory every 600 frames\n"
      "  --busy        every slot filled and the panel open (the renderer's budget case)\n"
      "  --no-sound    do not open the audio device");
}

}  // namespace

// Arguments are read left to right and later ones win, so "--game --demo" runs the demo. Exit
// codes: 0 after help, 2 for an unknown argument, otherwise whatever the run returns.
int main(int argc, char** argv) {
  Frontend::WindowOptions options;
  bool busy = false;
  bool game = false;
  SessionOptions session;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances i, so the loop doesn't read the value again as an option. After the last argument
    // it yields "", never null, which keeps sscanf, atoi and the string assignments valid.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--demo") {
      game = false;
    } else if (a == "--game") {
      game = true;
    } else if (a == "--data-dir") {
      session.dataDir = next();
    } else if (a == "--size") {
      int w = 0;
      int h = 0;
      // Both numbers must parse and be positive: "720x1280" is taken, while "720" or "0x960"
      // leaves the default size in place.
      if (std::sscanf(next(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
        options.width = w;
        options.height = h;
      }
    } else if (a == "--frames") {
      // Text that isn't a number gives 0, which means run until quit.
      options.maxFrames = std::atoi(next());
    } else if (a == "--screenshot") {
      options.screenshotPath = next();
    } else if (a == "--timing") {
      options.timingLog = true;
    } else if (a == "--busy") {
      busy = true;
    } else if (a == "--no-sound") {
      options.audio = false;
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", a.c_str());
      Usage();
      return 2;
    }
  }
  // Returns before any demo setup, so --busy has no effect here; session, and with it --data-dir,
  // is used only on this path.
  if (game) return Frontend::RunGameWindow(session, options);
  Engine::Application::targetFrameRate = 60;
  // The screen the scene is built for is the window's, known before the first object exists.
  Frontend::ScreenMapping::ForWindow(options.width, options.height).Apply();
  auto scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::SystemClock>());
  Frontend::Demo::DemoScene demo = Frontend::Demo::BuildDemoScene(*scene);
  options.glyphTexts = Frontend::Demo::DemoTexts();
  options.onBack = [field = demo.field] { return field->ClosePanel(); };
  if (busy) {
    // Slot i gets level i (slot 0 level 0, slot 5 level 5), so no two slots share a level.
    for (int i = 0; i < Frontend::Demo::DemoField::kSlots; ++i) demo.field->levels[static_cast<std::size_t>(i)] = i;
    demo.field->autoCreate = false;
    demo.field->OpenPanel();
  }
  const int code = Frontend::RunWindowed(*scene, options);
  // The scene must outlive the window's use of it, so it is destroyed only once RunWindowed has
  // returned, while demo and options still exist.
  scene.reset();
  return code;
}
