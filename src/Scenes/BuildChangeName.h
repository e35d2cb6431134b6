#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The name change of the event screen's rating list: its button beside the player's name (shown
// with the rating list) and the panel with the current name, the input field and the accept
// button. Call after the event screen is built.
void BuildChangeName(Engine::Scene& scene, LnObj& hub);
