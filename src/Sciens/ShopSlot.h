#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One portrait of a scientist shop.
class ShopSlot : public Engine::Component {
 public:
  // The portrait number the slot stands for.
  int num = 0;
  Engine::Image* mainImg = nullptr;
  Engine::Text* levelScientistTxt = nullptr;
  Engine::Text* multiplierTxt = nullptr;

  // Opens the hire card of this portrait.
  void PressSlot();
  // Opens the hire card of the legend this slot stands for.
  void PressLegendarySlot();
};
