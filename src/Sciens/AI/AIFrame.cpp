/*
 * Switches between the locked frame and the open lab on the static openStatus_AI. While the lab is
 * locked, a shown frame listens to knowChange_Event and redraws its progress. Both purchases check
 * the balance, pay through the hub and end in Unlocked, which sets the flag before anything that
 * reads it.
 */
#include "Sciens/AI/AIFrame.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Sciens/AI/AI.h"

void AIFrame::Start() {
  if (aiClosed.quantCost) aiClosed.quantCost->text = std::to_string(open_costQuant);
  translate.Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &AIFrame::AppointTranslate);
}

void AIFrame::OnEnable() {
  OpenClose();
  AppointClosedDatas();
  // An open lab has no progress to redraw, so it takes no handler; Unlocked drops the one added
  // here when the lab is bought during this showing.
  if (!openStatus_AI) EventMaster::knowChange_Event.Add(this, &AIFrame::AppointClosedDatas);
}

// Also when a loaded game opened the lab while the frame was shown: no handler outlives a showing.
void AIFrame::OnDisable() { EventMaster::knowChange_Event.Remove(this, &AIFrame::AppointClosedDatas); }

void AIFrame::RestartGame() {
  openStatus_AI = false;
  OpenClose();
  AppointClosedDatas();
}

void AIFrame::OpenClose() {
  if (closedGO) closedGO->SetActive(!openStatus_AI);
  if (openGO) openGO->SetActive(openStatus_AI);
}

void AIFrame::AppointClosedDatas() {
  if (!openStatus_AI) aiClosed.AppointDatas();
}

void AIFrame::ByAccess_ToAI_Know() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr || hub->mnPr->knowledge < static_cast<float>(open_costKnow)) return;
  hub->Know_Inc(-static_cast<float>(open_costKnow));
  Unlocked();
}

void AIFrame::ByAccess_ToAI_Quants() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  if (hub->mnPr->quant < open_costQuant) {
    FieldSound::Play("menuopen");
    // The hub's own reference serves when no static instance is set.
    OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels;
    if (ocp) ocp->OpenShopPanel();
    return;
  }
  hub->IncreaseQuants(-open_costQuant);
  Unlocked();
  FireBStats::OpenAI();
}

void AIFrame::Unlocked() {
  EventMaster::knowChange_Event.Remove(this, &AIFrame::AppointClosedDatas);
  // The flag comes first because the shortcut buttons and OpenClose both read it; the other way
  // round they would still show the locked state.
  openStatus_AI = true;
  if (LnObj::sin && LnObj::sin->ai) LnObj::sin->ai->CheckAll_AI_BonusBtt();
  OpenClose();
  FieldSound::Play("button");
}
