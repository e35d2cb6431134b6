/*
 * Runs the three boosts and the cool-down of the offer on one shared one-second event. StartBlock
 * must come first: it rebuilds the boosts from the save record, reads the cool-down from the
 * settings and subscribes TimerBlock. A free reward goes through PressBttn, ShowRewardAds and
 * RewardBonus, a purchase through QuantTake; both start a boost and end in GetBonus, which
 * restarts the cool-down.
 */
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"


#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"

namespace {
MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }
}  // namespace

void OnlineOne_5x60sec::StartBlock() {
  MnPr_OnlineFirst* m = Manager();
  // Without a manager there is no record, so the timers start at 0 and the boosts are off with
  // factor 1.
  const SaveData_OnlineFirst* r = m ? &m->saveDataOnlineFirst : nullptr;
  // The visual is passed by value, so speedGun_Vis must be set before this point; a later change
  // to it does not reach the boost.
  speedGun = Boost(BoostType::SpeedGun, "GunSpeed", r ? r->rwwrx5_SpeedTimer : 0, speedGunMultiplier, speedGun_Vis);
  mevUp = Boost(BoostType::Mev, "MevUP", r ? r->rwwrx5_MevTimer : 0, mevMultiplier, mevUp_Vis);
  prestigeSpeed = Boost(BoostType::Prestige, "PrestigeSpeed", r ? r->rwwrx5_PrestigeTimer : 0,
                        prestigeSpeedMultiplier, prestigeSpeed_Vis);

  // With no stored count the player waits the full 600 seconds for the first offer.
  currentTimeForStartRewardBlock = Engine::PlayerPrefs::GetInt(coolDownKey, 0);
  if (currentTimeForStartRewardBlock < 0) {
    // A damaged count would keep the offer shut for good.
    Engine::Debug::LogWarning("OnlineOne_5x60sec: stored cool-down " + std::to_string(currentTimeForStartRewardBlock) +
                              " is below 0, 0 is used");
    currentTimeForStartRewardBlock = 0;
  }
  OpenCloseTimerText_BonusBttn();
  AppointTimer();
  // StartBlock can run again on the same object; the flag keeps one subscription, as TimerBlock
  // counts one second per call.
  if (!subscribedToEvents) {
    EventMaster::timerMain_Event.Add(this, &OnlineOne_5x60sec::TimerBlock);
    subscribedToEvents = true;
  }
}

void OnlineOne_5x60sec::TimerBlock() {
  if (currentTimeForStartRewardBlock < timerBase) {
    ++currentTimeForStartRewardBlock;
    AppointTimer();
    Engine::PlayerPrefs::SetInt(coolDownKey, currentTimeForStartRewardBlock);
    // The button and the timer text switch once, on the tick that goes from 599 to 600; after that
    // the count stands still.
    if (currentTimeForStartRewardBlock >= timerBase) OpenCloseTimerText_BonusBttn();
  }
  speedGun.Tick();
  mevUp.Tick();
  prestigeSpeed.Tick();
}

// Has to run before the reward is paid, because RewardBonus takes no argument and reads the choice
// from here.
void OnlineOne_5x60sec::PressBttn(int32_t num) { rwrdBonusNum = num; }

void OnlineOne_5x60sec::ShowRewardAds() {
  if (!Ads::instance) {
    Engine::Debug::LogWarning("OnlineOne_5x60sec: the reward service is not there; nothing is paid");
    return;
  }
  Ads::instance->ShowReward(this);
}

void OnlineOne_5x60sec::RewardBonus() {
  switch (rwrdBonusNum) {
    case 0:
      speedGun.ActivateBonus(timer_reward);
      break;
    case 1:
      mevUp.ActivateBonus(timer_reward);
      break;
    case 2:
      prestigeSpeed.ActivateBonus(timer_reward);
      break;
    default:
      Engine::Debug::LogWarning("OnlineOne_5x60sec: no boost " + std::to_string(rwrdBonusNum) + " for the reward");
      break;
  }
  GetBonus();
}

void OnlineOne_5x60sec::QuantTake(Boost& boost, int32_t cost, int32_t seconds, void (*report)(int)) {
  // CheckQuants also takes the price, so nothing after this line may refuse the boost.
  if (!CheckQuants(cost)) return;
  boost.ActivateBonus(seconds);
  report(cost);
  GetBonus();
}

void OnlineOne_5x60sec::UpGunSpeed_QuantSmall() {
  QuantTake(speedGun, costQuant_Smallsec, timer_Smallquant, &FireBStats::OnlineFirst_Speed7);
}
void OnlineOne_5x60sec::UpGunSpeed_QuantBig() {
  QuantTake(speedGun, costQuant_Bigsec, timer_Bigquant, &FireBStats::OnlineFirst_Speed7);
}
void OnlineOne_5x60sec::UpMev_QuantSmall() {
  QuantTake(mevUp, costQuant_Smallsec, timer_Smallquant, &FireBStats::OnlineFirst_Mev9);
}
void OnlineOne_5x60sec::UpMev_QuantBig() { QuantTake(mevUp, costQuant_Bigsec, timer_Bigquant, &FireBStats::OnlineFirst_Mev9); }
void OnlineOne_5x60sec::PrestigeSpeed_QuantSmall() {
  QuantTake(prestigeSpeed, costQuant_Smallsec, timer_Smallquant, &FireBStats::OnlineFirst_Prestige5);
}
void OnlineOne_5x60sec::PrestigeSpeed_QuantBig() {
  QuantTake(prestigeSpeed, costQuant_Bigsec, timer_Bigquant, &FireBStats::OnlineFirst_Prestige5);
}

bool OnlineOne_5x60sec::CheckQuants(int32_t cost) {
  // Nothing is deducted on this path, and the caller must stop on false.
  if (!QuantPurchase::Affordable(cost)) return false;
  LnObj::sin->IncreaseQuants(-cost);
  return true;
}

void OnlineOne_5x60sec::GetBonus() {
  currentTimeForStartRewardBlock = 0;
  // Stored at once: a game closed before the next tick must not find the offer open again.
  Engine::PlayerPrefs::SetInt(coolDownKey, currentTimeForStartRewardBlock);
  if (bonusBttn_GO) bonusBttn_GO->interactable = false;
  OpenCloseTimerText_BonusBttn();
  AppointTimer();
  // The take is made on the boost panel: it closes; a panel that is not shown stays shut.
  OpenClose_OnlineFirst_Panel* sw = OpenClose_OnlineFirst_Panel::instance;
  // The call is made only for an open panel because it works as a switch and would open a closed
  // one.
  if (sw && sw->OnlineOne_5x60sec_Panel && sw->OnlineOne_5x60sec_Panel->activeSelf()) sw->Open_OnlineOne_5x60sec_Panel();
}

bool OnlineOne_5x60sec::CheckAllBonus() const { return speedGun.isActive || mevUp.isActive || prestigeSpeed.isActive; }

void OnlineOne_5x60sec::OpenCloseTimerText_BonusBttn() {
  if (timeToBonus_Txt_Go) timeToBonus_Txt_Go->SetActive(currentTimeForStartRewardBlock < timerBase);
  if (bonusBttn_GO) bonusBttn_GO->interactable = currentTimeForStartRewardBlock >= timerBase;
}

void OnlineOne_5x60sec::AppointTimer() {
  // The wait is not rewritten while a boost runs, though it goes on counting. After a 60-second
  // boost the next text comes on tick 61 and shows 600 - 61 = 539 seconds.
  if (currentTimeForStartRewardBlock < timerBase && !CheckAllBonus())
    TXTForm::FormatToStringTime3(timeToBonus_Txt, static_cast<double>(timerBase - currentTimeForStartRewardBlock));
}

// The cool-down lives in the settings and is not touched here.
void OnlineOne_5x60sec::ResetStatics() { rwrdBonusNum = 0; }
