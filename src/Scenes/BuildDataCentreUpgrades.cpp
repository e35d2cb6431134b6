#include "Scenes/BuildDataCentre.h"

#include "Scenes/SceneKit.h"

void BuildDataCentreUpgrades(SceneKit&, LnObj&, Engine::GameObject*, Engine::GameObject*) {}
