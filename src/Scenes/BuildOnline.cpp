/*
 * Builds the managers of the online event as components on two objects, OnlineControl and
 * OnlineFirst, and joins them by raw pointers. The event cycle and the event manager share one
 * server client, and both are published on the hub for other code to find. Since the links are
 * copied from one another, the order of the assignments matters. A second call would create a
 * second set and point the hub at it.
 */
#include "Scenes/BuildOnline.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/LnObj.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

void BuildOnline(Engine::Scene& scene, LnObj& hub) {
  Engine::GameObject* online = scene.CreateObject("OnlineControl");
  auto* cycle = online->AddComponent<OnlineEventControler>();
  cycle->server = online->AddComponent<GetPaleyerDatasInServer>();
  hub.onlineControler = cycle;

  // The event's parts live while the game runs; only the manager's own object is shown while
  // an event is played, so its fixed step runs only then.
  Engine::GameObject* event = scene.CreateObject("OnlineFirst");
  hub.dataOnlineFirst = event->AddComponent<DataBaseOnlineFirst>();
  Engine::GameObject* managerGo = scene.CreateObject("EventManager", event);
  MnPr_OnlineFirst* manager = managerGo->AddComponent<MnPr_OnlineFirst>();
  // Copies the pointer set on cycle above, so the client has to be added first; both then use the
  // same instance.
  manager->server = cycle->server;
  manager->prestige = event->AddComponent<PrestigeOnlineFirst>();
  manager->offlineProgressBoost = event->AddComponent<OnlineFisrt_BoostForOfflineProgress>();
  manager->rwrdx5 = event->AddComponent<OnlineOne_5x60sec>();
  manager->rwrdBonus = event->AddComponent<OnlineOne_RwrdBonus>();
  manager->allBulets = event->AddComponent<AllBulletsList>();
  manager->legendaryUps = event->AddComponent<OnlineFirstLegendary>();
  manager->blockCells = event->AddComponent<BlockCells>();
  manager->gun = event->AddComponent<EnergoGun>();
  manager->gun->upgradeGun = event->AddComponent<UpgradeGun>();
  // legendaryUps gets the BlockCells instance that the manager holds, so this line must stay below
  // both assignments.
  manager->legendaryUps->blockCells = manager->blockCells;
  managerGo->SetActive(false);
  hub.mnPr_Online1 = manager;
  cycle->eventManager = manager;
}
