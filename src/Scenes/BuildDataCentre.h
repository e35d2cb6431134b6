#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
struct SceneKit;

// The data centre's screen (built hidden by the locations' builder) and its panels on the main
// panel layer. Call after the locations and the legendary seats are built.
void BuildDataCentre(Engine::Scene& scene, LnObj& hub);

// The parts, each in its own file; screen is the data centre's canvas, layer the main panel
// layer.
// The line rows, the offer and quick buy, the technology markers and card, the prestige
// button, the circle and the line information panels.
void BuildDataCentreLines(SceneKit& ui, LnObj& hub, Engine::GameObject* screen, Engine::GameObject* layer);
// The transistor prestige panel, the gold-transistor panel and the data-centre tutorial.
void BuildDataCentrePrestige(SceneKit& ui, LnObj& hub, Engine::GameObject* screen, Engine::GameObject* layer);
// The techno-upgrade shop, the techno-point and restart panels.
void BuildDataCentreUpgrades(SceneKit& ui, LnObj& hub, Engine::GameObject* screen, Engine::GameObject* layer);
// The help panels and the timed reward offers.
void BuildDataCentreHelp(SceneKit& ui, LnObj& hub, Engine::GameObject* screen, Engine::GameObject* layer);
