#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The look of the shared reward button: bright with a glow while the reward is available,
// dimmed with the countdown while it cools down.
class RewardBttnVisual : public Engine::Component {
 public:
  static constexpr float availableAlpha = 1.0f;
  static constexpr float coolingAlpha = 0.15f;

  Engine::Image* bttn_img = nullptr;
  Engine::GameObject* shine_Go = nullptr;
  Engine::Text* timerText = nullptr;

  void CheckStatus();
  // The cool-down as minutes : seconds while it runs; the text is left alone otherwise.
  void Appoint_TimerText();
  // Replaces the alpha of the button image, keeping its colour.
  void ChaneColor(float alpha);
  void StartBlock();
};
