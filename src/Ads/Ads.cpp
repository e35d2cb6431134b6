/*
 * Counts the shared reward's cool-down on the main timer event and pays receivers through Pay.
 * When the count reaches zero the reward becomes available, and the button visual, the first block
 * and the event's listeners are told. Using the shared reward reverses this and starts the count
 * again, while the one-off overload goes straight to Pay.
 */
#include "Ads/Ads.h"

#include "Ads/IGetingRewardBonus.h"
#include "Ads/RewardBttnVisual.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"

void Ads::Awake() { StartBloc_Instanse(); }

void Ads::StartBloc_Instanse() {
  // The first service to wake keeps the place; a later one does not replace it.
  if (!instance) instance = this;
}

void Ads::OnDestroy() {
  EventMaster::timerMain_Event.Remove(this, &Ads::RewardTimer);
  // Only the registered service clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (instance == this) instance = nullptr;
}

void Ads::Start() {
  timerReward = firstCoolDown;
  rewardTime = false;
  // The first block is usable before the first cool-down has run out.
  RewardBttn_FirstBlock(true);
  if (rwrdBttnVis) {
    rwrdBttnVis->CheckStatus();
    rwrdBttnVis->Appoint_TimerText();
  }
  EventMaster::timerMain_Event.Add(this, &Ads::RewardTimer);
}

void Ads::RewardTimer() {
  // Ticks after the end do nothing, so availability is announced once per cool-down: on the step
  // from 1 to 0.
  if (timerReward <= 0) return;
  timerReward -= 1;
  if (rwrdBttnVis) rwrdBttnVis->Appoint_TimerText();
  if (timerReward > 0) return;
  rewardTime = true;
  if (rwrdBttnVis) rwrdBttnVis->CheckStatus();
  RewardBttn_FirstBlock(true);
  EventMaster::changeRewardStatus_Event.Raise();
}

void Ads::ShowReward(IGetingRewardBonus* receiver) {
  // The state changes before the payment, so whatever the receiver reads while being paid already
  // shows a running cool-down of 60.
  timerReward = coolDown;
  rewardTime = false;
  if (rwrdBttnVis) rwrdBttnVis->CheckStatus();
  EventMaster::changeRewardStatus_Event.Raise();
  RewardBttn_FirstBlock(false);
  Pay(receiver);
}

void Ads::ShowReward(IGetingRewardBonus* receiver, bool noStand) {
  (void)noStand;
  Pay(receiver);
}

void Ads::Pay(IGetingRewardBonus* receiver) {
  // Stored before the null check, so a request without a receiver also replaces the previous one.
  rewardBonus = receiver;
  if (!receiver) {
    Engine::Debug::LogWarning("Ads: награда без получателя");
    return;
  }
  // Paid at once: there is no advertisement to wait for on this platform.
  receiver->RewardBonus();
}

bool Ads::CheckRewardStatus() const { return true; }

void Ads::RewardBttn_FirstBlock(bool workStatus) {
  for (Engine::Button* b : firstBlockRewBttn)
    if (b) b->interactable = workStatus;
}
