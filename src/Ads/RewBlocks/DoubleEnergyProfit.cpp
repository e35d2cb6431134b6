/*
 * Turns the energy boost on and off by writing a factor into the hub's MnPr and having atom
 * profits recomputed, while the base class keeps the time.
 */
#include "Ads/RewBlocks/DoubleEnergyProfit.h"

#include "Atoms/AllSlots.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"

namespace {

void SetEnergyBonus(int value) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  hub->mnPr->energyProfit_rwrdBonus = value;
  // Atoms store their computed profit, so a new factor needs this pass to reach them.
  if (hub->allSlots) Calc::AppointNewProfit_Atoms();
}

}  // namespace

void DoubleEnergyProfit::StartBlock() {
  timeBonus = duration;
  if (timeLeft > 0) RunTimer(timeBonus);
  quaCost = price;
}

void DoubleEnergyProfit::RewardBonus() { Grant(timeBonus, timeBonus); }
void DoubleEnergyProfit::RecalcBonus() { SetEnergyBonus(multiplier); }
void DoubleEnergyProfit::ResetBonus() { SetEnergyBonus(1); }
