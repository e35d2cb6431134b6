/*
 * Writes one caption through PanelText at start, then repeats the write on each
 * changeTranslate_Event.
 */
#include "Language/Little/Neiron_NotEnought.h"

#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"

void Neiron_NotEnought::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &Neiron_NotEnought::Appoint_Translate);
}

void Neiron_NotEnought::Appoint_Translate() {
  PanelText::Write(not_Enough_Neurons_AI, &TranslateData::not_Enough_Neurons_AI);
}
