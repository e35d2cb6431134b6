/*
 * Runs the prestige: the value in prestigeNow may be raised once, then goes to one boost of one
 * line. GetPrestige draws the target at random or, if the manual chance hits, opens hand-choice
 * mode; UseHandleDistrib opens the same mode for a charge or quants. A tap in that mode comes back
 * through the event to HandleTranzistor, and both ways end in PrestigeVisual, which applies the
 * prestige. checkStatusBttn records a raise until the next showing, and pendingChoice_ records
 * what a waiting hand choice cost.
 */
#include "ComputerLocation/Prestige/PrestigeCompPanel.h"

#include <cmath>

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/LearningComp.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Prestige/PrestLines.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

using Engine::PlayerPrefs;

ComputerLineProgress* Model() { return LnObj::sin ? LnObj::sin->computerLinePr : nullptr; }

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

int Quants() { return LnObj::sin && LnObj::sin->mnPr ? LnObj::sin->mnPr->quant : 0; }

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

void Show(Engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

void OpenShop() {
  FieldSound::Play("menuopen");
  if (OpenClosePanels* ocp = Panels()) ocp->OpenShopPanel();
}

}  // namespace

// ---- life cycle ------------------------------------------------------------------------------

void PrestigeCompPanel::Start() {
  // bonus_Tranzistor is static and outlives the panel, so it is cleared here along with the
  // matching visuals.
  OpenCloseBonusObjects(false);
  quantCost = 5;
  TXTForm::FormStr(quantCostTxt, static_cast<double>(quantCost));
  translator.AppointTranslate();
  EventMaster::changeTranslate_Event.Add(this, "translator", [this] { translator.AppointTranslate(); });
  EventMaster::resetCompLine_Event.Add(this, &PrestigeCompPanel::ResetLocation);
  EventMaster::changeNumberFormat_Event.Add(this, &PrestigeCompPanel::AppointVatText);
  EventMaster::handleTranzistors_Event.Add(this, &PrestigeCompPanel::HandleTranzistor);
}

void PrestigeCompPanel::OnEnable() {
  // Each showing starts outside hand-choice mode, with nothing to give back and the raise
  // available again.
  OpenCloseBonusObjects(false);
  pendingChoice_ = Paid::nothing;
  checkStatusBttn = false;
  ComputerLineProgress* comp = Model();
  if (comp) {
    // The chance is recalculated before it is printed, as the text only reads the stored total.
    comp->CalcManualChance();
    TXTForm::FormStrFloat5(handleChanceVal_Txt, static_cast<double>(comp->totalManualChance), " %");
  }
  Show(goldTtrazistorPanel, comp && comp->allCompleted > 0);
  for (size_t i = 0; i < allCompLine.size(); ++i) {
    PrestLines* row = allCompLine[i];
    if (!row) continue;
    row->numLine = static_cast<int>(i);
    row->TranslateChange();
    row->AppointValueText();
    // allOpenLine is a count and rows start at 0: with 3 lines open, rows 0 to 2 are uncovered and
    // row 3 onwards is covered. Without a model all rows are covered.
    Show(row->closeGO, !comp || static_cast<int>(i) >= comp->allOpenLine);
  }
  GetPrestigeBttn();
  RwrdBttn();
  infoBlock.AppointAllDatas();
  // A new showing starts over: the way out is open unless the tutorial holds it.
  RestoreCloseBttn();
  SetInteractable(goldTrazistorBttn, true);
}

void PrestigeCompPanel::OnDisable() {
  // Both the last random target and the last tapped one are cleared, because either could have
  // been lit by PrestigeVisual.
  ShowRowHighlight(lineNum, true, bustNum, false);
  ShowRowHighlight(PrestLines::numLineToUp, true, PrestLines::boostNumToUp, false);
  infoBlock.OpenInfoWindows(false);
  // While the object is being destroyed, the refund below is skipped.
  if (destroying()) return;
  // A hand choice that can no longer run (the panel was left for the gold transistors) gives
  // back what it cost and ends, so the next tap in the gold panel is that panel's own.
  if (bonus_Tranzistor) {
    // The refund comes before the mode is switched off. A choice won by chance has Paid::nothing
    // recorded, so it ends without giving anything back.
    GiveBackPendingChoice();
    OpenCloseBonusObjects(false);
  }
}

// ---- states of the controls ------------------------------------------------------------------

void PrestigeCompPanel::OpenCloseBonusObjects(bool bonusOn) {
  bonus_Tranzistor = bonusOn;
  Show(bonusOn_Animation_GO, bonusOn);
  Show(bonusOn_Text_GO, bonusOn);
  Show(bonusOff_Text_GO, !bonusOn);
}

// Doubling needs a value above 0 and no earlier raise in this showing, while distributing needs
// only the value. After a raise the prestige button therefore stays usable and the quants button
// does not.
void PrestigeCompPanel::GetPrestigeBttn() {
  const ComputerLineProgress* comp = Model();
  const double value = comp ? comp->prestigeNow : 0;
  SetInteractable(quantsBttn, !checkStatusBttn && value > 0);
  SetInteractable(getPrestigeBttn, value > 0);
  TXTForm::FormStrFloat(quaPrestTxt, value);
}

void PrestigeCompPanel::RwrdBttn() {
  if (!rwrdBttn) return;
  const ComputerLineProgress* comp = Model();
  if (!comp || comp->prestigeNow == 0 || checkStatusBttn) {
    rwrdBttn->interactable = false;
    return;
  }
  // The service has to exist and report a reward ready at this moment; the state is not updated
  // again until the next call.
  rwrdBttn->interactable = Ads::instance && Ads::instance->CheckRewardStatus();
}

// goldTrazistorBttn is not touched here, so the way to the gold panel can stay open during a paid
// hand choice. That is the case in which OnDisable gives the payment back.
void PrestigeCompPanel::CloseAllBttn() {
  infoBlock.AppointBttn(false);
  SetInteractable(getPrestigeBttn, false);
  SetInteractable(quantsBttn, false);
  SetInteractable(rwrdBttn, false);
  SetInteractable(closeBttn, false);
}

// After a raise the panel stays closed to leaving, so the raised value has to be distributed
// first; PrestigeVisual opens the way out again at its end.
void PrestigeCompPanel::RestoreCloseBttn() {
  const LearningComp* tutorial = LnObj::sin ? LnObj::sin->learningComp : nullptr;
  SetInteractable(closeBttn, !checkStatusBttn && !(tutorial && tutorial->HoldsPrestigePanel()));
}

// ---- the distribution ------------------------------------------------------------------------

void PrestigeCompPanel::GetPrestige() {
  ComputerLineProgress* comp = Model();
  if (!comp || comp->prestigeNow <= 0 || !isActiveAndEnabled()) return;
  // The controls are locked before anything is drawn, so a second press cannot start another
  // distribution while the first one is being shown.
  SetInteractable(getPrestigeBttn, false);
  SetInteractable(rwrdBttn, false);
  SetInteractable(quantsBttn, false);
  SetInteractable(closeBttn, false);
  SetInteractable(goldTrazistorBttn, false);
  infoBlock.AppointBttn(false);

  // A hit costs the player nothing, so pendingChoice_ is not set. The method ends here and the
  // distribution waits for a tap on a boost icon.
  if (comp->CheckManualChance()) {
    OpenCloseBonusObjects(true);
    return;
  }
  if (!PlayerPrefs::HasKey(learningReadyKey)) {
    // The tutorial's first prestige always improves the first line's profit.
    lineNum = 0;
    bustNum = 0;
  } else {
    lineNum = Engine::Random::Range(0, comp->allOpenLine);
    bustNum = Engine::Random::Range(0, 3);
    // The last target is remembered in PlayerPrefs, and a draw that matches it is repeated once. A
    // second match is accepted: with 4 open lines there are 12 targets, so an even draw repeats
    // about once in 144 times instead of once in 12.
    if (PlayerPrefs::HasKey(lineKey) && PlayerPrefs::HasKey(bustKey) && lineNum == PlayerPrefs::GetInt(lineKey) &&
        bustNum == PlayerPrefs::GetInt(bustKey)) {
      lineNum = Engine::Random::Range(0, comp->allOpenLine);
      bustNum = Engine::Random::Range(0, 3);
    }
    PlayerPrefs::SetInt(lineKey, lineNum);
    PlayerPrefs::SetInt(bustKey, bustNum);
  }
  StartCoroutine(PrestigeVisual(lineNum, bustNum));
  FieldSound::Play("CompTransistors");
}

// Lights the row at 0.5 s and the boost at 1 s, applies the prestige at 1.5 s and refreshes the
// screen at 1.75 s. The waits use real time, so the game's time scale does not stretch them.
Engine::Routine PrestigeCompPanel::PrestigeVisual(int line, int boost) {
  co_await Engine::WaitForSecondsRealtime(0.5f);
  // Boost -1 matches no icon, so only the row lights up in this step.
  ShowRowHighlight(line, true, -1, true);
  co_await Engine::WaitForSecondsRealtime(0.5f);
  ShowRowHighlight(line, false, boost, true);
  co_await Engine::WaitForSecondsRealtime(0.5f);
  LnObj* hub = LnObj::sin;
  ComputerLineProgress* comp = Model();
  // From here the prestige has taken effect in the model; what follows brings the balance, the
  // lines and the texts into step with it.
  if (comp) comp->GetPrestige(line, boost);
  co_await Engine::WaitForSecondsRealtime(0.25f);
  // The hub and the model are fetched again because they may have changed while the routine was
  // suspended.
  hub = LnObj::sin;
  comp = Model();
  // Subtracts the whole current balance: with 800 flops held, the change passed is -800.
  if (hub && comp && hub->infoTxt) hub->IcnFlops(-comp->flops);
  if (AllLines* lines = hub ? hub->allLines : nullptr) {
    if (line >= 0 && static_cast<size_t>(line) < lines->allLineComp.size()) {
      LineComp* row = lines->allLineComp[static_cast<size_t>(line)];
      if (row && row->lineComp_Current) row->lineComp_Current->PrestigeDatasChange();
    }
    lines->GetPrestige();
  }
  if (line >= 0 && static_cast<size_t>(line) < allCompLine.size() && allCompLine[static_cast<size_t>(line)])
    allCompLine[static_cast<size_t>(line)]->AppointValueText();
  // The run is reset: the value and the covers say so at once, not at the next showing.
  comp = Model();
  TXTForm::FormStrFloat(quaPrestTxt, comp ? comp->prestigeNow : 0.0);
  for (size_t i = 0; i < allCompLine.size(); ++i)
    if (allCompLine[i]) Show(allCompLine[i]->closeGO, !comp || static_cast<int>(i) >= comp->allOpenLine);
  // Both ways out were locked by GetPrestige or by the raise, and this is where they open again
  // after a distribution.
  SetInteractable(closeBttn, true);
  SetInteractable(goldTrazistorBttn, true);
}

// Other distributions may share the event, so it is ignored outside this panel's mode. The payment
// record is cleared first, since the choice is now used and must not be refunded. Ending the mode
// afterwards keeps a second tap from starting another distribution.
void PrestigeCompPanel::HandleTranzistor() {
  if (!bonus_Tranzistor) return;
  pendingChoice_ = Paid::nothing;
  if (isActiveAndEnabled()) StartCoroutine(PrestigeVisual(PrestLines::numLineToUp, PrestLines::boostNumToUp));
  OpenCloseBonusObjects(false);
}

// ---- raising the value -----------------------------------------------------------------------

void PrestigeCompPanel::ShowRewardAds() {
  const ComputerLineProgress* comp = Model();
  if (!comp || comp->prestigeNow <= 0 || checkStatusBttn) return;
  // The offers are locked while the reward is pending, so the same value cannot be doubled for
  // quants in the meantime.
  SetInteractable(rwrdBttn, false);
  SetInteractable(quantsBttn, false);
  infoBlock.AppointBttn(false);
  if (Ads::instance) {
    Ads::instance->ShowReward(this, true);
  } else {
    // No reward service in this build: the offer simply stands as before.
    RwrdBttn();
    GetPrestigeBttn();
    infoBlock.AppointBttn(true);
  }
}

// Grants the reward. The ways out are locked and checkStatusBttn is set, which keeps RwrdBttn and
// GetPrestigeBttn from offering another raise until the panel is shown again.
void PrestigeCompPanel::RewardBonus() {
  ComputerLineProgress* comp = Model();
  if (!comp) return;
  SetInteractable(closeBttn, false);
  SetInteractable(goldTrazistorBttn, false);
  infoBlock.AppointBttn(true);
  checkStatusBttn = true;
  // Rounding up keeps the amount whole: 5 becomes 7.5 and is stored as 8.
  comp->prestigeNow = std::ceil(comp->prestigeNow * 1.5);
  TXTForm::FormStrFloat(quaPrestTxt, comp->prestigeNow);
}

void PrestigeCompPanel::RewardBonusQuant() {
  ComputerLineProgress* comp = Model();
  // Doubling nothing, or a second time, would take the quants for nothing.
  if (!comp || comp->prestigeNow <= 0 || checkStatusBttn || !LnObj::sin) return;
  // With too few quants the shop opens and nothing has been charged or changed yet.
  if (Quants() < quantCost) {
    OpenShop();
    return;
  }
  FieldSound::Play("upparams");
  LnObj::sin->IncreaseQuants(-quantCost);
  // With a price of 5, a player holding 12 quants and 7 transistors ends with 7 quants and 14
  // transistors.
  comp->prestigeNow = comp->prestigeNow * 2;
  TXTForm::FormStrFloat(quaPrestTxt, comp->prestigeNow);
  SetInteractable(closeBttn, false);
  SetInteractable(goldTrazistorBttn, false);
  SetInteractable(quantsBttn, false);
  infoBlock.AppointBttn(true);
  SetInteractable(rwrdBttn, false);
  checkStatusBttn = true;
  FireBStats::DataCentr_MoreTransistors_x2();
}

// ---- hand distribution -----------------------------------------------------------------------

void PrestigeCompPanel::HandleDistribution() {
  // The presence of the key is what counts, not its value. Once it exists, the press goes straight
  // to payment.
  if (PlayerPrefs::HasKey(InfoBlock_HandleDistrib::noShowKey)) {
    Engine::Debug::Log("PrestigeCompPanel: hand distribution without the info window");
    infoBlock.OpenInfoWindows(false);
    UseHandleDistrib();
    return;
  }
  Engine::Debug::Log("PrestigeCompPanel: hand distribution, info window first");
  // The controls stay locked behind the window; CloseInfoBlock, NoShowInfoBlock or a completed
  // distribution unlocks them.
  CloseAllBttn();
  infoBlock.OpenInfoWindows(true);
}

void PrestigeCompPanel::UseHandleDistrib() {
  ComputerLineProgress* comp = Model();
  // A choice already waiting, or nothing to place, is not paid for again.
  if (!comp || !LnObj::sin || bonus_Tranzistor || comp->prestigeNow <= 0) return;
  Paid paid = Paid::charge;
  // Charges are used before quants. One charge drops to 0 and costs no quants; with no charge, 20
  // quants drop to 5.
  if (comp->handleDistrb_Current >= 1) {
    comp->handleDistrb_Current -= 1;
  } else if (Quants() < handleQuantCost) {
    OpenShop();
    return;
  } else {
    LnObj::sin->IncreaseQuants(-handleQuantCost);
    paid = Paid::quants;
  }
  OpenCloseBonusObjects(true);
  pendingChoice_ = paid;
  infoBlock.OpenInfoWindows(false);
  infoBlock.AppointAllDatas();
  // Runs after the refresh so that the hand button ends up disabled whatever AppointAllDatas set.
  CloseAllBttn();
  if (paid == Paid::quants) FireBStats::DataCentr_HandTransistor();
}

void PrestigeCompPanel::GiveBackPendingChoice() {
  ComputerLineProgress* comp = Model();
  // The record is copied and cleared before paying back, so a repeated call returns nothing more.
  const Paid paid = pendingChoice_;
  pendingChoice_ = Paid::nothing;
  if (paid == Paid::charge && comp) {
    comp->handleDistrb_Current += 1;
  } else if (paid == Paid::quants && LnObj::sin && LnObj::sin->mnPr) {
    LnObj::sin->IncreaseQuants(handleQuantCost);
  }
}

// Leaves the controls as CloseInfoBlock does, but also stores the wish not to see the window
// again.
void PrestigeCompPanel::NoShowInfoBlock() {
  GetPrestigeBttn();
  RwrdBttn();
  infoBlock.PressNoShowMore();
  infoBlock.AppointBttn(true);
  RestoreCloseBttn();
}

void PrestigeCompPanel::CloseInfoBlock() {
  GetPrestigeBttn();
  RwrdBttn();
  infoBlock.OpenInfoWindows(false);
  infoBlock.AppointBttn(true);
  RestoreCloseBttn();
}

// ---- other panels and events -----------------------------------------------------------------

void PrestigeCompPanel::OpenCloseInfoHandlePanel() {
  // One button serves for both opening and closing, so the new state is the opposite of the
  // current one.
  if (handleDistribPanelInfo_GO) handleDistribPanelInfo_GO->SetActive(!handleDistribPanelInfo_GO->activeSelf());
}

void PrestigeCompPanel::CloseBlock() {
  ShowRowHighlight(lineNum, true, bustNum, false);
  ShowRowHighlight(PrestLines::numLineToUp, true, PrestLines::boostNumToUp, false);
  Show(handleDistribPanelInfo_GO, false);
  if (OpenClosePanels* ocp = Panels()) ocp->ClosePrestigeCompLinePanel();
}

// Numbers the rows again before refreshing, because the names and values are looked up by numLine.
void PrestigeCompPanel::ResetLocation() {
  for (size_t i = 0; i < allCompLine.size(); ++i) {
    if (!allCompLine[i]) continue;
    allCompLine[i]->numLine = static_cast<int>(i);
    allCompLine[i]->TranslateChange();
    allCompLine[i]->AppointValueText();
  }
}

// The names do not depend on the number format, so only the values are rewritten.
void PrestigeCompPanel::AppointVatText() {
  for (PrestLines* row : allCompLine)
    if (row) row->AppointValueText();
}

// A line without a row is ignored, which lets callers pass old or default line numbers unchecked.
void PrestigeCompPanel::ShowRowHighlight(int line, bool row, int boost, bool shown) {
  if (line < 0 || static_cast<size_t>(line) >= allCompLine.size() || !allCompLine[static_cast<size_t>(line)]) return;
  allCompLine[static_cast<size_t>(line)]->ShowHighlight(row, boost, shown);
}
