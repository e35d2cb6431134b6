/*
 * Builds the data centre once its screen and the main panel layer are both found by name; the
 * lines come first, since the help part looks up the RewardSpot they make.
 */
#include "Scenes/BuildDataCentre.h"

#include "Engine/Core/Scene.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/SceneKit.h"

void BuildDataCentre(Engine::Scene& scene, LnObj& hub) {
  Engine::GameObject* screen = scene.Find("DataCentre");
  Engine::GameObject* layer = scene.Find("InfoCanvas");
  if (screen == nullptr || layer == nullptr) return;
  SceneKit ui{scene};
  BuildDataCentreLines(ui, hub, screen, layer);
  BuildDataCentrePrestige(ui, hub, screen, layer);
  BuildDataCentreUpgrades(ui, hub, screen, layer);
  BuildDataCentreHelp(ui, hub, screen, layer);
}
