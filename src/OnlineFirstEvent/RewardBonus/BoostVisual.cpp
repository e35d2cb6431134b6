/*
 * Writes a boost's remaining time and toggles its object; text left from an ended boost is not
 * cleared.
 */
#include "OnlineFirstEvent/RewardBonus/BoostVisual.h"

#include "Engine/Core/GameObject.h"
#include "Math-Text-UI/TXTForm.h"

void BoostVisual::AppointText(int32_t timer, bool isActive) {
  if (isActive) TXTForm::FormatToStringTime3(timerBonus_Txt, static_cast<double>(timer));
}

void BoostVisual::OpenCloseObject(bool isOpen) {
  if (visual_Go) visual_Go->SetActive(isOpen);
}
