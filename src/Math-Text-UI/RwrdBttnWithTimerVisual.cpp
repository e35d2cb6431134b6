/*
 * Shows whether a reward can be taken: a bright image when it can, a dimmed one with a countdown
 * when it cannot. Enabling runs both handlers once for the current state and subscribes them to
 * the events until disabling.
 */
#include "Math-Text-UI/RwrdBttnWithTimerVisual.h"

#include "Ads/Ads.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// Without the reward service nothing can be taken.
bool RewardNow() { return Ads::instance != nullptr && Ads::instance->rewardTime; }

}  // namespace

void RwrdBttnWithTimerVisual::OnEnable() {
  CheckStatus();
  Appoint_TimerText();
  EventMaster::changeRewardStatus_Event.Add(this, &RwrdBttnWithTimerVisual::CheckStatus);
  EventMaster::timerMain_Event.Add(this, &RwrdBttnWithTimerVisual::Appoint_TimerText);
}

void RwrdBttnWithTimerVisual::OnDisable() {
  EventMaster::changeRewardStatus_Event.Remove(this, &RwrdBttnWithTimerVisual::CheckStatus);
  EventMaster::timerMain_Event.Remove(this, &RwrdBttnWithTimerVisual::Appoint_TimerText);
}

void RwrdBttnWithTimerVisual::CheckStatus() {
  const bool now = RewardNow();
  if (bttn_img != nullptr) bttn_img->color.a = now ? 1.0f : 0.15f;
  // Drops the last countdown so it is not left beside an available reward.
  if (now && timerText != nullptr) timerText->text.clear();
  if (bttnType == 1 && thisBttn != nullptr) thisBttn->interactable = now;
}

void RwrdBttnWithTimerVisual::Appoint_TimerText() {
  if (RewardNow()) {
    if (timer_Go != nullptr) timer_Go->SetActive(false);
    return;
  }
  // The activeSelf test avoids activating the object again on each timer event.
  if (timer_Go != nullptr && !timer_Go->activeSelf()) timer_Go->SetActive(true);
  // Without the service the countdown is 0 seconds, written as 00 : 00.
  if (timerText != nullptr) TXTForm::FormatToStringTime3(timerText, static_cast<double>(Ads::instance ? Ads::instance->timerReward : 0));
}
