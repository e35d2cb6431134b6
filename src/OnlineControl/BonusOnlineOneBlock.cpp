#include "OnlineControl/BonusOnlineOneBlock.h"

#include "Engine/Core/GameObject.h"
#include "OnlineControl/BonusForOnlinePoints.h"

void BonusOnlineOneBlock::OpenCloseTimerBlock(bool isOpen, int /*timerValue*/) {
  if (!timerBlock) return;
  if (isOpen) {
    timerBlock->SetActive(true);
  } else if (timerBlock->activeSelf()) {
    timerBlock->SetActive(false);
  }
}

int BonusOnlineOneBlock::ApointWorkBlock(int numLine) {
  if (numLine < 0 || numLine >= BonusForOnlinePoints::allBonusQua) return -1;
  return BonusForOnlinePoints::LineWorkNum(numLine);
}
