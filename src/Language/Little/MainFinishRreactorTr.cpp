/*
 * Writes one caption from the shared table at start and again on each changeTranslate_Event; while
 * there is no table, the label keeps its text.
 */
#include "Language/Little/MainFinishRreactorTr.h"

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/ReactorPanelCommon.h"

void MainFinishRreactorTr::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &MainFinishRreactorTr::Appoint_Translate);
}

void MainFinishRreactorTr::Appoint_Translate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  ReactorPanel::Write(finishreactorTr, ReactorPanel::Tr(td->finishreactorTr));
}
