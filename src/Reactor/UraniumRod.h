#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class ParticleSystem;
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
  Engine::ParticleSystem* mergePS = nullptr;

  // Shows the rod from its own level: hidden when empty, otherwise its picture, its level + 1
  // and its multiplier from the reactor's table.
  void AppointData();
  // Sets the level (kept within -1..the top level), then the same.
  void AppointData(int n);
};
