/*
 * Runs two timed contracts, auto fire and auto get, that are gained by a free reward or bought
 * with quants. StartBlock restores them from their timers and subscribes CheckRwrdBonusStatus to
 * the one-second event, which counts them down. Grants and expiries pass through OnAutoFire and
 * OnAutoGet, which set the flag, timer and text and then raise the event for listeners. Once
 * infinityBonusTime is set, the countdown and the purchase and reward presses return at once.
 */
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }

// Bought time only ever adds, and never wraps round into a negative count.
int32_t AddTime(int32_t timer, int32_t time) {
  // Summed in 64 bits and then capped: 100 plus 60 gives 160, 100 plus -5 stays 100, and a sum
  // above the int32_t maximum becomes that maximum.
  const int64_t sum = static_cast<int64_t>(timer) + std::max<int32_t>(time, 0);
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void TimerText(Engine::Text* text, int32_t timer) { TXTForm::FormatToStringTime3(text, static_cast<double>(timer)); }

// One second off a running contract; true when its time is up. A contract whose time was
// taken away (a new event's fresh record) ends at 0, not below, so later time counts in full.
bool CountDown(int32_t& timer) {
  // From 2 the result is 1 and false, from 1 it is 0 and true, so a contract of 60 lasts 60 ticks.
  timer = timer > 1 ? timer - 1 : 0;
  return timer <= 0;
}

}  // namespace

void OnlineOne_RwrdBonus::StartBlock() {
  AppointQuantCost();
  // A time of 0 switches the contract on without lengthening it. The infinite contract comes back
  // even when its timer is 0.
  if (timerAutoFire > 0 || infinityBonusTime) OnAutoFire(true, 0);
  if (timerAutoGet > 0 || infinityBonusTime) OnAutoGet(true, 0);
  // Must follow the two calls above, which write timer texts that the infinite contract clears.
  CloseOpenInfinitySing();
  if (!subscribedToEvents) {
    EventMaster::timerMain_Event.Add(this, &OnlineOne_RwrdBonus::CheckRwrdBonusStatus);
    subscribedToEvents = true;
  }
  OpenInfinityPanel();
}

void OnlineOne_RwrdBonus::AppointQuantCost() {
  TXTForm::FormStr(autoFire_QuantCost_text, static_cast<double>(costQuant));
  TXTForm::FormStr(autoGet_QuantCost_text, static_cast<double>(costQuant));
  TXTForm::FormStr(max_QuantCost_text, static_cast<double>(costQuant_Big));
  TXTForm::FormStr(infinity_QuantCost_text, static_cast<double>(costQuant_Infinity));
}

void OnlineOne_RwrdBonus::OnAutoFire(bool isOn, int32_t time) {
  autoFire = isOn;
  // New time is added to what is left: 30 seconds plus 60 gives 90. Switching off leaves the timer
  // alone, since CountDown has already brought it to 0.
  if (isOn) timerAutoFire = AddTime(timerAutoFire, time);
  TimerText(timerAutoFire_Txt, timerAutoFire);
  // Raised last, so a listener reads the new flag and timer.
  autoFireEvent.Raise();
}

void OnlineOne_RwrdBonus::OnAutoGet(bool isOn, int32_t time) {
  autoGet = isOn;
  if (isOn) {
    timerAutoGet = AddTime(timerAutoGet, time);
    MnPr_OnlineFirst* m = Manager();
    // Switching on collects at once from cells that are already filled instead of leaving them
    // waiting.
    if (!BlockCells::emptyCells && m) m->GetAllMeVsAndClearCells();
  }
  TimerText(timerAutoGet_Txt, timerAutoGet);
  autoGetEvent.Raise();
}

void OnlineOne_RwrdBonus::CheckRwrdBonusStatus() {
  if (infinityBonusTime) return;
  if (autoFire) {
    // This also clears autoFire, so the next tick skips the contract and the expiry event is
    // raised once.
    if (CountDown(timerAutoFire)) OnAutoFire(false, 0);
    TimerText(timerAutoFire_Txt, timerAutoFire);
  }
  if (autoGet) {
    if (CountDown(timerAutoGet)) OnAutoGet(false, 0);
    TimerText(timerAutoGet_Txt, timerAutoGet);
  }
}

void OnlineOne_RwrdBonus::PressShowRewardAds(int32_t num) {
  if (infinityBonusTime) return;
  // Stored before the reward is requested, because RewardBonus is told nothing about which
  // contract was pressed.
  rwrdBlockNum = num;
  ShowRewardAds();
}

void OnlineOne_RwrdBonus::ShowRewardAds() {
  if (!Ads::instance) {
    Engine::Debug::LogWarning("OnlineOne_RwrdBonus: the reward service is not there; nothing is paid");
    return;
  }
  Ads::instance->ShowReward(this);
}

void OnlineOne_RwrdBonus::RewardBonus() {
  // Here 1 is auto get and 0 is auto fire; another number grants nothing.
  if (rwrdBlockNum == 1) {
    OnAutoGet(true, baseTimer_AutoGet);
  } else if (rwrdBlockNum == 0) {
    OnAutoFire(true, baseTimer_AutoFire);
  }
}

void OnlineOne_RwrdBonus::PressByToQuant(int32_t num) {
  if (infinityBonusTime) return;
  // Only the two contracts can be bought: another number must not take quants for nothing.
  if (num != 0 && num != 1) {
    Engine::Debug::LogWarning("OnlineOne_RwrdBonus: no contract " + std::to_string(num) + "; nothing is bought");
    return;
  }
  rwrdBlockNum = num;
  // The price is tested before it is taken, so a refusal changes no contract.
  if (!QuantPurchase::Affordable(costQuant)) return;
  LnObj::sin->IncreaseQuants(-costQuant);
  if (num == 1) {
    OnAutoGet(true, baseTimer_AutoGet);
    FireBStats::OnlineFirst_AutoGet();
  } else {
    OnAutoFire(true, baseTimer_AutoFire);
    FireBStats::OnlineFirst_AutoImpulse();
  }
}

void OnlineOne_RwrdBonus::ByAllIn_60_Minits() {
  if (infinityBonusTime) return;
  if (!QuantPurchase::Affordable(costQuant_Big)) return;
  LnObj::sin->IncreaseQuants(-costQuant_Big);
  // Each contract gets the full hour on top of its own remaining time, so the two may still end at
  // different moments.
  OnAutoFire(true, oneHour);
  OnAutoGet(true, oneHour);
  // This number matches neither contract in RewardBonus, so a reward pays nothing until a press
  // chooses 0 or 1 again.
  rwrdBlockNum = 3;
  FireBStats::OnlineFirst_AdsCOntract_1hour();
}

void OnlineOne_RwrdBonus::ByAllInfinity() {
  if (infinityBonusTime) return;
  if (!QuantPurchase::Affordable(costQuant_Infinity)) return;
  LnObj::sin->IncreaseQuants(-costQuant_Infinity);
  // Read once so that both contracts get the same addition.
  const int32_t toEnd = OnlineEventControler::curentTimeToEnd;
  OnAutoFire(true, toEnd);
  OnAutoGet(true, toEnd);
  // Set before the two calls below, which show or hide their objects by this flag. The signs come
  // after OnAutoFire and OnAutoGet, so the times these wrote are wiped.
  infinityBonusTime = true;
  OpenInfinityPanel();
  CloseOpenInfinitySing();
  // Nothing counts down until the event ends; the next start subscribes again.
  EventMaster::timerMain_Event.Remove(this, &OnlineOne_RwrdBonus::CheckRwrdBonusStatus);
  subscribedToEvents = false;
  FireBStats::OnlineFirst_AdsCOntract_Infinity();
}

void OnlineOne_RwrdBonus::CloseOpenInfinitySing() {
  if (autoGetInfinity_GO) autoGetInfinity_GO->SetActive(infinityBonusTime);
  if (autoFireInfinity_GO) autoFireInfinity_GO->SetActive(infinityBonusTime);
  // A timed contract keeps its text; the infinite one shows its sign in place of a number.
  if (!infinityBonusTime) return;
  if (timerAutoFire_Txt) timerAutoFire_Txt->text.clear();
  if (timerAutoGet_Txt) timerAutoGet_Txt->text.clear();
}

void OnlineOne_RwrdBonus::OpenInfinityPanel() {
  if (infinityVisualGO) infinityVisualGO->SetActive(infinityBonusTime);
}

// Returns both contracts to their unbought state without raising the events, then empties the
// listener lists, so whoever needs the events must add itself again.
void OnlineOne_RwrdBonus::ResetStatics() {
  infinityBonusTime = false;
  rwrdBlockNum = 0;
  autoFire = false;
  timerAutoFire = 0;
  autoGet = false;
  timerAutoGet = 0;
  autoFireEvent.Clear();
  autoGetEvent.Clear();
}
