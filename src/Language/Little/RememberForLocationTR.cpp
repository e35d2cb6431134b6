/*
 * Rewrites one caption on each enable, with no subscription to language changes.
 */
#include "Language/Little/RememberForLocationTR.h"

#include "Language/Little/PanelText.h"

void RememberForLocationTR::OnEnable() {
  PanelText::Write(rememberForAnotherLocationTxt, &TranslateData::rememberForAnotherLocationTxt);
}
