#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class LineBonusOnline;

// The online bonus shop screen: its nine rows in line order.
class OnlineUpgradeSystemPanel : public Engine::Component {
 public:
  std::vector<LineBonusOnline*> allLines;

  // Re-evaluates every buy button of every row.
  void CheckAllButton();
  // Opens or closes the running-timer block of the selected level in the selected line's row.
  void OpenTimerBlock(bool isOpen, int timerValue);
  // Writes a line's seconds left into its level block while the screen is shown.
  void Timing(int numLine, int blockNum, int timerValue);

  // The row of a line, or none.
  LineBonusOnline* Row(int numLine) const;
};
