#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// Switches a group of pictures and texts to the next colour of a palette on each press.
class ColorChange : public Engine::Component {
 public:
  std::vector<Engine::Image*> allImg;
  std::vector<Engine::Text*> allText;
  std::vector<Engine::Color> allColors;
  int numColor = 0;

  void PressColorChange();
};
