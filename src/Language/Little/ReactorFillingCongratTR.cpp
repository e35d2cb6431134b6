/*
 * Writes five captions from the shared table at start and again on each changeTranslate_Event;
 * while there is no table, all five keep their text.
 */
#include "Language/Little/ReactorFillingCongratTR.h"

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/ReactorPanelCommon.h"

void ReactorFillingCongratTR::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &ReactorFillingCongratTR::Appoint_Translate);
}

void ReactorFillingCongratTR::Appoint_Translate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  // Reads shopGiftCongratulatHeader, an entry not named for the reactor, so editing that text
  // changes this panel too.
  ReactorPanel::Write(congratulatedTR, ReactorPanel::Tr(td->shopGiftCongratulatHeader));
  ReactorPanel::Write(reactorFillingTR, ReactorPanel::Tr(td->maxFillingReactor));
  ReactorPanel::Write(directEnergyTr, ReactorPanel::Tr(td->reactorReset));
  ReactorPanel::Write(confirmTr, ReactorPanel::Tr(td->startProcedureReactor));
  ReactorPanel::Write(noConfirmTr, ReactorPanel::Tr(td->noConfirmReactor));
}
