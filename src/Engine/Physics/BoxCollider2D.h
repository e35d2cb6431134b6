#pragma once
#include "Engine/Core/Math.h"
#include "Engine/Physics/Collider2D.h"

namespace Engine {

// An axis-aligned box of the 2D physics. Boxes are always static, even on an object with a
// body: walls.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1.0f, 1.0f};
};

}  // namespace Engine
