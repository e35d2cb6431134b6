#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One uranium rod of the reactor field: its level and its multiplier.
class UraniumRod : public Engine::Component {
 public:
  // The rod level; -1 for an empty slot.
  int number = -1;
  // The rod's multiplier when last shown with a rod; left as it was when the rod is emptied.
  double profit_Rod = 0;
  Engine::Image* mainImg = nullptr;
  Engine::Text* numberTxt = nullptr;
  Engine::GameObject* numberImg = nullptr;
  Engine::GameObject* mergePS = nullptr;
};
