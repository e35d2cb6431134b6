/*
 * Writes the congratulation in the current language at start and on a language change; without
 * translation data the text keeps its earlier content.
 */
#include "Reactor/MainFinshReactTr.h"

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/ReactorPanelCommon.h"

void MainFinshReactTr::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &MainFinshReactTr::Appoint_Translate);
}

void MainFinshReactTr::Appoint_Translate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  ReactorPanel::Write(finishreactorTr, ReactorPanel::Tr(td->finishreactorTr));
}
