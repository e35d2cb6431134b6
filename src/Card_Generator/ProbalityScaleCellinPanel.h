#pragma once

#include "Card_Generator/ProbabilityScaleCell.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// A plain chance cell of the chance help panel: the text and a colour, no count-up.
class ProbalityScaleCellinPanel : public Engine::Component {
 public:
  Engine::Text* probabilityVal_Txt = nullptr;
  Engine::Image* barColor = nullptr;
  ProbabilityScaleCell::ColorGradient barGradient;
  float maxPercentage = 100.0f;

  void AppointDatas(float chance);
  void MaxGeneratorLvl();
};
