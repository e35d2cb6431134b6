#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

// One chance cell of the generator's screen: a card level's chance as text and a round bar that
// counts up to it, faded while the chance is 0.
class ProbabilityScaleCell : public Engine::Component {
 public:
  // Colours over the fill range 0..1, blended between neighbouring keys.
  struct ColorGradient {
    std::vector<std::pair<float, Engine::Color>> keys;
    Engine::Color Evaluate(float t) const;
  };

  Engine::GameObject* thisGO = nullptr;
  Engine::Text* probabilityVal_Txt = nullptr;
  Engine::Image* image_Transparency = nullptr;
  Engine::Text* cardNumVal_Txt = nullptr;
  float semyTransparensy = 0.5f;
  float noTransparensy = 1.0f;
  Engine::Image* barColor = nullptr;
  Engine::Slider* barValue = nullptr;
  Engine::Image* barValueCircle = nullptr;
  ColorGradient barGradient;
  float maxPercentage = 100.0f;
  float rate = 0.0f;

  void AppointData(float chance);
  void AppointData12(float chance);
  void Transparency(bool on);
  void CloseCell();

 private:
  Engine::Routine SmoothPercent(float chance);
  void SmoothPercent1(float chance);
  void ShowValue(float shown);
};
