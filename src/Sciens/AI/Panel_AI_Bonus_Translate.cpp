/*
 * Writes the bonus panel's six captions from their translation entries. The figures are written by
 * Panel_AI_Bonus, so repeating this on a language change leaves them alone.
 */
#include "Sciens/AI/Panel_AI_Bonus_Translate.h"

#include "Language/Little/PanelText.h"

void Panel_AI_Bonus_Translate::Appoint_Translate() {
  PanelText::Write(nameTxt, &TranslateData::ai_bonuTopTxt);
  PanelText::Write(currentProfitTxt, &TranslateData::currentProfitTxt);
  PanelText::Write(multiplierTxt, &TranslateData::multiplier);
  PanelText::Write(timeShiftTxt, &TranslateData::timeShiftTxt);
  PanelText::Write(totalTxt, &TranslateData::totalTxt);
  PanelText::Write(getbonusTxt, &TranslateData::getBonus_AI);
}
