/*
 * Closes the notice and leads the player to the research block through the hub's objects; each
 * link is checked, so a missing one just skips its step.
 */
#include "Reactor/maExzoPanel.h"

#include "Engine/Core/GameObject.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/OpenCloseSciensPanels.h"

void maExzoPanel::Start() {
  if (!transitionTo && LnObj::sin) transitionTo = LnObj::sin->transitionTo;
}

void maExzoPanel::GoToResearch() {
  CloseThisPanel();
  // Looked up again, because the hub may not have been there when Start ran.
  if (!transitionTo && LnObj::sin) transitionTo = LnObj::sin->transitionTo;
  if (transitionTo) transitionTo->OpenScientists();
  if (LnObj::sin && LnObj::sin->openCloseSciens) LnObj::sin->openCloseSciens->OpenResearchBlockPanel();
}

void maExzoPanel::CloseThisPanel() {
  OpenClosePanels* ocp = OpenClosePanels::instance;
  if (!ocp) return;
  if (ocp->rodSlotPanel && ocp->rodSlotPanel->activeSelf()) ocp->CloseRodInfoPanal();
  ocp->CloseMaxExzoInfoPanal();
}
