/*
 * Makes the one cloud-save controller of a scene and hands it the games-service bridge, which is
 * looked up first and created only when the scene has none. The hub's pointer is the mark that the
 * controller exists. The local service is installed apart from this, for the process rather than a
 * scene.
 */
#include "Scenes/SaveWiring.h"

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/IGamesService.h"
#include "Engine/Services/LocalGamesService.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/SaveControler.h"

GPServises* GamesServiceBridge(Engine::Scene& scene) {
  if (GPServises* made = scene.FindObjectOfType<GPServises>(true)) return made;
  return scene.CreateObject("GPServises", scene.Find("Managers"))->AddComponent<GPServises>();
}

SaveControler* BuildSaveWiring(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managers) {
  // Built once per scene: a second controller would make every copy twice.
  if (hub.saveControler) return hub.saveControler;
  SaveControler* controler = scene.CreateObject("SaveControler", managers)->AddComponent<SaveControler>();
  controler->gPServises = GamesServiceBridge(scene);
  hub.saveControler = controler;
  return controler;
}

void UseLocalGamesService(const std::string& dataDir) {
  // The slash is added here, so dataDir comes without one: "data" gives "data/cloud".
  Engine::GamesService::Set(std::make_shared<Engine::LocalGamesService>(dataDir + "/cloud"));
}
