/*
 * Shows or hides the cool-down, writing the time before the object appears so old text is not
 * shown.
 */
#include "Ads/RewBlocks/TimerInsidePanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"

void TimerInsidePanel::OpenClose(bool workStatus, int time) {
  if (workStatus) TXTForm::FormatToStringTime3(timerTxt, static_cast<double>(time));
  if (thisTimer) thisTimer->SetActive(workStatus);
}
