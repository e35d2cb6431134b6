/*
 * A timed boost that hands its price, grant length and creation-speed effect to the countdown
 * inherited from RewardBlocks, which calls back through the overrides.
 */
#pragma once
#include "Ads/RewBlocks/RewardBlocks.h"
#include "Main_Singlton/FireBStats.h"

// Creation x5: the creation time divided by 5 while it runs, 5 minutes a grant.
class CreateTimeBonus : public RewardBlocks {
 public:
  static constexpr int duration = 300;
  static constexpr int divisor = 5;
  static constexpr int price = 2;

  static inline int timeBonus = duration;

  void RewardBonus() override;
  void ResetBonus() override;
  void RecalcBonus() override;
  void StartBlock() override;

  static void ResetStatics() { timeBonus = duration; }

 protected:
  void QuantEvent() const override { FireBStats::Create_AtomSpeed_x5_5min(); }
  // Also read when the countdown resumes on enable, so the bar is again measured against one
  // grant.
  int GrantSeconds() const override { return timeBonus; }

 private:
  static void SetCreationBonus(int value);
};
