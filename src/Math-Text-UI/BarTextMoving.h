#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

// The end-of-game bar: how far the energy is on its way to 10^1200, as a percentage.
class BarTextMoving : public Engine::Component {
 public:
  // Percent per decimal exponent and per unit of mantissa.
  static constexpr float powPercent = 0.083333336f;
  static constexpr float valPercent = 0.008333334f;

  // The label's container, moved to the left once the bar passes half way.
  Engine::GameObject* container = nullptr;
  float progressValue = 0.0f;
  float correctionX = 0.0f;
  Engine::Slider* slider = nullptr;
  Engine::Text* progressValueTxt = nullptr;
  Engine::Text* infinityTxt_Tr = nullptr;

  // Refresh from the current energy; does nothing while the bar is hidden.
  void AppointDatas();
  // The caption in the current language.
  void AppointTranslate();

 protected:
  void Start() override;
};
