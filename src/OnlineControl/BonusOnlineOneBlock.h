#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// One level block of an online bonus row: its buy button and its running-timer block.
class BonusOnlineOneBlock : public Engine::Component {
 public:
  // The bonus level this block sells (0, 1 or 2).
  int blockNum = 0;
  Engine::Button* buyBttn = nullptr;
  // Shown while this block's level runs.
  Engine::GameObject* timerBlock = nullptr;
  Engine::Text* timerTxt = nullptr;

  // Shows or hides the running-timer block; the time is written by the shop's tick.
  void OpenCloseTimerBlock(bool isOpen, int timerValue);
  // The running level of a line; -1 when idle or for an index past the lines.
  static int ApointWorkBlock(int numLine);
};
