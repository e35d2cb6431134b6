#include "OnlineControl/OnlineUpgradeSystemPanel.h"

#include "Engine/Core/GameObject.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/BonusOnlineOneBlock.h"
#include "OnlineControl/LineBonusOnline.h"

LineBonusOnline* OnlineUpgradeSystemPanel::Row(int numLine) const {
  if (numLine < 0 || static_cast<size_t>(numLine) >= allLines.size()) return nullptr;
  return allLines[static_cast<size_t>(numLine)];
}

void OnlineUpgradeSystemPanel::CheckAllButton() {
  for (LineBonusOnline* row : allLines)
    if (row) row->CheckAllBttn();
}

void OnlineUpgradeSystemPanel::OpenTimerBlock(bool isOpen, int timerValue) {
  if (LineBonusOnline* row = Row(BonusForOnlinePoints::currentLine))
    row->OnenCloseTimer(BonusForOnlinePoints::currentBlockNum, isOpen, timerValue);
}

void OnlineUpgradeSystemPanel::Timing(int numLine, int blockNum, int timerValue) {
  if (!gameObject()->activeInHierarchy()) return;
  const LineBonusOnline* row = Row(numLine);
  if (!row) return;
  const BonusOnlineOneBlock* block = blockNum == 0   ? row->first_BLocks
                                     : blockNum == 1 ? row->second_BLocks
                                     : blockNum == 2 ? row->third_BLocks
                                                     : nullptr;
  if (block) TXTForm::FormatToStringTimeNew(block->timerTxt, timerValue);
}
