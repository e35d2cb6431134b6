#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The antimatter shop panel on the panel layer and the HUD button that opens it through the
// switchboard, with the marker that an upgrade is affordable; wired into the hub's shop model
// and switchboard. The hub's superposition upgrade becomes the panel's last row (its object moves
// into the panel), with its confirmation window over the panel.
void BuildAntimatterShop(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas,
                         Engine::GameObject* panelLayer);
