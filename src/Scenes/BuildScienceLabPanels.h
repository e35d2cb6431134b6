#pragma once
#include <array>

#include "Scenes/BuildScienceSeats.h"

namespace Engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Scene;
class Text;
}  // namespace Engine
class ColliderInfoBlock;
class LearningScients;
class LnObj;
class PositionSciens;
class ScienceAccsesAllowedPanel;

// What the lab's shell adds: the tutorial, the open-a-new-location panel, the access notice and
// the scientists' grid area.
struct ScienceLabPanels {
  // The access notice's check, on an object that is up from the start.
  ScienceAccsesAllowedPanel* access = nullptr;

  // The tutorial: its panel, its steps in order, the moves between them and its closing.
  LearningScients* learning = nullptr;
  Engine::GameObject* learningPanel = nullptr;
  std::array<Engine::GameObject*, 7> steps{};
  // next[k] leads from step k to step k + 1, back[k] from step k + 1 to step k.
  std::array<Engine::Button*, 6> next{};
  std::array<Engine::Button*, 6> back{};
  // The last step's gift.
  Engine::Button* takeGift = nullptr;
  Engine::Button* learningClose = nullptr;

  // The open-a-new-location panel with its two ways of opening and its close control.
  ColliderInfoBlock* location = nullptr;
  Engine::GameObject* locationPanel = nullptr;
  Engine::Button* researchButton = nullptr;
  Engine::Button* quantButton = nullptr;
  Engine::Button* locationClose = nullptr;

  // The scientists' grid area.
  PositionSciens* position = nullptr;
  Engine::GameObject* scientistsArea = nullptr;
  Engine::GridLayoutGroup* grid = nullptr;

  // The seats in the grid and the scientists' panels.
  ScienceSeats seats;
};

// Builds on the lab's screen root and its panel layer (under which the switchboard's backdrop
// already lies) the lab's shell panels, and sets the switchboard's fields for them.
ScienceLabPanels BuildScienceLabPanels(Engine::Scene& scene, LnObj& hub, Engine::GameObject* labRoot,
                                       Engine::GameObject* panels);
