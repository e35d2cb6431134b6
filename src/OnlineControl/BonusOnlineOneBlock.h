#pragma once
#include <cstdint>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// One level block of an online bonus row: what the level gives, for how long and at what price,
// its buy button and the running-timer block shown while this level runs.
class BonusOnlineOneBlock {
 public:
  // The level this block sells (0, 1 or 2).
  int32_t num = 0;
  Engine::Button* by_Bttn = nullptr;
  Engine::Text* value_Text = nullptr;
  Engine::Text* timer_Text = nullptr;
  Engine::Text* cost_Text = nullptr;
  Engine::GameObject* timerBlock_Go = nullptr;
  Engine::Text* timerInTimerBlock_Text = nullptr;
  Engine::Text* valueInTimerBlock_Text = nullptr;

  // The factor of this level on line `value` (its line's way of writing it) and the price.
  void AppointText_Value_Percent(int value);
  // "x" and the factor at [value, num] with no decimals.
  void AppointText_Value_X(int value);
  // The level's duration, minutes uncapped.
  void AppointText_Timer();
  // The running level of a line; -1 when idle or for an index past the lines.
  static int ApointWorkBlock(int numLine);
  // Pressable for an idle line or this very level running, and only when affordable.
  void AppointButton(int numWork);
  // Shows or hides the running-timer block; the time is written by the shop's tick.
  void OpenCloseTimerBlock(bool isOpen, int timerValue);
  // The line's seconds left, inside the running-timer block.
  void Appoint_Timing_BonusEnd(int timerValue);

  // A factor of a line as the player reads it: plus-percent, "х" times, or the added chance.
  // Empty for a line past the nine.
  static std::string FactorText(int line, float value);
};
