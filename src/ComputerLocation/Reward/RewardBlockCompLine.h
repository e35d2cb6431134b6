#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class BonusRwrdObject;
class GoRewardCompLine;
class PanelRewardCompLine;

// The data centre's timed reward offers: every 90 seconds an offer's icon comes up for 45
// seconds; its panel pays a one-minute boost of every line or flops at once, free or for quants.
class RewardBlockCompLine : public Engine::Component, public IGetingRewardBonus {
 public:
  // The offer's price in quants.
  static constexpr int quantCost = 4;
  // Seconds between offers.
  static constexpr int timerRwrd = 90;

  // Multiplies every line's profit: 1, or 10 while the profit offer runs.
  static inline int profitBonusRwrd = 1;
  // Divides every line's fill time: 1, or 5 while the speed offer runs.
  static inline int speedBonusRwrd = 1;
  // Seconds left until the next offer.
  static inline int timerNow = timerRwrd;
  // Kind of the current (or last) offer: 0 profit, 1 speed, 2 and 3 flops of 30 and 60 minutes.
  static inline int rewardNumber = 0;

  // The icon's object, carrying canSeeRwrdBlock.
  Engine::GameObject* rewardBlock = nullptr;
  GoRewardCompLine* canSeeRwrdBlock = nullptr;
  // The running-boost display's object, carrying bonusWorkBLock.
  Engine::GameObject* bonusBlock = nullptr;
  BonusRwrdObject* bonusWorkBLock = nullptr;
  PanelRewardCompLine* panelReward = nullptr;

  // The once-a-second step (on EventMaster::timerMain_Event).
  void ChangeTimer();
  // The kind of a draw from [0, 16).
  int AppointNumOfBomus(int num) const;
  // The panel's free reward: both of its buttons go dark, then the reward service pays.
  void ShowRewardAds() override;
  // The payment: the reward is given 0.1 s later.
  void RewardBonus() override;
  // The panel's quant button: too few quants open the shop, otherwise 4 are taken and paid.
  void RewardBonusQuant();
  // Gives the offer of rewardNumber and closes the panel.
  void RewardBonusTread();

  static void ResetStatics() {
    profitBonusRwrd = 1;
    speedBonusRwrd = 1;
    timerNow = timerRwrd;
    rewardNumber = 0;
  }

 protected:
  void Start() override;

 private:
  void PanelButtons(bool on);
};
