#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The bonus-for-progress panel on the panel layer (six rows fed by main-game progress, the
// header countdown and the help pages), its button on the event screen, and the three badges of
// running boosts beside the gun. Hands the rows and the badges to the lines, which take them when
// they are first built: call after the event screen is built and before the loader.
void BuildBonusForProgress(Engine::Scene& scene, LnObj& hub);
