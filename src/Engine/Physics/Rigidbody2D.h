#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

// How AddForce acts: a force over the next fixed step, or an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

// A moving body of the 2D physics (PhysicsWorld2D): velocity in world units (the world object's
// rect units) per second, no gravity, no drag. Its circle colliders on the same object give it
// its shape. A body that is not simulated neither moves nor collides.
class Rigidbody2D : public Component {
 public:
  Vector2 velocity;
  // Kilograms in spirit; only ratios matter. Values below minMass count as minMass.
  float mass = 1.0f;
  bool simulated = true;

  static constexpr float minMass = 1e-4f;

  // Impulse: velocity += force / mass at once. Force: applied over the next fixed step.
  // A force that is not finite is refused (logged) rather than poisoning the simulation.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  // The mass the simulation uses: never below minMass.
  float EffectiveMass() const;

 private:
  friend class PhysicsWorld2D;
  Vector2 pendingForce_;
};

}  // namespace Engine
