/*
 * Doubles the antimatter profit by setting a multiplier in the resource state, and sets it back to
 * 1 at the end. The base speed is never changed here; only the HUD text is multiplied.
 */
#include "Ads/RewBlocks/AntimaterBonus.h"

#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

MnPr* Mn() { return LnObj::sin ? LnObj::sin->mnPr : nullptr; }

}  // namespace

void AntimaterBonus::SpeedText(int factor) {
  LnObj* hub = LnObj::sin;
  MnPr* mn = Mn();
  if (!hub || !mn || !hub->infoTxt) return;
  // A base speed of 5 with factor 2 is shown as 10.
  const float shown = mn->antimatterSpeed * static_cast<float>(factor);
  TXTForm::FormStrFloat(hub->infoTxt->antimaterSpeedTxt, static_cast<double>(shown), '+', "/sec");
}

void AntimaterBonus::StartBlock() {
  timeBonus = duration;
  // Time left over at the start means the boost is still running, so its timer resumes and the HUD
  // shows the boosted speed again.
  if (timeLeft > 0) {
    RunTimer(timeBonus);
    // The multiplier restored by the load.
    if (MnPr* mn = Mn()) SpeedText(mn->antimaterProfit_rwrdBonus);
  }
  quaCost = price;
}

void AntimaterBonus::RewardBonus() { Grant(timeBonus, timeBonus); }

void AntimaterBonus::RecalcBonus() {
  MnPr* mn = Mn();
  if (!mn) return;
  mn->antimaterProfit_rwrdBonus = multiplier;
  SpeedText(multiplier);
}

void AntimaterBonus::ResetBonus() {
  MnPr* mn = Mn();
  if (!mn) return;
  mn->antimaterProfit_rwrdBonus = 1;
  SpeedText(1);
}
