#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The gun event's upgrade panels: the gun's upgrades, the event scientist and the bullets, with
// their buttons under the gun and the bullet in use beside it. Needs the event's screen built.
void BuildOnlineFirstUpgrades(Engine::Scene& scene, LnObj& hub);
