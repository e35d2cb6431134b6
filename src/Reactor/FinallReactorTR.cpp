/*
 * Writes one translated text at start and again when the language changes; while no translation
 * data is loaded, the text stays as it was.
 */
#include "Reactor/FinallReactorTR.h"

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/ReactorPanelCommon.h"

void FinallReactorTR::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &FinallReactorTR::Appoint_Translate);
}

void FinallReactorTR::Appoint_Translate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  ReactorPanel::Write(lastReactorTr, ReactorPanel::Tr(td->lastReactorTr));
}
