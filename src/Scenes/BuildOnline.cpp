#include "Scenes/BuildOnline.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/LnObj.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

void BuildOnline(Engine::Scene& scene, LnObj& hub) {
  Engine::GameObject* online = scene.CreateObject("OnlineControl");
  auto* cycle = online->AddComponent<OnlineEventControler>();
  cycle->server = online->AddComponent<GetPaleyerDatasInServer>();
  hub.onlineControler = cycle;

  Engine::GameObject* event = scene.CreateObject("OnlineFirst");
  MnPr_OnlineFirst* manager = event->AddComponent<MnPr_OnlineFirst>();
  manager->prestige = event->AddComponent<PrestigeOnlineFirst>();
  manager->offlineProgressBoost = event->AddComponent<OnlineFisrt_BoostForOfflineProgress>();
  hub.mnPr_Online1 = manager;
  hub.dataOnlineFirst = event->AddComponent<DataBaseOnlineFirst>();
  cycle->eventManager = manager;
}
