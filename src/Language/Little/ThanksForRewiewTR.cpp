/*
 * Fills three captions in a single pass at start, with no later refresh from this class.
 */
#include "Language/Little/ThanksForRewiewTR.h"

#include "Language/Little/PanelText.h"

void ThanksForRewiewTR::Start() {
  PanelText::Write(thanks_for_Rw_TR, &TranslateData::thankForRewiew);
  PanelText::Write(descript_Thanks_TR, &TranslateData::thankForRewiew_Descript);
  PanelText::Write(describleProblem, &TranslateData::describleProblem);
}
