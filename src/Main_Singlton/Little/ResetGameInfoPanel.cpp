/*
 * Locks the reset button on each opening and counts down on the shared timer event, then swaps the
 * timer for the description and unlocks the button.
 */
#include "Main_Singlton/Little/ResetGameInfoPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

void Show(Engine::Text* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

}  // namespace

void ResetGameInfoPanel::OnEnable() {
  // Reopening starts the full wait again, whatever was left of the last one.
  timerNow = cooldownSeconds;
  if (resetBttn) resetBttn->interactable = false;
  TXTForm::FormatToStringTime3(timerText, static_cast<double>(timerNow));
  if (descriptTextText) descriptTextText->SetActive(false);
  Show(timerText, true);
  EventMaster::timerMain_Event.Add(this, &ResetGameInfoPanel::TimerCacl);
}

void ResetGameInfoPanel::OnDisable() { EventMaster::timerMain_Event.Remove(this, &ResetGameInfoPanel::TimerCacl); }

void ResetGameInfoPanel::TimerCacl() {
  timerNow -= 1;
  // Zero is still displayed: from 7, the seventh tick shows 0 and the eighth, at -1, unlocks the
  // button.
  if (timerNow >= 0) {
    TXTForm::FormatToStringTime3(timerText, static_cast<double>(timerNow));
    return;
  }
  if (resetBttn) resetBttn->interactable = true;
  if (descriptTextText) descriptTextText->SetActive(true);
  Show(timerText, false);
}

void ResetGameInfoPanel::CloseBttn() {
  if (resetBttn) resetBttn->interactable = false;
}
