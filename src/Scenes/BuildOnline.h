#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The online side's managers: the event cycle, the server client and the event's manager.
void BuildOnline(Engine::Scene& scene, LnObj& hub);
