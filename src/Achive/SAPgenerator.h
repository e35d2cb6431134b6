#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// Spawns short-lived copies of a small animation under its own object.
class SAPgenerator : public Engine::Component {
 public:
  // The template; kept hidden, its copies are shown.
  Engine::GameObject* sapAnimPref = nullptr;
  // Seconds of game time a copy lives.
  float lifetime = 1.0f;

  // One copy of the template as a child of this object.
  void SapInstantiation();
};
