#include "Scenes/BuildDataCentre.h"

#include "Scenes/SceneKit.h"

void BuildDataCentrePrestige(SceneKit&, LnObj&, Engine::GameObject*, Engine::GameObject*) {}
