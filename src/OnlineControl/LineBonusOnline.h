#pragma once
#include "Engine/Core/Component.h"

class BonusOnlineOneBlock;

// One row of the online bonus shop: a bonus line with its three level blocks.
class LineBonusOnline : public Engine::Component {
 public:
  int numLine = 0;
  BonusOnlineOneBlock* first_BLocks = nullptr;
  BonusOnlineOneBlock* second_BLocks = nullptr;
  BonusOnlineOneBlock* third_BLocks = nullptr;

  // Selects level 0, 1 or 2 of this row's line for the next purchase.
  void PressBlock_1();
  void PressBlock_2();
  void PressBlock_3();
  // Buy buttons: affordable levels of an idle line; on a running line only its running level.
  void CheckAllBttn();
  // Shows or hides the running-timer block of level `number`; hiding hides all three.
  void OnenCloseTimer(int number, bool isOpen, int timerValue);

 private:
  void Select(int level);
};
