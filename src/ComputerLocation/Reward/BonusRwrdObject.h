#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The running boost of a data-centre offer: its kind's icon and the minute counting down.
class BonusRwrdObject : public Engine::Component {
 public:
  // A boost runs.
  bool isWork = false;
  Engine::Image* mainImageProfit = nullptr;
  Engine::Image* mainImageSpeed = nullptr;
  Engine::Text* timerValTxt = nullptr;
  // A boost's length in seconds.
  static constexpr int timerAll = 60;
  // Seconds left of the boost.
  int timerNow = 0;
  Engine::GameObject* profitIcon = nullptr;
  Engine::GameObject* speedIcon = nullptr;

  // A boost of the current kind starts.
  void StartBlock();
  // One second of the boost; at the end the multiplier is 1 again and the display hides itself.
  void TimerCounter();
  // The current kind's multiplier for the time left, carried through to the lines.
  void CalcNewBonusDatas();

 protected:
  void OnEnable() override;

 private:
  void ShowTime();
};
