#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The confirmation panel of the full game reset: its reset button stays off for a few seconds
// after the panel opens, so the reset is never confirmed by a stray tap.
class ResetGameInfoPanel : public Engine::Component {
 public:
  static constexpr std::int32_t cooldownSeconds = 7;

  Engine::Button* resetBttn = nullptr;
  Engine::Text* timerText = nullptr;
  Engine::GameObject* descriptTextText = nullptr;
  // Seconds left before the reset button comes on.
  std::int32_t timerNow = cooldownSeconds;

  // One tick of the countdown.
  void TimerCacl();
  // The panel is being closed: the reset button goes off.
  void CloseBttn();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
