/*
 * Shows the badge with its multiplier, refreshes its remaining seconds and hides it again,
 * skipping whichever of its object and texts is not set.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/VisualTimer.h"

#include "Engine/Core/GameObject.h"
#include "Math-Text-UI/TXTForm.h"

void VisualTimer::StartBonus(int unused, double multiplier) {
  (void)unused;
  if (thisGo) thisGo->SetActive(true);
  if (powerTxt) TXTForm::FormStrFloat(powerTxt, multiplier, 'x', "");
}

void VisualTimer::AppointTimer(int seconds) {
  if (timerTxt) TXTForm::FormatToStringTime3(timerTxt, static_cast<double>(seconds));
}

void VisualTimer::BonusEnd() {
  if (thisGo) thisGo->SetActive(false);
}
