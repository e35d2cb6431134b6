#include "frontend/GameWindow.h"

#include <functional>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"

namespace Frontend {

// Escape is the phone's back key: it presses the close button (an object named "Close") of the
// panel on top, the last one shown on the highest canvas.
bool PressTopClose(Engine::Scene& scene) {
  // A canvas with nothing to press (an effect drawn over a panel) is no screen of its own.
  std::function<bool(const Engine::GameObject*)> hasButton = [&](const Engine::GameObject* o) {
    if (!o->activeInHierarchy()) return false;
    if (o->GetComponent<Engine::Button>()) return true;
    for (const Engine::GameObject* child : o->children())
      if (hasButton(child)) return true;
    return false;
  };
  Engine::GameObject* bestRoot = nullptr;
  int bestOrder = 0;
  for (Engine::GameObject* root : scene.roots()) {
    const Engine::Canvas* c = root->GetComponent<Engine::Canvas>();
    if (!c || !root->activeInHierarchy() || !hasButton(root)) continue;
    if (!bestRoot || c->sortingOrder >= bestOrder) {
      bestRoot = root;
      bestOrder = c->sortingOrder;
    }
  }
  if (!bestRoot) return false;
  Engine::Button* close = nullptr;
  std::function<void(Engine::GameObject*)> walk = [&](Engine::GameObject* o) {
    if (!o->activeInHierarchy()) return;
    if (o->name == "Close")
      if (auto* b = o->GetComponent<Engine::Button>()) close = b;
    for (Engine::GameObject* child : o->children()) walk(child);
  };
  walk(bestRoot);
  return close && close->Press();
}

int RunGameWindow(const SessionOptions& sessionOptions, WindowOptions window) {
  ScreenMapping::ForWindow(window.width, window.height).Apply();
  GameSession session(sessionOptions);
  window.onFrame = [&session] { session.Frame(); };
  window.onQuit = [&session] { session.Quit(); };
  if (!window.onBack) window.onBack = [&session] { return PressTopClose(session.scene()); };
  const int code = RunWindowed(session.scene(), window);
  if (code != 0) Engine::Debug::LogError("The window could not open; run with --headless on machines without a display");
  return code;
}

}  // namespace Frontend
