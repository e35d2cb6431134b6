/*
 * Runs the choice of a reactor bonus from the first press to the reward. A button's index arrives
 * through the static choosingBonus; Press_On_Bonus marks that button and asks for confirmation,
 * and Reactor_Get_Bonus applies it. Below the last level the field is reset first, then the
 * reactor is raised, and the filling and the buy button are checked against the new state. At the
 * last level the bonus goes through a separate call without that reset.
 */
#include "Reactor/ReactorBonusPanel.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Text.h"
#include "Language/Little/FillingReactorPanel.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Atoms/AllSlots.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorPanelCommon.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/ReactorResourseBttn.h"
#include "Reactor/UpSomeLvlRods.h"

using namespace ReactorPanel;

void ReactorBonusPanel::Start() {
  if (!upSomeLvlPanel) upSomeLvlPanel = scene().FindObjectOfType<UpSomeLvlRods>(true);
  AppointTranslate();
  EventMaster::changeTranslate_Event.Add(this, &ReactorBonusPanel::AppointTranslate);
}

void ReactorBonusPanel::AppointTranslate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  Write(chooseBonus_TxtTr, Tr(td->chooseBonusReactor));
  Write(confirmBonus_TxtTr, Tr(td->confirmReasctorBonus));
}

void ReactorBonusPanel::OnEnable() {
  // Each button learns its place in bonusBttn once; that number is later used as an index into the
  // same list and into the descriptions.
  if (!appointNumBonus) {
    for (size_t i = 0; i < bonusBttn.size(); ++i)
      if (bonusBttn[i]) bonusBttn[i]->numBonus = static_cast<int>(i);
    appointNumBonus = true;
  }
  // Marks, description and confirmation from an earlier opening are cleared, so a new choice
  // starts with nothing selected on screen, although choosingBonus keeps its last value.
  for (ReactorResourseBttn* b : bonusBttn)
    if (b) Show(b->chooseThisBlock, false);
  Write(bonusDescript_TxtTr, "");
  Show(approvalBlock_Go, false);
  if (ps_Field) ps_Field->SetEnabled(false);
  if (OpenClosePanels* ocp = OpenClosePanels::instance) {
    Show(ocp->progressBarrPanel, false);
    Show(ocp->reactorIsFilling_Congratulated, false);
    Show(ocp->rodSlotPanel, false);
  }
  if (upSomeLvlPanel) upSomeLvlPanel->Close();
}

void ReactorBonusPanel::Press_On_Bonus() {
  if (choosingBonus < 0 || static_cast<size_t>(choosingBonus) >= bonusBttn.size()) return;
  ReactorResourseBttn* pressed = bonusBttn[static_cast<size_t>(choosingBonus)];
  for (ReactorResourseBttn* b : bonusBttn)
    if (b) Show(b->chooseThisBlock, b == pressed);
  // The effect is placed by anchored position, which matches the button only while both share the
  // same parent frame and anchors.
  if (ps_Field_transporm && pressed && pressed->gameObject())
    ps_Field_transporm->rect.anchoredPosition = pressed->gameObject()->rect.anchoredPosition;
  if (ps_Field) ps_Field->SetEnabled(true);
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (td && static_cast<size_t>(choosingBonus) < td->reactorBonusDescription.size())
    Write(bonusDescript_TxtTr, Tr(td->reactorBonusDescription[static_cast<size_t>(choosingBonus)]));
  Show(approvalBlock_Go, true);
}

void ReactorBonusPanel::CloseApprovalPanel() { Show(approvalBlock_Go, false); }

void ReactorBonusPanel::ResetRaectorFunc_BeforeUP() {
  LnObj* hub = LnObj::sin;
  if (!hub) return;
  if (hub->progressBarRaector) hub->progressBarRaector->ResetGame();
  AllSlotsReactorMerge* field = hub->allSlotsReactorMerge;
  if (field) field->ResetGame();
  // The rod bonus is computed from the field's rods, so this must follow the field's reset;
  // otherwise the removed rods would still count. The atoms' profits are worked out after it.
  if (hub->mnPr && field) {
    hub->mnPr->rodsBonus = Calc::RodsBonus(field->uraniumRods);
    if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->rodBonusTxt, hub->mnPr->rodsBonus);
    if (hub->allSlots && hub->computerLinePr && hub->cardBonus) Calc::AppointNewProfit_Atoms(hub->allSlots->atoms);
  }
  UpSomeLvlRods::haveEczo = false;
}

void ReactorBonusPanel::Reactor_Get_Bonus() {
  LnObj* hub = LnObj::sin;
  ReactorProgress* progress = hub ? hub->reactorProgres : nullptr;
  const int k = choosingBonus;
  // Tested before anything is reset, so a bad index or a missing progress object leaves the rods
  // and the production level untouched.
  if (!progress || k < 0 || k >= ReactorProgress::all_reactor_Bonus_Quantity) {
    Engine::Debug::LogError("ReactorBonusPanel: no reactor bonus " + std::to_string(k) + " to take");
    return;
  }
  // A finished reactor takes no more choices.
  if (ReactorProgress::maxLvlReactorUp) return;
  // For whole levels this means the last level or above.
  if (ReactorProgress::ReactorLvl > ReactorProgress::lastReactorLvl - 1) {
    progress->UpReactorLastLvl(k);
  } else {
    // The order matters: the reset empties the field before the level rises, and the filling check
    // and the button's price then work with the new level.
    ResetRaectorFunc_BeforeUP();
    progress->UpReactor(k);
    if (hub->allSlotsReactorMerge) hub->allSlotsReactorMerge->CheckFillingAfterLoad();
    // The button's check prices the new level at once, not on the next entry into the reactor.
    if (ByUransRods::instance) ByUransRods::instance->CheckButton();
  }
  if (upSomeLvlPanel && upSomeLvlPanel->fillingReactorPanel) upSomeLvlPanel->fillingReactorPanel->ChangeReactorProgress();
  // The choice panel closes before the confirmation opens, which reads the same choosingBonus to
  // pick its picture and text.
  if (OpenClosePanels* ocp = OpenClosePanels::instance) {
    ocp->CloseReactorBonusForFillingPanal();
    ocp->OpenReactorBonusAnimationPanel();
  }
}
