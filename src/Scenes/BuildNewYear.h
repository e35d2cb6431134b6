#pragma once

namespace Engine {
class Scene;
}
class LnObj;

// The New Year panel (greeting with its gift, or the operators' message) on the panel layer, the
// switch that opens it from the shared announcement document, and the scene's document store.
// Call before the loader is built.
void BuildNewYear(Engine::Scene& scene, LnObj& hub);
