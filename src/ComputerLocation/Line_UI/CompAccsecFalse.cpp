/*
 * Writes the notice's two texts at its first showing and again at each language change;
 * firstEnabled_ keeps later showings from subscribing again.
 */
#include "ComputerLocation/Line_UI/CompAccsecFalse.h"

#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"

void CompAccsecFalse::OnEnable() {
  if (firstEnabled_) return;
  firstEnabled_ = true;
  AppointTranslate();
  EventMaster::changeTranslate_Event.Add(this, &CompAccsecFalse::AppointTranslate);
}

void CompAccsecFalse::AppointTranslate() {
  PanelText::Write(topTRText, &TranslateData::warning);
  PanelText::Write(descricptTRText, &TranslateData::descricptCopmLineClosedTRText);
}
