/*
 * Turns the chosen pair's multiplier and time into one payout and hands it over. Enabling the
 * panel picks the resource from the multiplier line's number, computes and writes the figures, and
 * only then subscribes to ai_Ups_Event, which recomputes them while the panel is open. GetBonus
 * pays the stored figures and calculates nothing anew, so CalcBonusValue must have run for the
 * current pair first.
 */
#include "Sciens/AI/Panel_AI_Bonus.h"

#include "Atoms/FieldSound.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_MultiBonus.h"

namespace {

// Returns the pair only when both of its lines are set, so a caller that gets a pointer may read
// either line without a test of its own.
const AI_MultiBonus* Chosen() {
  const AI_MultiBonus* pair = AI_MultiBonus::ai_MultiBonus;
  return pair && pair->multiplierLine && pair->timeLine ? pair : nullptr;
}

}  // namespace

void Panel_AI_Bonus::Start() {
  translate.Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &Panel_AI_Bonus::AppointTranslate);
}

void Panel_AI_Bonus::OnEnable() {
  const AI_MultiBonus* pair = Chosen();
  // Opened before any pair was chosen: nothing to show or pay.
  if (!pair) {
    if (getBonus) getBonus->interactable = false;
    return;
  }
  switch (pair->multiplierLine->number) {
    case 2: bonusNum = 1; break;
    case 4: bonusNum = 2; break;
    default: bonusNum = 0; break;
  }
  if (bonusImage && static_cast<size_t>(bonusNum) < bonusSprite.size())
    bonusImage->sprite = bonusSprite[static_cast<size_t>(bonusNum)];
  CalcBonusValue();
  AppointText();
  CheckGetButton();
  EventMaster::ai_Ups_Event.Add(this, &Panel_AI_Bonus::CheckGetButton);
  EventMaster::ai_Ups_Event.Add(this, &Panel_AI_Bonus::CalcAndAppointText);
}

void Panel_AI_Bonus::OnDisable() {
  // Stays closed when the screen around it comes back.
  gameObject()->SetActive(false);
  EventMaster::ai_Ups_Event.Remove(this, &Panel_AI_Bonus::CheckGetButton);
  EventMaster::ai_Ups_Event.Remove(this, &Panel_AI_Bonus::CalcAndAppointText);
}

void Panel_AI_Bonus::CalcBonusValue() {
  const AI_MultiBonus* pair = Chosen();
  const LnObj* hub = LnObj::sin;
  if (!pair || !hub || !hub->mnPr) return;
  // The product acts as a number of seconds of production. A multiplier of 1.5 and a time of 20
  // give 30, so a speed of 100 per second pays 3000.
  const float v = pair->multiplierLine->total_Bonus * pair->timeLine->total_Bonus;
  const MnPr& mn = *hub->mnPr;
  switch (bonusNum) {
    case 0:
      TXTForm::FormStr(speedNow_Txt, mn.moneySpeed, "+", " /sec");
      // Energy has its own LargeNum field, while the other two cases share bonus_Know_Data;
      // bonusNum tells which of the two fields is current.
      bonus_Energy = mn.moneySpeed * static_cast<double>(v);
      TXTForm::FormStr(bonus_Txt, bonus_Energy, "+", "");
      break;
    case 1:
      TXTForm::FormStrSceins(speedNow_Txt, mn.knowledgeSpeed, '+', " /sec");
      bonus_Know_Data = v * mn.knowledgeSpeed;
      TXTForm::FormStr(bonus_Txt, bonus_Know_Data, "+", "");
      break;
    default: {
      const double flops = hub->computerLinePr ? hub->computerLinePr->flops_speed : 0.0;
      TXTForm::FormStrSceins(speedNow_Txt, flops, '+', " /sec");
      bonus_Know_Data = v * flops;
      TXTForm::FormStr(bonus_Txt, bonus_Know_Data, "+", "");
      break;
    }
  }
}

void Panel_AI_Bonus::AppointText() {
  const AI_MultiBonus* pair = Chosen();
  if (!pair) return;
  TXTForm::FormStrSceins(time_Txt, pair->timeLine->total_Bonus, ' ', " sec");
  TXTForm::FormStrSceins(multiplier_Txt, pair->multiplierLine->total_Bonus, 'x', "");
}

void Panel_AI_Bonus::CheckGetButton() {
  const AI_MultiBonus* pair = Chosen();
  if (getBonus) getBonus->interactable = pair && pair->CanGetBonus();
}

void Panel_AI_Bonus::CalcAndAppointText() {
  CalcBonusValue();
  AppointText();
}

void Panel_AI_Bonus::GetBonus() {
  AI_MultiBonus* pair = AI_MultiBonus::ai_MultiBonus;
  // Chosen() also covers a null pair, so it has to stand before the call through the pointer.
  if (!Chosen() || !pair->CanGetBonus()) return;
  // The figures are copied out because the event raised during the payment runs CalcBonusValue,
  // which overwrites the panel's own fields.
  AI_MultiBonus::Payout p;
  p.bonusNum = bonusNum;
  p.bonus_Energy = bonus_Energy;
  p.bonus_Know_Data = bonus_Know_Data;
  // Pays, resets the pair and raises ai_Ups_Event.
  pair->GetBonus(p);
  Close();
}

void Panel_AI_Bonus::Close() {
  FieldSound::Play("button");
  gameObject()->SetActive(false);
}
