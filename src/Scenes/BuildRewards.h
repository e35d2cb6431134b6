#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class Ads;
class AdsPanel;
class AllBonusForQuant;
class DoubleEnergyProfit;
class AntimaterBonus;
class CreateTimeBonus;
class AutoMergeBonus;
class GetAtomReward;
class RewardBttnVisual;
class SlotAtomRew;

// The reward service and the boosts in the main scene, with their screens once built.
struct RewardsWiring {
  Ads* ads = nullptr;
  DoubleEnergyProfit* doubleEnergyProfit = nullptr;
  AntimaterBonus* antimaterBonus = nullptr;
  CreateTimeBonus* createTimeBonus = nullptr;
  AutoMergeBonus* autoMergeBonus = nullptr;
  GetAtomReward* getAtomReward = nullptr;

  // The boosts panel on the panel layer and the shared reward button on the HUD.
  AdsPanel* adsPanel = nullptr;
  SlotAtomRew* slotAtomRew = nullptr;
  AllBonusForQuant* allBonusForQuant = nullptr;
  RewardBttnVisual* rewardButton = nullptr;
};

// Creates the service and the boosts, one object each under managersParent (objects that stay
// active, so the boosts' countdowns go on while their panel is closed). The atom reward takes
// the hub's atom creator. Call before the loader is built.
RewardsWiring BuildRewards(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);

// The same, and their screens: the boosts panel on panelLayer (the switchboard's adsPanel) and
// the shared reward button on hudCanvas that opens it. Call once the panel layer exists and
// before the loader is built.
RewardsWiring BuildRewards(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent,
                           Engine::GameObject* hudCanvas, Engine::GameObject* panelLayer);

// Only the screens, for managers that are already built (w as BuildRewards returned it, or
// found in the scene); fills in w's screen fields. Either screen is skipped when its canvas
// is missing.
void BuildRewardsScreens(Engine::Scene& scene, LnObj& hub, RewardsWiring& w, Engine::GameObject* hudCanvas,
                         Engine::GameObject* panelLayer);
