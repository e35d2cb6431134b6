#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The medal plate on the HUD (five medals, shown from the first medal on) and the four medal
// panels on the panel layer: the award, the ability, the mini-game ability and the winner panel,
// wired into the hub's medal manager and the switchboard. The hub's DataMedals and MedalManag
// must exist already; call before the loader is built, so the switchboard's start finds the
// panels.
void BuildMedals(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas, Engine::GameObject* panelLayer);
