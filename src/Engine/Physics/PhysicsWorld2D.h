#pragma once
#include <cstdint>
#include <set>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class GameObject;

// The 2D physics of the objects below this one: every fixed step it moves the simulated
// Rigidbody2Ds by their velocities, bounces their circles off static colliders and off each
// other, and tells the colliders' objects when a contact starts (ICollisionEnter2DHandler).
//
// Units are this object's rect units (its local space, origin at its pivot); a body's object is
// moved through its rect's anchoredPosition, so bodies are UI objects of a screen-space canvas
// and the front end draws and hit-tests them as it does any picture. Rotation plays no part.
// Steps are cut into substeps so that no circle travels more than a quarter of its radius in
// one: nothing passes through a wall at any speed below maxSubsteps times that. Contacts are
// resolved without adding energy: a bounce keeps at most the speed it had.
class PhysicsWorld2D : public Component {
 public:
  // The most pieces one step is cut into.
  int maxSubsteps = 64;
  // Share of its radius a circle may travel in one substep.
  static constexpr float maxTravel = 0.25f;
  static constexpr int layerCount = 32;

  // Colliders of these two layers (may be the same) neither touch nor report each other.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // One step of dt seconds (FixedUpdate runs it with the fixed step).
  void Step(float dt);
  // Where the pivot of an object below this one lies, in this world's units.
  Vector2 PositionOf(const GameObject& object) const;

 protected:
  void FixedUpdate() override;

 private:
  std::uint32_t ignored_[layerCount] = {};
  // Pairs of collider ids touching after the last step.
  std::set<std::pair<std::uint64_t, std::uint64_t>> contacts_;
};

}  // namespace Engine
