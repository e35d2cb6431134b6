/*
 * Sells and gives away auto-merge charges by three routes: a free reward, quants and antimatter.
 * All of them end in AddCharges, which updates the count and the HUD.
 */
#include "Ads/RewBlocks/AutoMergeBonus.h"

#include <climits>

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Engine/Debug.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"

void AutoMergeBonus::Start() { quantCost = price; }

void AutoMergeBonus::AddCharges(int n) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  MnPr& mn = *hub->mnPr;
  // A saved count near the top must not wrap round to nothing.
  mn.autoMerging = mn.autoMerging > INT_MAX - n ? INT_MAX : mn.autoMerging + n;
  if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->autoMergingTxt, static_cast<double>(mn.autoMerging));
}

void AutoMergeBonus::ShowRewardAds() {
  if (!Ads::instance) {
    Engine::Debug::LogWarning("AutoMergeBonus: the reward service is not there; nothing is paid");
    return;
  }
  // The service calls RewardBonus back within this call, and the shared cool-down restarts.
  Ads::instance->ShowReward(this);
}

void AutoMergeBonus::RewardBonus() { AddCharges(rewardCharges); }

void AutoMergeBonus::RewardBonusQuant() {
  // The price is taken first; with too few quants no charges are added and nothing is reported.
  if (!QuantPurchase::TakeQuants(quantCost)) return;
  RewardBonus();
  FireBStats::AutoMegre_250();
}

void AutoMergeBonus::AutoMerge_Antimater() {
  LnObj* hub = LnObj::sin;
  // Exactly 50 antimatter is enough, and the check keeps the score from going below zero.
  if (!hub || !hub->mnPr || hub->mnPr->antimatterScore < antimatterPrice) return;
  hub->Antimater_Inc(-antimatterPrice);
  AddCharges(antimatterCharges);
}
