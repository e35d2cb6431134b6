#include "Scenes/BuildRewards.h"

#include "Ads/Ads.h"
#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Ads/RewBlocks/GetAtomReward.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/LnObj.h"

namespace {

template <class T>
T* Manager(Engine::Scene& scene, Engine::GameObject* parent, const char* name) {
  return scene.CreateObject(name, parent)->AddComponent<T>();
}

}  // namespace

RewardsWiring BuildRewards(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent) {
  RewardsWiring w;
  w.ads = Manager<Ads>(scene, managersParent, "Ads");
  w.doubleEnergyProfit = Manager<DoubleEnergyProfit>(scene, managersParent, "DoubleEnergyProfit");
  w.antimaterBonus = Manager<AntimaterBonus>(scene, managersParent, "AntimaterBonus");
  w.createTimeBonus = Manager<CreateTimeBonus>(scene, managersParent, "CreateTimeBonus");
  w.autoMergeBonus = Manager<AutoMergeBonus>(scene, managersParent, "AutoMergeBonus");
  w.getAtomReward = Manager<GetAtomReward>(scene, managersParent, "GetAtomReward");
  w.getAtomReward->atomCreater = hub.atomCreater;
  return w;
}
