#pragma once
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Scene;
}  // namespace Engine
namespace Engine {
class Text;
}
class ByUransRods;
class FakEczo;
class LnObj;
class MergeRods;
class SlotForMerge;

// The slot-purchase panel's controls, for the panel's own component to draw.
struct SlotPanelWidgets {
  Engine::GameObject* panel = nullptr;
  Engine::Text* costTxt = nullptr;
  Engine::Button* costBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* allBttn = nullptr;
};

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
  // On the panel layer, made by BuildReactorPanels.
  SlotPanelWidgets slotPanel;
  Engine::GameObject* congratulationPanel = nullptr;
  Engine::GameObject* newLevelPanel = nullptr;
  Engine::Button* newLevelButton = nullptr;
};

// The reactor's managers under managersParent (tables, level and bonuses, rod field, rod
// creation and purchase, production level) with the hub's fields set, and the reactor screen
// with its 24 rod slots, the buy button, the filling bar, the production bar and the level
// display, wired to them.
ReactorScene BuildReactor(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);

// The reactor's panels on the panel layer (built after it): opening a closed slot, the full
// reactor and the new production level, each set on the switchboard.
void BuildReactorSlotPanels(Engine::Scene& scene, LnObj& hub, Engine::GameObject* layer, ReactorScene& reactor);
