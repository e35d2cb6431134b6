#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Rigidbody2D;

// The shape of an object in the 2D physics, centred on the object's pivot plus offset, in the
// units of the PhysicsWorld2D above it (scaled by the object's scale relative to the world).
// With a Rigidbody2D on the same object it moves with that body; without one it is static.
class Collider2D : public Component {
 public:
  Vector2 offset;
  // 0 stops the motion into the surface, 1 bounces back at full speed; a contact uses the
  // larger value of its two colliders.
  float bounciness = 0.0f;
  // 0 to 31; the world can be told to let two layers pass through each other.
  int layer = 0;

  // The body on the same object (nullptr: a static collider).
  Rigidbody2D* attachedRigidbody() const;
  // Unique for the life of the program, so a collider made at a freed one's address is never
  // taken for it.
  std::uint64_t id() const { return id_; }

 protected:
  Collider2D();

 private:
  std::uint64_t id_;
};

}  // namespace Engine
