#pragma once

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The badge of one boost type: shown with its multiplier and remaining time while a line's
// boost of that type runs.
class VisualTimer {
 public:
  Engine::GameObject* thisGo = nullptr;
  Engine::Text* timerTxt = nullptr;
  Engine::Text* powerTxt = nullptr;

  void StartBonus(int unused, double multiplier);
  void AppointTimer(int seconds);
  void BonusEnd();
  void Reset() { BonusEnd(); }
};
