/*
 * Shortens the creation time by a divisor while the boost runs and restores it with a divisor of
 * 1.
 */
#include "Ads/RewBlocks/CreateTimeBonus.h"

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Upgrade/UpgradeMoney.h"

void CreateTimeBonus::SetCreationBonus(int value) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  MnPr& mn = *hub->mnPr;
  mn.creationTime_rwrdBonus = value;
  if (!hub->upgradeMoney) return;
  const UpgradeMoney& up = *hub->upgradeMoney;
  // Rebuilt from the upgrade level each time, so repeated grants do not stack. With a coefficient
  // of 0.5 at level 4 the base is 6, and a value of 2 gives 3.
  const float base = 8.0f - up.createSpeedIncrease_coef * static_cast<float>(up.createSpeedUP_Lv);
  mn.timeToCreate = base / static_cast<float>(value);
}

void CreateTimeBonus::StartBlock() {
  timeBonus = duration;
  if (timeLeft > 0) RunTimer(timeBonus);
  quaCost = price;
}

void CreateTimeBonus::RewardBonus() { Grant(timeBonus, timeBonus); }
void CreateTimeBonus::RecalcBonus() { SetCreationBonus(divisor); }
void CreateTimeBonus::ResetBonus() { SetCreationBonus(1); }
