#pragma once
#include "Ads/RewBlocks/RewardBlocks.h"
#include "Main_Singlton/FireBStats.h"

// Antimatter x2: the antimatter per second doubled while it runs, 15 minutes a grant.
class AntimaterBonus : public RewardBlocks {
 public:
  static constexpr int duration = 900;
  static constexpr int multiplier = 2;
  static constexpr int price = 2;

  static inline int timeBonus = duration;

  void RewardBonus() override;
  void ResetBonus() override;
  void RecalcBonus() override;
  void StartBlock() override;

  static void ResetStatics() { timeBonus = duration; }

 protected:
  void QuantEvent() const override { FireBStats::Anitmater_x2_15Min(); }
  int GrantSeconds() const override { return timeBonus; }

 private:
  // The HUD's antimatter per second, boosted by factor.
  static void SpeedText(int factor);
};
