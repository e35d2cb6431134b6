/*
 * Turns the levels of two lines into one payout. CalcBonusValue works out the amount from the
 * lines' values and the current production without changing anything. GetBonus(const Payout&)
 * later pays that amount as it was calculated, even if production has changed since, and then
 * empties both lines. The pair shown in the bonus panel is shared through the static
 * ai_MultiBonus.
 */
#include "Sciens/AI/AI_MultiBonus.h"

#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Engine/Core/GameObject.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AI_BonusLine.h"

namespace {

void HideShown(Engine::GameObject* panel) {
  if (panel && panel->activeSelf()) panel->SetActive(false);
}

}  // namespace

void AI_MultiBonus::OnEnable() { HideShown(bonusInfoPanel); }

void AI_MultiBonus::PressBttn() {
  if (AI* ai = LnObj::sin ? LnObj::sin->ai : nullptr) {
    // This pair's own panel is hidden here too and comes back at the end, so one panel remains of
    // the three pairs' and the injections line's.
    for (AI_MultiBonus* pair : {ai->energy_Bonus, ai->know_Bonus, ai->dataCentr_Bonus})
      if (pair) HideShown(pair->bonusInfoPanel);
    if (ai->ingections) HideShown(ai->ingections->infoPanel);
  }
  ai_MultiBonus = this;
  if (bonusInfoPanel) bonusInfoPanel->SetActive(true);
}

void AI_MultiBonus::StartAppoints(int num1, int num2, const SaveMain& svm) {
  if (multiplierLine) multiplierLine->AppointStartValue(num1, svm);
  if (timeLine) timeLine->AppointStartValue(num2, svm);
}

void AI_MultiBonus::SaveDatas(SaveMain& svm) const {
  if (multiplierLine) multiplierLine->SaveDatas(svm);
  if (timeLine) timeLine->SaveDatas(svm);
}

void AI_MultiBonus::GetBonus() {
  if (multiplierLine) multiplierLine->GetBonus();
  if (timeLine) timeLine->GetBonus();
}

int AI_MultiBonus::BonusNum() const {
  if (!multiplierLine) return -1;
  switch (multiplierLine->number) {
    case 0:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    default:
      return -1;
  }
}

float AI_MultiBonus::BonusFactor() const {
  if (!multiplierLine || !timeLine) return 1.0f;
  // A multiplier of 1.5 and a time of 20 give 30, that is, 30 seconds of production. A line at
  // level 0 has the value 1 and leaves the other's value as it is.
  return multiplierLine->total_Bonus * timeLine->total_Bonus;
}

bool AI_MultiBonus::CanGetBonus() const {
  return (multiplierLine && multiplierLine->all_filling > 0) || (timeLine && timeLine->all_filling > 0);
}

AI_MultiBonus::Payout AI_MultiBonus::CalcBonusValue() const {
  // The amounts start at 0 and stay there when the hub or the needed source is missing, though
  // bonusNum still names the kind.
  Payout p;
  p.bonusNum = BonusNum();
  const LnObj* hub = LnObj::sin;
  const MnPr* mn = hub ? hub->mnPr : nullptr;
  const float v = BonusFactor();
  switch (p.bonusNum) {
    case 0:
      if (mn) p.bonus_Energy = mn->moneySpeed * static_cast<double>(v);
      break;
    case 1:
      if (mn) p.bonus_Know_Data = v * mn->knowledgeSpeed;
      break;
    case 2:
      if (hub && hub->computerLinePr) p.bonus_Know_Data = v * hub->computerLinePr->flops_speed;
      break;
    default:
      break;
  }
  return p;
}

void AI_MultiBonus::GetBonus(const Payout& p) {
  LnObj* hub = LnObj::sin;
  // The levels are checked again at payment, so using the same Payout a second time pays nothing:
  // the first payment has put both lines back to level 0.
  if (!CanGetBonus() || p.bonusNum < 0 || p.bonusNum != BonusNum() || !hub) {
    Engine::Debug::LogWarning("AI: a payout was asked of a pair with nothing to pay; nothing changes");
    return;
  }
  switch (p.bonusNum) {
    case 2:
      if (hub->computerLinePr) hub->IcnFlops(p.bonus_Know_Data);
      break;
    case 1:
      if (hub->mnPr) hub->Know_Inc(static_cast<float>(p.bonus_Know_Data));
      break;
    // Only kind 0, energy, gets here, since the check above turned away negative and foreign
    // kinds.
    default:
      if (hub->mnPr) hub->Score_Inc(p.bonus_Energy);
      break;
  }
  // The reset comes before the event, so handlers that redraw the pair read the emptied values.
  GetBonus();
  EventMaster::ai_Ups_Event.Raise();
}
