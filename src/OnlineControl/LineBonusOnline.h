#pragma once
#include <array>
#include <cstdint>

#include "Engine/Core/Component.h"
#include "OnlineControl/BonusOnlineOneBlock.h"

// One row of the online bonus shop: a bonus line with its three level blocks.
class LineBonusOnline : public Engine::Component {
 public:
  int32_t numLine = 0;
  BonusOnlineOneBlock first_BLocks;
  BonusOnlineOneBlock second_BLocks;
  BonusOnlineOneBlock third_BLocks;

  // Writes the three blocks afresh: values, durations, prices and buy buttons.
  void StartBlock();
  void BaseAppoint(const std::array<BonusOnlineOneBlock*, 3>& blocks);
  // Select level 0, 1 or 2 of this row's line for the purchase that follows.
  void PressBlock_1();
  void PressBlock_2();
  void PressBlock_3();
  // Every buy button from the line's running level and the points.
  void CheckAllBttn();
  // The running-timer text of level `number`.
  void TimerBlock(int number, int timerValue);
  // Shows or hides the running-timer block of level `number`; hiding hides all three.
  void OnenCloseTimer(int number, bool isOpen, int timerValue);

  // The block of a level, or none.
  BonusOnlineOneBlock* Block(int number);
  std::array<BonusOnlineOneBlock*, 3> Blocks() { return {&first_BLocks, &second_BLocks, &third_BLocks}; }
};
