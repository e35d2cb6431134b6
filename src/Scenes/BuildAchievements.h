#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The achievements: the HUD button with its notification dot (bottom-right corner), the
// achievements panel (rank block with stars, 15 track blocks in a scrolling list, the list of
// ranks) and the rank-change panel on the panel layer, wired into the hub's Achivement and the
// switchboard's achivePanel and sceinsStatusChange. The hub's Achivement and OpenClosePanels must
// exist already; call before the loader is built, so the switchboard's start finds the panels.
void BuildAchievements(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas,
                       Engine::GameObject* panelLayer);
