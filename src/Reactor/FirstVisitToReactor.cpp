/*
 * Shows the gift of a first visit and then sends the player to the right tutorial. AppointText
 * must run before the button is pressed, because it stores the location that GetBonus branches on.
 */
#include "Reactor/FirstVisitToReactor.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/OpenCloseSciensPanels.h"

namespace {

void Write(Engine::Text* text, int amount) {
  if (text) text->text = "+" + std::to_string(amount);
}

void Show(Engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

}  // namespace

void FirstVisitToReactor::Start() {
  if (!transitionTo) transitionTo = scene().FindObjectOfType<TransitionToReactor>(true);
}

// A zero qaunts or antimaterBonus skips the write and hides its row, so an old amount may remain
// in the hidden text; neitrino is written even at 0.
void FirstVisitToReactor::AppointText(int neitrino, int qaunts, int locatoinNum, int antimaterBonus) {
  Write(neitronoBonusTxt, neitrino);
  if (qaunts != 0) Write(qauntsBonusTxt, qaunts);
  if (antimaterBonus != 0) Write(antimaterBonusTxt, antimaterBonus);
  Show(quantGo, qaunts != 0);
  Show(antimaterGo, antimaterBonus != 0);
  location = locatoinNum;
}

void FirstVisitToReactor::GetBonus() {
  OpenClosePanels* ocp = Panels();
  // With a location other than 1 or 2, such as the initial 0, the button does nothing and the
  // panel stays open.
  if (location == 2) {
    if (ocp) ocp->CloseReactorFirstVisitPanel();
    if (transitionTo) transitionTo->OpenScientists();
    if (OpenCloseSciensPanels::instanse) OpenCloseSciensPanels::instanse->OpenLearningPanelPanel();
  } else if (location == 1) {
    if (ocp) {
      ocp->CloseReactorFirstVisitPanel();
      ocp->OpenLearningReactorPanel();
    }
  }
}
