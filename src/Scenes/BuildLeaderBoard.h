#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The award table of the online event (a panel on the panel layer, opened from every location
// menu beside the online event's entry), the games-service leaderboard score with its HUD button,
// the ticket counters of the earlier competition and their refund panel. Needs the HUD, the panel
// layer and the location menus; call before the loader is built.
void BuildLeaderBoard(Engine::Scene& scene, LnObj& hub);
