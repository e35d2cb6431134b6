#pragma once
#include <array>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One row of the team list: the team's picture and its counter.
class RetingCell : public Engine::Component {
 public:
  // China, Germany, Korea, Russia, USA.
  std::array<std::string, 5> spritesAll{};
  Engine::Image* mainImage = nullptr;
  Engine::Text* text = nullptr;

  void AppointVisual(const std::string& str, int val);
};
