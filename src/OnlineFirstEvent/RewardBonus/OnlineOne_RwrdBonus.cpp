#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

void OnlineOne_RwrdBonus::StartBlock() {
  autoFire = infinityBonusTime || timerAutoFire > 0;
  autoGet = infinityBonusTime || timerAutoGet > 0;
  autoFireEvent.Raise();
  autoGetEvent.Raise();
}

void OnlineOne_RwrdBonus::ResetStatics() {
  infinityBonusTime = false;
  autoFire = false;
  timerAutoFire = 0;
  autoGet = false;
  timerAutoGet = 0;
  autoFireEvent.Clear();
  autoGetEvent.Clear();
}
