#pragma once
#include "Scenes/BuildScienceLabPanels.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The science lab's screen as built.
struct ScienceLabWiring {
  Engine::GameObject* root = nullptr;
  // The layer of the lab's modal panels, over the lab's location menu.
  Engine::GameObject* panels = nullptr;
  ScienceLabPanels shell;
};

// Fills the lab's screen (built hidden by the locations' builder): the panel layer with the
// switchboard's backdrop, the research tree with its card, and the lab's shell panels. Call
// after the locations are built.
ScienceLabWiring BuildScienceLab(Engine::Scene& scene, LnObj& hub);
