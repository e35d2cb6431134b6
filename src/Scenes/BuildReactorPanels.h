#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class UpSomeLvlRods;
struct ReactorScene;

// The reactor screen's own panels: the level-all panel with its button beside the filling bar,
// and the texts of the filling bar's info panels. Returns the level-all panel.
UpSomeLvlRods* BuildReactorScreenPanels(Engine::Scene& scene, LnObj& hub, ReactorScene& reactor);

// The reactor's panels on the panel layer, each set on the switchboard: the rod panel, the slot
// purchase, the research-cap notice, the new production level, the congratulation on a full
// reactor, the bonus choice and its confirmation.
void BuildReactorPanels(Engine::Scene& scene, LnObj& hub, Engine::GameObject* layer, const ReactorScene& reactor);
