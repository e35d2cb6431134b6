#pragma once

namespace Engine {
class Scene;
}
struct MainScene;

// The small widgets that sit on other builders' screens: the reward button's checker and the
// connectivity probe beside the reward service, the quant balance of the boosts panel, the
// countdown on the superposition reward, the palette of the end-of-game bar, the fireworks of
// the new-element greeting, the signal round the main field, the neuron tiles of the science
// lab and the shop's scanner. Runs once every screen is built.
void PlaceWidgets(Engine::Scene& scene, MainScene& main);
