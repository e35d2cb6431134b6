/*
 * Writes the panel's translated captions from the language table; PrestigeCompPanel calls it at
 * its start and again on each language change, as nothing here subscribes itself.
 */
#include "ComputerLocation/Prestige/PrestigeTranslator.h"

#include "Language/Little/PanelText.h"

void PrestigeTranslator::AppointTranslate() {
  using PanelText::Write;
  Write(prestigeTopTRTxt, &TranslateData::prestigeTopTRTxt);
  Write(computerTRTxt, &TranslateData::computerTRTxt);
  Write(chooseCellTxt, &TranslateData::chooseCell);
  Write(discrictionAbout_Txt_TR, &TranslateData::infoHandleDistrbution);
  Write(noShowMore_Txt_TR, &TranslateData::noShowMore);
  Write(handleChance_Txt_TR, &TranslateData::hadleDistrid_OnlineBonus);
}
