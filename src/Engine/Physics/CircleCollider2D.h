#pragma once
#include "Engine/Physics/Collider2D.h"

namespace Engine {

// A disc of the 2D physics; a body's circles are its shape.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
};

}  // namespace Engine
