#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// What the lab's shell adds: the tutorial, the open-a-new-location panel, the access notice and
// the scientists' grid area.
struct ScienceLabPanels {};

// Builds on the lab's screen root and its panel layer (under which the switchboard's backdrop
// already lies) the lab's shell panels, and sets the switchboard's fields for them.
ScienceLabPanels BuildScienceLabPanels(Engine::Scene& scene, LnObj& hub, Engine::GameObject* labRoot,
                                       Engine::GameObject* panels);
