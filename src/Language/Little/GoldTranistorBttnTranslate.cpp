/*
 * Rewrites one caption on each enable, with no subscription to language changes.
 */
#include "Language/Little/GoldTranistorBttnTranslate.h"

#include "Language/Little/PanelText.h"

void GoldTranistorBttnTranslate::OnEnable() { PanelText::Write(text, &TranslateData::goldTransistorBttnText); }
