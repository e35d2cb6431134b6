#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"

#include "Main_Singlton/LnObj.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {
void Take(Boost& b, int32_t seconds) {
  b.currentTimer = seconds > 0 ? seconds : 0;
  b.isActive = b.currentTimer > 0;
  b.multiplier = b.isActive ? b.maxMultiplier : 1;
}
}  // namespace

void OnlineOne_5x60sec::StartBlock() {
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  if (!m) return;
  const SaveData_OnlineFirst& r = m->saveDataOnlineFirst;
  Take(speedGun, r.rwwrx5_SpeedTimer);
  Take(mevUp, r.rwwrx5_MevTimer);
  Take(prestigeSpeed, r.rwwrx5_PrestigeTimer);
}
