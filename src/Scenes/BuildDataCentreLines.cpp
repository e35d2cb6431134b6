#include "Scenes/BuildDataCentre.h"

#include "Scenes/SceneKit.h"

void BuildDataCentreLines(SceneKit&, LnObj&, Engine::GameObject*, Engine::GameObject*) {}
