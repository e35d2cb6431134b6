#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}

// A background layer of the research tree that follows a reference object by a parallax factor.
class Paralax : public Engine::Component {
 public:
  Engine::GameObject* referenceObj = nullptr;
  float paralxEff = 0.03f;
  // Divides by the factor instead of multiplying.
  bool slower = false;
  int32_t personalCorrectX = 0;
  int32_t personalCorrectY = 0;

  // The layer's local position for the reference at (px, py).
  Engine::Vector2 Follow(Engine::Vector2 reference) const;

 protected:
  void Update(float deltaTime) override;
};
