/*
 * Sells collider attempts, either for neutrinos in an amount picked on the slider or as a fixed
 * pack for quants. The chosen amount and its price are shared between the steps: the slider
 * handler sets both, the reward raises the amount alone, and the purchase reads them. Opening the
 * panel and completing a purchase run the same setup, which works out the limit from the neutrinos
 * left and returns the slider to zero.
 */
#include "Collider/ByAttemps.h"

#include <cmath>

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

MnPr* Resources() { return LnObj::sin ? LnObj::sin->mnPr : nullptr; }

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

// Half of the given amount is shown: 40 chosen attempts announce 20 extra.
void ShowReward(Engine::Text* text, double amount) { TXTForm::FormStrSceins(text, amount * 50 / 100, "+", ""); }

}  // namespace

void ByAttemps::OnEnable() {
  CheckBttn();
  StartBlock();
}

void ByAttemps::CheckBttn() {
  const bool chosen = quaToBy != 0;
  SetInteractable(yesBttn, chosen);
  // The reward is a share of the chosen amount, so with nothing chosen there would be nothing to
  // add.
  SetInteractable(rwrdBttn, chosen && Ads::instance && Ads::instance->rewardTime);
}

void ByAttemps::StartBlock() {
  const DataBaseCollider* c = Collider();
  const MnPr* mn = Resources();
  if (!c || !mn) return;
  // Rounded down so that the far end of the slider can be paid for: 11000 neutrinos at 2500 each
  // allow 4 attempts.
  maxCount = std::floor(mn->prestigeScore / static_cast<float>(c->costOneAttemp));
  TXTForm::FormStr(attemtQuaNowTxt, static_cast<double>(c->attemtQua));
  TXTForm::FormStr(neitrinoCostTxt, 0.0);
  ShowReward(RewardPlusTxt, static_cast<double>(quaToBy));
  if (slider) {
    // The slider goes to 0 before its maximum changes, so an old position cannot lie above a lower
    // new limit.
    slider->SetValue(0);
    slider->SetMaxValue(maxCount);
  }
  SetInteractable(closeBttn, true);
}

void ByAttemps::SetValue(float valueNow) {
  const DataBaseCollider* c = Collider();
  if (!c) return;
  neitrinoCost = static_cast<float>(c->costOneAttemp) * valueNow;
  // A plain overwrite: moving the slider after a reward drops the extra attempts and returns to
  // the paid amount.
  quaToBy = valueNow;
  CheckBttn();
  TXTForm::FormStr(neitrinoCostTxt, static_cast<double>(neitrinoCost));
  TXTForm::FormStr(quanityAttempsTxt, static_cast<double>(quaToBy));
  ShowReward(RewardPlusTxt, static_cast<double>(valueNow));
}

void ByAttemps::ByAttempt() {
  DataBaseCollider* c = Collider();
  const MnPr* mn = Resources();
  if (!c || !mn || !LnObj::sin) return;
  // The slider keeps the price within the neutrinos of the moment the panel opened; nothing
  // is bought on credit or for nothing.
  if (!(quaToBy > 0) || neitrinoCost > mn->prestigeScore) return;
  // The price dates from the last slider move, so rewarded attempts come free: 40 chosen cost
  // 100000 neutrinos and, after the reward, deliver 60.
  LnObj::sin->Neitrino_Inc(-neitrinoCost);
  c->attemtQua += quaToBy;
  FieldSound::Play("upparams");
  StartBlock();
  ShowAttemptsOnScreen();
}

void ByAttemps::ByAttempt_Quants() {
  DataBaseCollider* c = Collider();
  LnObj* hub = LnObj::sin;
  const MnPr* mn = Resources();
  if (!c || !mn || !hub) return;
  // Too few quants lead to the shop panel, with nothing spent and no attempts added.
  if (mn->quant < quantPrice) {
    FieldSound::Play("menuopen");
    if (hub->openClosePanels) hub->openClosePanels->OpenShopPanel();
    return;
  }
  hub->IncreaseQuants(-quantPrice);
  c->attemtQua += quantAttempts;
  Calc::AppointNewProfit_Atoms();
  FieldSound::Play("upparams");
  StartBlock();
  ShowAttemptsOnScreen();
  FireBStats::Collider_ByIngections();
}

void ByAttemps::ShowRewardAds() {
  if (!Ads::instance) return;
  Ads::instance->ShowReward(this);
  // Only the reward button goes dark: the player may still leave without buying, keeping the
  // reward's extra attempts on the slider's amount until the panel is opened again.
  SetInteractable(rwrdBttn, false);
}

void ByAttemps::RewardBonus() {
  // Turns 40 into 60. Price and slider stay untouched, which is what makes the extra half free.
  quaToBy += quaToBy * 50 / 100;
  TXTForm::FormStr(quanityAttempsTxt, static_cast<double>(quaToBy));
}

void ByAttemps::ShowAttemptsOnScreen() {
  const DataBaseCollider* c = Collider();
  Engine::Text* screen = attemtQuaNow2Txt;
  // When no text is assigned here, the one held by particleMan is used, so the count on the
  // collider screen still follows a purchase.
  if (!screen && LnObj::sin && LnObj::sin->particleMan) screen = LnObj::sin->particleMan->attemtQuaNow2Txt;
  if (c) TXTForm::FormStr(screen, static_cast<double>(c->attemtQua));
}
