#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The gun event's prestige, offline-prestige, boost and contract panels with their buttons on
// the event screen, the boosts' running signs by the gun, and the event tutorial's bubbles.
void BuildOnlineFirstPanels(Engine::Scene& scene, LnObj& hub);
