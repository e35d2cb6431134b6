#pragma once

namespace Engine {
class Scene;
}
struct MainScene;

// The panel layer of the main screen (its canvas and camera over the location, the darkening
// background), the energy shop panel on it and the HUD button that opens the shop, wired into
// the switchboard and the shop of an already built main scene.
void BuildPanels(Engine::Scene& scene, MainScene& out);
