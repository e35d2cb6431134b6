#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The module generator's objects in a scene: the scene instance of its tables, the generator
// panel, the three card slots with their cards and frames, the pending card and the compare
// card, wired into the hub and CardProgress (created here when the hub has none yet).
void BuildCardGenerator(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);
