#include "Scenes/BuildDataCentre.h"

#include "Scenes/SceneKit.h"

void BuildDataCentreHelp(SceneKit&, LnObj&, Engine::GameObject*, Engine::GameObject*) {}
