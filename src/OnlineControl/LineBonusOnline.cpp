#include "OnlineControl/LineBonusOnline.h"

#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/BonusOnlineOneBlock.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

void LineBonusOnline::Select(int level) {
  BonusForOnlinePoints::currentBlockNum = level;
  BonusForOnlinePoints::currentLine = numLine;
}

void LineBonusOnline::PressBlock_1() { Select(0); }
void LineBonusOnline::PressBlock_2() { Select(1); }
void LineBonusOnline::PressBlock_3() { Select(2); }

void LineBonusOnline::CheckAllBttn() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  const int points = mn ? mn->online_BonusPoints : 0;
  const int running = BonusOnlineOneBlock::ApointWorkBlock(numLine);
  BonusOnlineOneBlock* blocks[] = {first_BLocks, second_BLocks, third_BLocks};
  for (int level = 0; level < DataBaseGetPrizeOnline::levelCount; ++level) {
    BonusOnlineOneBlock* b = blocks[level];
    if (!b || !b->buyBttn) continue;
    const bool affordable = points >= DataBaseGetPrizeOnline::cost_OnlineBonus[static_cast<size_t>(level)];
    b->buyBttn->interactable = affordable && (running < 0 || running == level);
  }
}

void LineBonusOnline::OnenCloseTimer(int number, bool isOpen, int timerValue) {
  BonusOnlineOneBlock* picked = number == 0 ? first_BLocks : number == 1 ? second_BLocks : number == 2 ? third_BLocks
                                                                                                       : nullptr;
  if (picked) picked->OpenCloseTimerBlock(isOpen, timerValue);
  if (isOpen) return;
  for (BonusOnlineOneBlock* b : {first_BLocks, second_BLocks, third_BLocks})
    if (b) b->OpenCloseTimerBlock(false, timerValue);
}
