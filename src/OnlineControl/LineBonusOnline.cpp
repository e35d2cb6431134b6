/*
 * Fills and refreshes the three level blocks of one bonus row and records which one was pressed.
 * BaseAppoint gives each block its num, which the press methods later copy, together with numLine,
 * into the shared selection in BonusForOnlinePoints; numLine must therefore be set before either
 * runs.
 */
#include "OnlineControl/LineBonusOnline.h"

#include <cstddef>

#include "OnlineControl/BonusForOnlinePoints.h"

BonusOnlineOneBlock* LineBonusOnline::Block(int number) {
  switch (number) {
    case 0: return &first_BLocks;
    case 1: return &second_BLocks;
    case 2: return &third_BLocks;
    default: return nullptr;
  }
}

void LineBonusOnline::StartBlock() { BaseAppoint(Blocks()); }

void LineBonusOnline::BaseAppoint(const std::array<BonusOnlineOneBlock*, 3>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    BonusOnlineOneBlock* b = blocks[i];
    if (!b) continue;
    // The level is the position in the array; a null entry is skipped but still counted, so the
    // last block stays level 2.
    b->num = static_cast<int32_t>(i);
    b->AppointText_Value_Percent(numLine);
    b->AppointText_Timer();
    b->AppointButton(BonusOnlineOneBlock::ApointWorkBlock(numLine));
  }
}

void LineBonusOnline::PressBlock_1() {
  BonusForOnlinePoints::currentBlockNum = first_BLocks.num;
  BonusForOnlinePoints::currentLine = numLine;
}

void LineBonusOnline::PressBlock_2() {
  BonusForOnlinePoints::currentBlockNum = second_BLocks.num;
  BonusForOnlinePoints::currentLine = numLine;
}

void LineBonusOnline::PressBlock_3() {
  BonusForOnlinePoints::currentBlockNum = third_BLocks.num;
  BonusForOnlinePoints::currentLine = numLine;
}

void LineBonusOnline::CheckAllBttn() {
  for (BonusOnlineOneBlock* b : Blocks()) b->AppointButton(BonusOnlineOneBlock::ApointWorkBlock(numLine));
}

void LineBonusOnline::TimerBlock(int number, int timerValue) {
  if (BonusOnlineOneBlock* b = Block(number)) b->Appoint_Timing_BonusEnd(timerValue);
}

void LineBonusOnline::OnenCloseTimer(int number, bool isOpen, int timerValue) {
  if (BonusOnlineOneBlock* b = Block(number)) b->OpenCloseTimerBlock(isOpen, timerValue);
  // Opening touches one block only. Closing goes on to all three, even when number names no block.
  if (isOpen) return;
  for (BonusOnlineOneBlock* b : Blocks()) b->OpenCloseTimerBlock(false, timerValue);
}
