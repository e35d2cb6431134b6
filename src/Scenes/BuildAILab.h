#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The AI lab's managers beside the others: the unlock frame and the lab's table, known to the
// hub, and the seven bonus lines under the lab (hub.ai must be set). Call before the loader is
// built.
void BuildAILab(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);

// The online identity beside the other managers, known to the hub; it finds the scene's online
// event controller itself. Call before the loader is built.
void BuildOnlineIdentity(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);
