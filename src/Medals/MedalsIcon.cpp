/*
 * Runs one medal through its states, held in isOpen, filling and inWorking together with two
 * timers and a use count. MedalBorn or LoadMedals brings it onto the plate; spending the last use,
 * or the end of an ability, starts the reload, and MedalBonusLoaded charges it again. The timers
 * move only when the manager calls TimerReload or MedalWorking_On. Starting and ending an ability
 * also updates the profits or the shared neutrino step.
 */
#include "Medals/MedalsIcon.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"

namespace {

void Show(Engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

void WriteUses(Engine::Text* text, int uses) {
  if (text) text->text = std::to_string(uses);
}

// The energy medal changes every atom's profit; only a scene with a field can recompute them.
void RecalcProfits() {
  const LnObj* hub = LnObj::sin;
  if (hub && hub->mnPr && hub->allSlots && hub->computerLinePr && hub->cardBonus) Calc::AppointNewProfit_Atoms();
}

const DataMedals* Tables() {
  if (DataMedals::instanse) return DataMedals::instanse;
  return LnObj::sin ? LnObj::sin->dataMedals : nullptr;
}

constexpr int kEnergyMedal = 2;
constexpr int kNeutrinoMedal = 3;

}  // namespace

size_t MedalsIcon::Entry() const { return static_cast<size_t>(DataMedals::IsMedal(num) ? num : 0); }

void MedalsIcon::ShowReloadTime() { TXTForm::FormatToStringTime2(timerReloadTxt, reloadTimer); }

void MedalsIcon::SetWorkingFill(int secondsLeft) {
  const DataMedals* d = Tables();
  const int full = d ? d->workingTimer[Entry()] : 60;
  // With 45 of 60 seconds left the fill is 0.75; a full time of zero gives an empty fill instead
  // of a division by zero.
  if (bonusImg) bonusImg->SetFillAmount(full > 0 ? static_cast<float>(secondsLeft) / static_cast<float>(full) : 0.0f);
}

void MedalsIcon::AbilityStarts() {
  if (num == kEnergyMedal) RecalcProfits();
  if (num == kNeutrinoMedal) {
    const DataMedals* d = Tables();
    // The step is set, not multiplied, so starting or resuming more than once still gives the
    // table value of 5.
    DataMedals::medalNeitrinoBust = d ? d->medal_bonus[kNeutrinoMedal] : 5;
  }
}

void MedalsIcon::AbilityEnds() {
  if (num == kEnergyMedal) RecalcProfits();
  if (num == kNeutrinoMedal) DataMedals::medalNeitrinoBust = 1;
}

void MedalsIcon::LoadMedals(int reloadTime, int qua, int workingTime) {
  reloadTimer = reloadTime;
  numberUses = qua;
  workingTimer = workingTime;
  isOpen = true;
  filling = false;
  inWorking = false;
  // Both flags are off at this point, which already means reloading, so this branch sets neither.
  // Saved uses beside a running reload have no effect, as the refill overwrites them.
  if (reloadTime > 0) {
    OnReloadTimer();
  } else if (qua > 0) {
    filling = true;
    OffTimer();
  } else if (workingTime > 0) {
    filling = true;
    // This overload takes no use, because the use was spent when the ability first started.
    OnWorkingTimer(workingTime);
  }
  // A record with nothing left (no reload, no uses, no work) reads as a reload that ends on the
  // next tick, so the medal charges again instead of staying dead.
  if (num == winnerMedal) {
    Show(timerReloadGO, false);
    Show(quaNowGO, false);
  }
}

void MedalsIcon::MedalBorn() {
  const DataMedals* d = Tables();
  isOpen = true;
  filling = true;
  inWorking = false;
  reloadTimer = 0;
  workingTimer = 0;
  numberUses = d ? d->medal_NumUse[Entry()] : 1;
  OffTimer();
  if (num == winnerMedal) {
    Show(timerReloadGO, false);
    Show(quaNowGO, false);
  }
}

void MedalsIcon::OffTimer() {
  Show(timerReloadGO, false);
  Show(quaNowGO, true);
  WriteUses(quaNowTxt, numberUses);
}

void MedalsIcon::OnReloadTimer() {
  // A positive time is kept, which lets a saved or shortened reload run on; zero or less starts a
  // full one from timeReloadNow.
  if (reloadTimer <= 0) {
    const DataMedals* d = Tables();
    reloadTimer = d ? d->timeReloadNow[Entry()] : 900;
  }
  Show(timerReloadGO, true);
  // The time is written only with both flags off, so callers that start a reload clear them first.
  if (!filling && !inWorking) ShowReloadTime();
  Show(quaNowGO, false);
}

void MedalsIcon::TimerReload() {
  reloadTimer -= 1;
  ShowReloadTime();
  // A timer at 1 drops to 0 and charges the medal; one already at 0 drops to -1 and charges it
  // just the same.
  if (reloadTimer <= 0) MedalBonusLoaded();
}

void MedalsIcon::MedalBonusLoaded() {
  const DataMedals* d = Tables();
  filling = true;
  reloadTimer = 0;
  numberUses = d ? d->medal_NumUse[Entry()] : 1;
  OffTimer();
}

void MedalsIcon::MedalWorking_On() {
  workingTimer -= 1;
  SetWorkingFill(workingTimer);
  if (workingTimer <= 0) MedalWorking_Off();
}

void MedalsIcon::MedalWorking_Off() {
  // Cleared before OnReloadTimer so that the new reload time is written at once and the next tick
  // counts the reload.
  filling = false;
  inWorking = false;
  if (bonusImg) bonusImg->SetEnabled(false);
  OnReloadTimer();
  AbilityEnds();
}

void MedalsIcon::UseMedal() {
  numberUses -= 1;
  WriteUses(quaNowTxt, numberUses);
  // Medal 1 starts with 10 uses, so its tenth use brings the count to 0 and begins the reload.
  if (numberUses <= 0) {
    filling = false;
    inWorking = false;
    OnReloadTimer();
  }
}

void MedalsIcon::OnWorkingTimer() {
  const DataMedals* d = Tables();
  if (workingTimer <= 0) workingTimer = d ? d->workingTimer[Entry()] : 60;
  if (bonusImg) bonusImg->SetEnabled(true);
  // filling stays true from the charge; CheckMedals counts the work down only while filling and
  // inWorking are both set.
  inWorking = true;
  // With one use per charge this leaves 0, and that is how LoadMedals tells a running ability from
  // a charged medal waiting to start.
  numberUses -= 1;
  if (bonusImg) bonusImg->SetFillAmount(1.0f);
  Show(quaNowGO, false);
  AbilityStarts();
}

void MedalsIcon::OnWorkingTimer(int time) {
  workingTimer = time;
  if (bonusImg) bonusImg->SetEnabled(true);
  inWorking = true;
  SetWorkingFill(time);
  Show(quaNowGO, false);
  AbilityStarts();
}

void MedalsIcon::ResetMedals() {
  // Kept before the flags are cleared, because the end of the ability is handled last.
  const bool wasWorking = inWorking;
  isOpen = false;
  filling = false;
  inWorking = false;
  reloadTimer = 0;
  workingTimer = 0;
  numberUses = 0;
  if (bonusImg) bonusImg->SetEnabled(false);
  if (button) button->interactable = false;
  Show(timerReloadGO, false);
  Show(quaNowGO, false);
  // An ability cut short by the reset ends with it.
  if (wasWorking) AbilityEnds();
}

void MedalsIcon::OnDestroy() {
  // Drops the shared pointer so that the ability panel does not reach a destroyed icon.
  if (MedalManag::medalNumChoose == this) MedalManag::medalNumChoose = nullptr;
}
