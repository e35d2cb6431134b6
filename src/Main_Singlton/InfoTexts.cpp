/*
 * Copies the resource state held by the hub's MnPr, and the computer's figures when there is a
 * computer, into the HUD texts in one pass. Nothing is subscribed here, so a later change of a
 * value appears only when StartBlock runs again or other code writes the same text.
 */
#include "Main_Singlton/InfoTexts.h"

#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"

void InfoTexts::StartBlock() {
  // Without the hub or its resource state the texts keep what they showed before.
  if (LnObj::sin == nullptr || LnObj::sin->mnPr == nullptr) return;
  const MnPr& mn = *LnObj::sin->mnPr;

  TXTForm::FormStr(scoreNowTxt, mn.enegry_scoreNow, 1e9);
  TXTForm::FormStrFloat(antimaterNowTxt, static_cast<double>(mn.antimatterScore));
  TXTForm::FormStr(tapsTxt, static_cast<double>(mn.tapsAll));
  TXTForm::FormStr(moneySpeed, mn.moneySpeed, "+", " /sec");
  TXTForm::FormStrFloat(antimaterSpeedTxt, static_cast<double>(mn.antimatterSpeed), '+', " /sec");
  TXTForm::FormStr(autoMergingTxt, static_cast<double>(mn.autoMerging));
  TXTForm::FormStr(rodBonusTxt, mn.rodsBonus);
  TXTForm::FormStr(knowledgeTxt, static_cast<double>(mn.knowledge));
  TXTForm::FormStr(knowledgeInReasearchTxt, static_cast<double>(mn.knowledge));
  TXTForm::FormStrSceins(knowledgeSpeedTxt, static_cast<double>(mn.knowledgeSpeed), '+', " /sec");
  TXTForm::FormStr(collider_multiplierTxt, mn.colliderMultiplier);
  TXTForm::FormStr(collider_neitrino, static_cast<double>(mn.prestigeScore));
  TXTForm::FormStr(collider_antimater, static_cast<double>(mn.antimatterScore));
  TXTForm::FormStr(collider_knowledge, static_cast<double>(mn.knowledge));
  // The attempt count lives in the collider's database, so this one text stays untouched until
  // that has registered itself.
  if (DataBaseCollider::instance != nullptr)
    TXTForm::FormStr(collider_QuaAttempt, static_cast<double>(DataBaseCollider::instance->attemtQua));
  TXTForm::FormStr(neitrinoMain_Txt, static_cast<double>(mn.prestigeScore));
  // Four of the texts need the computer and are skipped without it; the last two show the same
  // point total.
  if (const ComputerLineProgress* comp = LnObj::sin->computerLinePr) {
    TXTForm::FormStr(technoRes, comp->flops);
    TXTForm::FormStrSceins(technoRes_speed, comp->flops_speed, '+', " /sec");
    TXTForm::FormStr(TechnoPointMain_Value, static_cast<double>(comp->MainTechoPoints));
    TXTForm::FormStr(TechnoPointMainUPGBttn_Value, static_cast<double>(comp->MainTechoPoints));
  }
}
