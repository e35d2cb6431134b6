/*
 * Shows what a completed cycle still pays and runs the restart in two stages. The model restarts
 * at the press; after a short real-time wait, or at once if the panel is hidden, FinishRestart
 * resets the flops and screen and hands out the rewards. The restarting_ flag ties the stages
 * together, so one press is finished once whichever path gets there first.
 */
#include "ComputerLocation/Little/FinishCompLinePanel.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

const DataBaseComputer* Tables() {
  if (DataBaseComputer::instance) return DataBaseComputer::instance;
  return LnObj::sin ? LnObj::sin->dataComputerLine : nullptr;
}

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

void FinishCompLinePanel::Start() {
  AppointTranslate();
  EventMaster::changeTranslate_Event.Add(this, &FinishCompLinePanel::AppointTranslate);
}

void FinishCompLinePanel::AppointTranslate() {
  PanelText::Write(top_TrTxt, &TranslateData::congratulated_ACH);
  PanelText::Write(finishDescpriptCompLine_TrTxt, &TranslateData::finishDescpriptCompLine_TrTxt);
  PanelText::Write(startOver_TrTxt, &TranslateData::startOver_TrTxt);
}

int FinishCompLinePanel::GoldTicketsForRestart() {
  const LnObj* hub = LnObj::sin;
  const float bonus = hub && hub->cardBonus ? hub->cardBonus->dataC_goldCards_17 : 0.0f;
  // Card values are small; a damaged one counts as nothing rather than overflowing.
  const float whole = std::trunc(bonus);
  // The negated comparison also catches NaN. A bonus of 2.7 gives 2 + 1 = 3 tickets, and 0.9 gives
  // 1.
  if (!(whole >= 0.0f) || whole >= 1.0e9f) return 1;
  return static_cast<int>(whole) + 1;
}

void FinishCompLinePanel::OnEnable() {
  const LnObj* hub = LnObj::sin;
  ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;
  const DataBaseComputer* db = Tables();
  if (!comp || !db) return;
  const std::vector<int>& points = db->techologyPointToResearch;
  const int due = comp->gettingTechnoPoints;
  // A reward is due while its index lies below the bought count: with nine bought and nine
  // entries, 8 shows entry 8, while 9 hides the block and writes 0. The sign is tested before the
  // cast, which would turn a negative index into a huge one.
  if (due < comp->allOpenTechnology && due >= 0 && static_cast<size_t>(due) < points.size()) {
    if (replayGo) replayGo->SetActive(true);
    TXTForm::FormStr(technoPointQuanityTxt, static_cast<double>(points[static_cast<size_t>(due)]));
    TXTForm::FormStr(goldtranzistor_TxtVal, static_cast<double>(GoldTicketsForRestart()));
  } else {
    if (replayGo) replayGo->SetActive(false);
    TXTForm::FormStr(technoPointQuanityTxt, 0.0);
  }
  // Kept at the last technology; the flag of the last reward stops a second credit of it.
  const int last = static_cast<int>(points.size()) - 1;
  if (last >= 0 && comp->gettingTechnoPoints >= static_cast<int>(points.size())) comp->gettingTechnoPoints = last;
}

void FinishCompLinePanel::RestartLocation() {
  if (restarting_ || !isActiveAndEnabled()) return;
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->computerLinePr) return;
  // Set before the routine starts, so that OnDisable can tell a restart is pending from the first
  // moment of the wait.
  restarting_ = true;
  SetInteractable(closeBttn, false);
  SetInteractable(startOverBttn, false);
  StartCoroutine(Restart());
}

Engine::Routine FinishCompLinePanel::Restart() {
  LnObj::sin->computerLinePr->RestartLocation();
  co_await Engine::WaitForSecondsRealtime{restartWait};
  FinishRestart();
}

// Hidden during the wait (the routine then stops), the restart is finished at once: the model
// has restarted already, and the flops, the rewards and the flag of the last reward must follow.
void FinishCompLinePanel::OnDisable() {
  if (restarting_ && !destroying()) FinishRestart();
}

void FinishCompLinePanel::FinishRestart() {
  if (!restarting_) return;
  // Cleared before anything else: if closing the panel below disables it, OnDisable runs inside
  // this call and would otherwise give the rewards a second time.
  restarting_ = false;
  LnObj* hub = LnObj::sin;
  ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;
  SetInteractable(closeBttn, true);
  SetInteractable(startOverBttn, true);
  if (!comp) return;
  if (hub->allLines) hub->allLines->RestartLcation();
  // The whole balance goes through the hub as a negative increment; without infoTxt the field is
  // zeroed directly.
  if (hub->infoTxt)
    hub->IcnFlops(-comp->flops);
  else
    comp->flops = 0;
  OpenClosePanels* ocp = hub->openClosePanels;
  if (ocp) ocp->CloseFinishedCompLinePanel();
  // The count stops at the largest int instead of overflowing.
  if (comp->handleDistrb_Current < std::numeric_limits<int>::max()) comp->handleDistrb_Current += 1;
  // Computed again here, so the payout follows the card bonus at this moment, not the number shown
  // when the panel opened.
  GoldTranzistorPanel::goldBilet += GoldTicketsForRestart();
  comp->getingLastBonusDataBase = false;
  if (ocp) ocp->OpenGoldTranzsistorsPanel();
  // Comes last, so listeners find the flops, rewards and flag already updated.
  EventMaster::resetCompLine_Event.Raise();
}
