#include "Scenes/SaveWiring.h"

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/IGamesService.h"
#include "Engine/Services/LocalGamesService.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/SaveControler.h"

SaveControler* BuildSaveWiring(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managers) {
  SaveControler* controler = scene.CreateObject("SaveControler", managers)->AddComponent<SaveControler>();
  hub.saveControler = controler;
  return controler;
}

void UseLocalGamesService(const std::string& dataDir) {
  Engine::GamesService::Set(std::make_shared<Engine::LocalGamesService>(dataDir + "/cloud"));
}
