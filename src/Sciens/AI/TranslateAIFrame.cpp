/*
 * Writes the locked frame's four captions from their translation entries; calling it again simply
 * writes them anew.
 */
#include "Sciens/AI/TranslateAIFrame.h"

#include "Language/Little/PanelText.h"

void TranslateAIFrame::Appoint_Translate() {
  PanelText::Write(nameTxt, &TranslateData::AIName);
  PanelText::Write(noAccessTxt, &TranslateData::noAccessToLacation);
  PanelText::Write(neededKnowTxt, &TranslateData::neededKnowTxt);
  PanelText::Write(byForBttnTxt, &TranslateData::buyLabAccess);
}
