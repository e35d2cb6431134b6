#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The main screen's small widgets on the HUD: the tip ticker and the end-of-game bar along the
// bottom edge, and the auto-merge indicator on the auto-merge button.
void BuildWidgets(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas);
