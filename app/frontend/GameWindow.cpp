#include "frontend/GameWindow.h"

#include "Engine/Debug.h"

namespace Frontend {

int RunGameWindow(const SessionOptions& sessionOptions, WindowOptions window) {
  ScreenMapping::ForWindow(window.width, window.height).Apply();
  GameSession session(sessionOptions);
  window.onFrame = [&session] { session.Frame(); };
  window.onQuit = [&session] { session.Quit(); };
  const int code = RunWindowed(session.scene(), window);
  if (code != 0) Engine::Debug::LogError("The window could not open; run with --headless on machines without a display");
  return code;
}

}  // namespace Frontend
