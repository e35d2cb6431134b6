/*
 * Writes one caption from the shared table at start and again on each changeTranslate_Event; while
 * there is no table, the label keeps its text.
 */
#include "Language/Little/FinallFilingReactorTr.h"

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/ReactorPanelCommon.h"

void FinallFilingReactorTr::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &FinallFilingReactorTr::Appoint_Translate);
}

void FinallFilingReactorTr::Appoint_Translate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  ReactorPanel::Write(lastReactorTr, ReactorPanel::Tr(td->lastReactorTr));
}
