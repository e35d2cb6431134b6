#pragma once
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}

// Placing objects by world position: the inverse of GameObject::WorldPosition.
class WorldPlacement {
 public:
  WorldPlacement() = delete;

  // Sets the object's local position so that its world position becomes world.
  static void SetWorldPosition(Engine::GameObject* object, Engine::Vector3 world);
  // Planar (x, y) distance between two world points.
  static float PlanarDistance(Engine::Vector3 a, Engine::Vector3 b);
};
