#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The online event's screen on its location canvas, with its side panels on the panel layer.
void BuildOnlineFirstScreen(Engine::Scene& scene, LnObj& hub);
