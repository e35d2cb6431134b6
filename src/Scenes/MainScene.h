#pragma once
#include <vector>

namespace Engine {
class Button;
class Camera;
class GameObject;
class Scene;
class Text;
}  // namespace Engine
class LnObj;
class Slot;

// The main screen: the hub and every manager, the main field with its slots, the HUD and the
// start-up loader, with every reference wired. The headless game, the tests and the window all
// build the same scene.
struct MainScene {
  static constexpr int slotCount = 20;
  static constexpr int columns = 4;
  // World units between neighbouring slot centres. An atom's disc (radius discRadius) lies
  // within the same-level reach (1.45) of its own slot only: 2.5 - 0.95 > 1.45.
  static constexpr float slotSpacing = 2.5f;
  static constexpr float discRadius = 0.95f;

  LnObj* hub = nullptr;
  Engine::Camera* camera = nullptr;
  Engine::GameObject* hudCanvas = nullptr;
  Engine::GameObject* fieldCanvas = nullptr;
  Engine::Button* createButton = nullptr;
  Engine::Button* autoMergeButton = nullptr;
  std::vector<Slot*> slots;

  // Builds every object into an empty scene; Scene::Begin then runs the loader's creation stage.
  static MainScene Build(Engine::Scene& scene);
};
