#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The prestige manager (under the scene's "Managers" object), its panel on the panel layer and
// the HUD neutrino counter that opens it, wired into the hub and the switchboard. Call after the
// panel layer and the energy shop's HUD button exist and before the loader is built, so the
// switchboard's start finds the panel.
void BuildPrestige(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas, Engine::GameObject* panelLayer);
