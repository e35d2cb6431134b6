/*
 * Rewrites four captions on each enable, so a language change made while the box is open shows at
 * the next enable.
 */
#include "Language/Little/SredingerTranslate.h"

#include "Language/Little/PanelText.h"

void SredingerTranslate::OnEnable() {
  PanelText::Write(circleCompleTxt, &TranslateData::circleCompleteString);
  PanelText::Write(chooseBonusTxt, &TranslateData::chooseBonusString);
  PanelText::Write(startTxt, &TranslateData::startBonusString);
  PanelText::Write(getTxt, &TranslateData::getSredingerString);
}
