#pragma once

namespace Engine {
class Scene;
}
class LnObj;
struct ReactorScene;

// The reactor's panels: the rod panel, the slot purchase, the research-cap notice, the new
// production level, the congratulation on a full reactor, the bonus choice and its
// confirmation on the panel layer; the level-all panel and the filling panels' texts on the
// reactor screen. A panel the switchboard already holds gets its content built into it.
void BuildReactorPanels(Engine::Scene& scene, LnObj& hub, ReactorScene& reactor);
