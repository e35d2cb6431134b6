#pragma once
#include <cstdint>

#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The offer of event prestige points for the time away: raised once, by 1.5 for a free reward
// or by 2 for quants, then taken.
class PrestigeOnlineFirst_OfflinePanel : public Engine::Component, public IGetingRewardBonus {
 public:
  static constexpr int32_t quantCost = 3;

  Engine::Text* prestigeValue = nullptr;
  Engine::Text* timerOffline = nullptr;
  Engine::Text* quantCostTxt = nullptr;
  Engine::Button* quantBonus = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  // One of the two raises was used since the panel was shown.
  bool rewardedWasShowed = false;

  void CheckRwrdBttns();
  void ShowRewardAds() override;
  void RewardBonus() override;
  void QuantBonus();
  // The take button.
  void GetPrestigeBonus();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void AppointValue();
  void RaisesUsed();
};
