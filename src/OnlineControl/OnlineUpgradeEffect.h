#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The wave over the shop after a purchase: a short-lived copy of a hidden template.
class OnlineUpgradeEffect : public Engine::Component {
 public:
  Engine::GameObject* wavePref = nullptr;
  // Seconds of game time a wave lives.
  float lifetime = 0.5f;

  // One wave as a child of this object.
  void MakeWave();
};
