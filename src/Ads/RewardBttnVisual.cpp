/*
 * Draws the reward button from the state of Ads: rewardTime chooses the bright or the dimmed look,
 * and timerReward gives the countdown text. No state of its own is kept, so the methods can be
 * called repeatedly.
 */
#include "Ads/RewardBttnVisual.h"

#include "Ads/Ads.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"

void RewardBttnVisual::CheckStatus() {
  // A missing reward service counts as unavailable.
  const bool available = Ads::instance && Ads::instance->rewardTime;
  if (available) {
    ChaneColor(availableAlpha);
    if (timerText) timerText->text.clear();
  } else {
    ChaneColor(coolingAlpha);
  }
  if (shine_Go) shine_Go->SetActive(available);
}

void RewardBttnVisual::Appoint_TimerText() {
  if (!Ads::instance || Ads::instance->rewardTime) return;
  TXTForm::FormatToStringTime3(timerText, static_cast<double>(Ads::instance->timerReward));
}

void RewardBttnVisual::ChaneColor(float alpha) {
  if (bttn_img) bttn_img->color = bttn_img->color.WithAlpha(alpha);
}

void RewardBttnVisual::StartBlock() {
  CheckStatus();
  Appoint_TimerText();
}
