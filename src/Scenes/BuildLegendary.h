#pragma once

namespace Engine {
class Scene;
}  // namespace Engine
class LnObj;

// One legendary seat on each location's screen, under that screen's panels and menu, filled
// into the seat holder in location order; and the legendary shop, its hire card and the
// legend's card on the main panel layer, wired to the main switchboard. Call after the
// locations and the lab are built and before the panels are moved into their safe area.
void BuildLegendary(Engine::Scene& scene, LnObj& hub);
