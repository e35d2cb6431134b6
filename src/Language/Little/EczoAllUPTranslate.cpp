/*
 * Writes three reactor captions through the ReactorPanel helpers, at start and again on each
 * language change, reading the shared table from LnObj on every pass.
 */
#include "Language/Little/EczoAllUPTranslate.h"

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/ReactorPanelCommon.h"

void EczoAllUPTranslate::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &EczoAllUPTranslate::Appoint_Translate);
}

void EczoAllUPTranslate::Appoint_Translate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  // Without the table the labels keep their text until a later language change runs this again.
  if (!td) return;
  ReactorPanel::Write(upAllEczo, ReactorPanel::Tr(td->upAllEczo));
  ReactorPanel::Write(noEczo, ReactorPanel::Tr(td->noEczo));
  ReactorPanel::Write(maxFillingReactor, ReactorPanel::Tr(td->maxFillingReactor));
}
