/*
 * Keeps one timed boost's flag, factor and visual in step with its timer, the single source of its
 * state. Tick and ActivateBonus change the timer, and CheckActive then derives the rest and has
 * the boosted value recomputed through the manager.
 */
#include "OnlineFirstEvent/RewardBonus/Boost.h"

#include <utility>

#include "Main_Singlton/LnObj.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

namespace {
MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }
}  // namespace

Boost::Boost(BoostType boostTypeBase, std::string nameVal, int32_t Timer, int32_t multiplierBase, BoostVisual visualB)
    : boostType(boostTypeBase), name(std::move(nameVal)), currentTimer(Timer), maxMultiplier(multiplierBase),
      visual(visualB) {
  // Runs after the initializers because it reads currentTimer and maxMultiplier.
  StartBlock();
}

void Boost::StartBlock() {
  isActive = currentTimer > 0;
  multiplier = isActive ? maxMultiplier : 1;
  visual.OpenCloseObject(isActive);
}

void Boost::CheckActive() {
  isActive = currentTimer > 0;
  multiplier = isActive ? maxMultiplier : 1;
  // The factor is set first, so a recalculation that reads it finds the new one.
  AppointChange();
  visual.OpenCloseObject(isActive);
}

void Boost::AppointChange() {
  MnPr_OnlineFirst* m = Manager();
  if (!m) return;
  switch (boostType) {
    case BoostType::SpeedGun:
      if (m->gun) m->gun->CalcGunSpeed();
      break;
    case BoostType::Mev:
      if (m->blockCells) m->blockCells->UpCell_Legendary();
      break;
    case BoostType::Prestige:
      if (m->prestige) m->prestige->CalcPrestigeSpeed();
      break;
  }
}

void Boost::Tick() {
  if (!isActive) return;
  // A boost whose time was taken away (a new event's fresh record) ends at 0, not below.
  currentTimer = currentTimer > 1 ? currentTimer - 1 : 0;
  visual.AppointText(currentTimer, isActive);
  // From 2 the timer goes to 1, then 0, and on that second tick the factor falls back to 1.
  if (currentTimer <= 0) CheckActive();
}

void Boost::ActivateBonus(int32_t timer) {
  currentTimer = timer;
  CheckActive();
}
