#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The panels of a finished online event on the panel layer: the wait for the prizes with its
// countdown, the prize panel with the result's medal card and the take button, and the medal
// gallery of every past result (opened from the achievements panel).
void BuildOnlinePrizes(Engine::Scene& scene, LnObj& hub);
