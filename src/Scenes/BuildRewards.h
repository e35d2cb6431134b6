#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class Ads;
class DoubleEnergyProfit;
class AntimaterBonus;
class CreateTimeBonus;
class AutoMergeBonus;
class GetAtomReward;

// The reward service and the boosts in the main scene.
struct RewardsWiring {
  Ads* ads = nullptr;
  DoubleEnergyProfit* doubleEnergyProfit = nullptr;
  AntimaterBonus* antimaterBonus = nullptr;
  CreateTimeBonus* createTimeBonus = nullptr;
  AutoMergeBonus* autoMergeBonus = nullptr;
  GetAtomReward* getAtomReward = nullptr;
};

// Creates the service and the boosts, one object each under managersParent (objects that stay
// active, so the boosts' countdowns go on while their panel is closed). The atom reward takes
// the hub's atom creator. Call before the loader is built.
RewardsWiring BuildRewards(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);
