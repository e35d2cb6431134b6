/*
 * Converts a world position into an object's local one by undoing each parent's transform in turn,
 * and measures distances that ignore z.
 */
#include "Atoms/WorldPlacement.h"

#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"

void WorldPlacement::SetWorldPosition(Engine::GameObject* object, Engine::Vector3 world) {
  if (object == nullptr) return;
  std::vector<const Engine::GameObject*> chain;
  for (const Engine::GameObject* o = object->parent(); o; o = o->parent()) chain.push_back(o);
  Engine::Vector3 p = world;
  // Undo the parents from the root down: translation, then rotation, then scale.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Engine::Transform& t = (*it)->transform;
    p -= t.localPosition;
    if (t.localRotationZ != 0.0f) {
      // The negated angle undoes the parent's turn. For a parent at (2, 0), turned 90 degrees with
      // scale 2, world (2, 4) becomes (0, 4), then (4, 0), then (2, 0).
      const float rad = -t.localRotationZ * Engine::Mathf::Deg2Rad;
      const float c = std::cos(rad);
      const float s = std::sin(rad);
      p = Engine::Vector3{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
    // A zero scale has no inverse; using 0 for that axis avoids a division by zero.
    p.x = t.localScale.x != 0.0f ? p.x / t.localScale.x : 0.0f;
    p.y = t.localScale.y != 0.0f ? p.y / t.localScale.y : 0.0f;
    p.z = t.localScale.z != 0.0f ? p.z / t.localScale.z : 0.0f;
  }
  object->transform.localPosition = p;
}

float WorldPlacement::PlanarDistance(Engine::Vector3 a, Engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
