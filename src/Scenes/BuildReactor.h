#pragma once
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Scene;
}  // namespace Engine
class ByUransRods;
class FakEczo;
class LnObj;
class MergeRods;
class SlotForMerge;
class UpSomeLvlRods;

// What the reactor's builder made, for the location switcher and for tests.
struct ReactorScene {
  // The reactor screen: built inactive, shown by the location switcher.
  Engine::GameObject* root = nullptr;
  std::vector<SlotForMerge*> slots;
  ByUransRods* buy = nullptr;
  Engine::Button* buyButton = nullptr;
  Engine::Button* fillingButton = nullptr;
  MergeRods* merge = nullptr;
  FakEczo* fake = nullptr;
  // The level-all panel on the screen, opened by its button beside the filling bar.
  UpSomeLvlRods* upAll = nullptr;
};

// The reactor's managers under managersParent (tables, level and bonuses, rod field, rod
// creation and purchase, production level) with the hub's fields set, and the reactor screen
// with its 24 rod slots, the buy button, the filling bar, the production bar and the level
// display, the level-all panel and the filling bar's info panels, wired to them. The panels of
// the panel layer come from BuildReactorPanels once that layer exists.
ReactorScene BuildReactor(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);
