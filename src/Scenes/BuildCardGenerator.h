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

// The generator's screen on the location canvas "ModuleGenerator": texts, slots, card views,
// the start control, the countdown block, the drawings chooser and shop, bound to the managers.
void BuildCardGeneratorScreen(Engine::Scene& scene, LnObj& hub);
