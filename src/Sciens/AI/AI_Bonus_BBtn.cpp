/*
 * Ties a shortcut button to one of the lab's pairs through bonus_numb. The pair is looked up
 * through the hub at each use, so no pointer to it is kept. ai_Ups_Event rewrites the two values
 * after a level gained or a payout, and a press hands the pair on through the static
 * AI_MultiBonus::ai_MultiBonus.
 */
#include "Sciens/AI/AI_Bonus_BBtn.h"

#include "Engine/Core/GameObject.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_MultiBonus.h"

namespace {

// The pair of a shortcut number, or nothing for another number.
AI_MultiBonus* PairOf(int numb) {
  AI* ai = LnObj::sin ? LnObj::sin->ai : nullptr;
  if (!ai) return nullptr;
  if (numb == 1) return ai->energy_Bonus;
  if (numb == 2) return ai->dataCentr_Bonus;
  return nullptr;
}

}  // namespace

void AI_Bonus_BBtn::Awake() {
  if (!thisGo) thisGo = gameObject();
  EventMaster::ai_Ups_Event.Add(this, &AI_Bonus_BBtn::Appoint_Data_Text);
}

void AI_Bonus_BBtn::OnDisable() {
  if (bonus_Panel_AI && bonus_Panel_AI->activeSelf()) bonus_Panel_AI->SetActive(false);
}

void AI_Bonus_BBtn::CheckOpenStatus() {
  // Falls back to the own object because this may be called before Awake has filled thisGo.
  Engine::GameObject* go = thisGo ? thisGo : gameObject();
  if (go) go->SetActive(AIFrame::openStatus_AI);
}

void AI_Bonus_BBtn::Appoint_Data_Text() {
  const AI_MultiBonus* pair = PairOf(bonus_numb);
  if (!pair || !pair->multiplierLine || !pair->timeLine) return;
  TXTForm::FormStrSceins(multiplierTxt, pair->multiplierLine->total_Bonus, 'x', "");
  TXTForm::FormStr(timeTxt, pair->timeLine->total_Bonus, " sec");
}

void AI_Bonus_BBtn::PressBttn() {
  // The choice is made before the panel is shown, so code that runs on its showing already finds
  // this pair.
  if (AI_MultiBonus* pair = PairOf(bonus_numb)) AI_MultiBonus::ai_MultiBonus = pair;
  if (bonus_Panel_AI) bonus_Panel_AI->SetActive(true);
}
