#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The element encyclopedia, the atom info panel and the new-element panel on the panel layer,
// and the HUD button that opens the encyclopedia; wired into the hub, the merger and the
// switchboard. Call after the merger exists and before the loader is built, so the switchboard's
// start finds the panels.
void BuildEncyclopedia(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas, Engine::GameObject* panelLayer);
