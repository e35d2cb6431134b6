#pragma once
#include "Scenes/GameSession.h"
#include "frontend/Window.h"

namespace Frontend {

// The back key: presses the close button (an object named "Close") of the panel on top, the last
// one shown on the highest active canvas. Returns whether one was pressed.
bool PressTopClose(Engine::Scene& scene);

// The game's session in a window: the engine's screen is set from the window's size before the
// main scene is built, the session runs each frame (its clock, its quit with the save hooks),
// the window draws it. Returns the exit code (1 when no window could be opened).
int RunGameWindow(const SessionOptions& session, WindowOptions window = {});

}  // namespace Frontend
