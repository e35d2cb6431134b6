#pragma once
#include "Ads/RewBlocks/RewardBlocks.h"
#include "Main_Singlton/FireBStats.h"

// Energy x2: every atom's profit doubled while it runs, 15 minutes a grant.
class DoubleEnergyProfit : public RewardBlocks {
 public:
  static constexpr int duration = 900;
  static constexpr int multiplier = 2;
  static constexpr int price = 2;

  // Seconds added per grant.
  static inline int timeBonus = duration;

  void RewardBonus() override;
  void ResetBonus() override;
  void RecalcBonus() override;
  void StartBlock() override;

  static void ResetStatics() { timeBonus = duration; }

 protected:
  void QuantEvent() const override { FireBStats::Energy_x2_15Min(); }
  int GrantSeconds() const override { return timeBonus; }
};
