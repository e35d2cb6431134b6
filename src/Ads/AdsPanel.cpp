/*
 * Mirrors the state of the Ads service while the panel is enabled: the status event drives the
 * buttons, the main timer the countdown.
 */
#include "Ads/AdsPanel.h"

#include "Ads/Ads.h"
#include "Ads/RewBlocks/TimerInsidePanel.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"

namespace {

// Without the service nothing can be taken for free.
bool RewardAvailable() { return Ads::instance && Ads::instance->rewardTime; }

}  // namespace

void AdsPanel::OnEnable() {
  // Both are refreshed by hand first, since events raised while the panel was disabled did not
  // reach it.
  CheckBttn();
  CountDownTimer();
  EventMaster::changeRewardStatus_Event.Add(this, &AdsPanel::CheckBttn);
  EventMaster::timerMain_Event.Add(this, &AdsPanel::CountDownTimer);
}

void AdsPanel::OnDisable() {
  // Matches the two subscriptions in OnEnable; without it each reopening would add to them.
  EventMaster::changeRewardStatus_Event.Remove(this, &AdsPanel::CheckBttn);
  EventMaster::timerMain_Event.Remove(this, &AdsPanel::CountDownTimer);
}

void AdsPanel::CheckBttn() {
  const bool available = RewardAvailable();
  for (Engine::Button* b : allRwrd_Bttn)
    if (b) b->interactable = available;
}

void AdsPanel::CountDownTimer() {
  if (!timerInPanel) return;
  const int left = Ads::instance ? Ads::instance->timerReward : 0;
  timerInPanel->OpenClose(!RewardAvailable(), left);
}
