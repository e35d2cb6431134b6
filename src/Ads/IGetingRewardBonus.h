#pragma once

// Everything a free reward pays out to: a screen asks for its reward and is paid back through
// RewardBonus.
class IGetingRewardBonus {
 public:
  virtual ~IGetingRewardBonus() = default;
  // The receiver asks for its reward (as a rule: its reward button goes dark, then
  // Ads::ShowReward with itself).
  virtual void ShowRewardAds() = 0;
  // The reward is paid; the receiver applies it.
  virtual void RewardBonus() = 0;
};
