#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The online bonus shop and the running online bonuses list on the panel layer, the bonus icon on
// the HUD that opens the list, and the location bar's way into the shop. Hands the shop screen and
// the icon to the shop logic, which uses them at start-up: call before the loader.
void BuildOnlineBonusShop(Engine::Scene& scene, LnObj& hub);
