/*
 * Runs the offer of offline prestige points while its panel is shown. OnEnable reopens the offer
 * and paints the points and the time; either raise then changes the static total in P in place,
 * and GetPrestigeBonus takes it. ShowRewardAds and QuantBonus share the rewardedWasShowed flag, so
 * using one shuts the other until the panel is enabled again.
 */
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst_OfflinePanel.h"

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

namespace {
using P = PrestigeOnlineFirst;

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}
}  // namespace

void PrestigeOnlineFirst_OfflinePanel::Start() { TXTForm::FormStr(quantCostTxt, static_cast<double>(quantCost)); }

void PrestigeOnlineFirst_OfflinePanel::OnEnable() {
  // Must be cleared before CheckRwrdBttns, which would otherwise lock both buttons again.
  rewardedWasShowed = false;
  // CheckRwrdBttns never turns this button on, so it is done here.
  SetInteractable(quantBonus, true);
  CheckRwrdBttns();
  AppointValue();
  TXTForm::FormatToStringTime3(timerOffline, static_cast<double>(P::timer_Offline));
  EventMaster::changeRewardStatus_Event.Add(this, &PrestigeOnlineFirst_OfflinePanel::CheckRwrdBttns);
}

void PrestigeOnlineFirst_OfflinePanel::OnDisable() {
  EventMaster::changeRewardStatus_Event.Remove(this, &PrestigeOnlineFirst_OfflinePanel::CheckRwrdBttns);
}

void PrestigeOnlineFirst_OfflinePanel::AppointValue() {
  TXTForm::FormStrFloat6(prestigeValue, static_cast<double>(P::totoalPrestige_Offline));
}

void PrestigeOnlineFirst_OfflinePanel::RaisesUsed() {
  SetInteractable(quantBonus, false);
  SetInteractable(rwrdBttn, false);
  rewardedWasShowed = true;
}

void PrestigeOnlineFirst_OfflinePanel::CheckRwrdBttns() {
  // A reward status change can arrive after a raise was used; this branch keeps both buttons
  // locked then.
  if (rewardedWasShowed) {
    SetInteractable(quantBonus, false);
    SetInteractable(rwrdBttn, false);
    return;
  }
  SetInteractable(rwrdBttn, Ads::instance && Ads::instance->CheckRewardStatus());
}

void PrestigeOnlineFirst_OfflinePanel::ShowRewardAds() {
  // One raise per showing of the offer.
  if (rewardedWasShowed) return;
  if (!Ads::instance) {
    Engine::Debug::LogWarning("PrestigeOnlineFirst_OfflinePanel: the reward service is not there; nothing is paid");
    return;
  }
  // With no service the method has already returned, so the offer stays unused and the quant raise
  // remains possible.
  Ads::instance->ShowReward(this);
  RaisesUsed();
}

void PrestigeOnlineFirst_OfflinePanel::RewardBonus() {
  // For example, 200 points become 300.
  P::totoalPrestige_Offline = P::totoalPrestige_Offline * 1.5f;
  AppointValue();
}

void PrestigeOnlineFirst_OfflinePanel::QuantBonus() {
  // Quants never go for a second raise of the same offer.
  if (rewardedWasShowed) return;
  // Tested before anything is taken or marked, so a refusal leaves both raises open.
  if (!QuantPurchase::Affordable(quantCost)) return;
  LnObj::sin->IncreaseQuants(-quantCost);
  P::totoalPrestige_Offline = P::totoalPrestige_Offline * 2.0f;
  AppointValue();
  RaisesUsed();
  FireBStats::OnlineFirst_PrestigeOffline();
}

void PrestigeOnlineFirst_OfflinePanel::GetPrestigeBonus() {
  // No amount is passed, as the raises have already changed the shared total. The points are
  // credited before the panel is switched.
  if (LnObj::sin && LnObj::sin->mnPr_Online1 && LnObj::sin->mnPr_Online1->prestige)
    LnObj::sin->mnPr_Online1->prestige->Increase_PrestigeOffline();
  if (OpenClose_OnlineFirst_Panel::instance) OpenClose_OnlineFirst_Panel::instance->Open_Offline_Prestige_Panel();
}
