/*
 * Draws one row of the running-bonus list. OpenCloseObject sets the flag that gates the factor,
 * time and bar writers, so a row must be opened before it is filled. A row whose time is out
 * closes itself, and the bar write that follows then does nothing.
 */
#include "OnlineControl/BonusForOnlinePoints/LineOfBonusLists.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusOnlineOneBlock.h"

void LineOfBonusLists::OpenCloseObject(bool isOpen) {
  if (thisObj) thisObj->SetActive(isOpen);
  isOpenObj = isOpen;
}

void LineOfBonusLists::AppontData(int num, float value) {
  if (!isOpenObj || !percent_Txt) return;
  const std::string text = BonusOnlineOneBlock::FactorText(num, value);
  if (!text.empty()) percent_Txt->text = text;
}

void LineOfBonusLists::AppointText_Timer(int timer) {
  if (!isOpenObj) return;
  if (timer <= 0) {
    OpenCloseObject(false);
    return;
  }
  TXTForm::FormatToStringTime3(timer_Txt, static_cast<double>(timer));
}

void LineOfBonusLists::FillingImg(double nowVal, std::span<const int> maxTimer, int numInArray) {
  // The level comes from the shop's state; one past the durations draws nothing.
  if (numInArray < 0 || !isOpenObj || !fillingImg) return;
  if (static_cast<size_t>(numInArray) >= maxTimer.size() || maxTimer[static_cast<size_t>(numInArray)] <= 0) return;
  // 900 seconds left of a 3600-second level gives 0.25; time stacked by repeated purchases can
  // make the quotient exceed 1.
  fillingImg->SetFillAmount(static_cast<float>(nowVal / maxTimer[static_cast<size_t>(numInArray)]));
}
