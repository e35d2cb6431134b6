/*
 * Writes two captions from the shared table, and one message supplied by the caller.
 */
#include "Language/Little/HappyNYPanelTr.h"

#include "Engine/UI/Text.h"
#include "Language/Little/PanelText.h"

void HappyNYPanelTr::Appoint_Translate() {
  PanelText::Write(newYearTr, &TranslateData::newYearTr);
  PanelText::Write(newYeardescriptNYTr, &TranslateData::newYeardescriptNYTr);
}

void HappyNYPanelTr::Appoint_Message(const std::string& str) {
  // Without a label the message is dropped, not stored.
  if (!messageTr) return;
  messageTr->supportRichText = false;
  messageTr->text = str;
}
