/*
 * Turns forces into velocity: impulses act at once, plain forces add up until a step spends them.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include <cmath>

#include "Engine/Debug.h"

namespace Engine {

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!std::isfinite(force.x) || !std::isfinite(force.y)) {
    Debug::LogWarning("Rigidbody2D.AddForce: a force that is not finite was refused");
    return;
  }
  if (mode == ForceMode2D::Impulse) {
    velocity += force / EffectiveMass();
  } else {
    pendingForce_ += force;
  }
}

// NaN fails every comparison, so without its own test it would be returned.
float Rigidbody2D::EffectiveMass() const { return std::isnan(mass) || mass < minMass ? minMass : mass; }

}  // namespace Engine
