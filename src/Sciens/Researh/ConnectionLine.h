#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}

// Snaps a research tree element to the tree's grid and turns its line away from the cell before it.
class ConnectionLine : public Engine::Component {
 public:
  Engine::GameObject* connectionLine = nullptr;
  Engine::GameObject* previousResearchCell = nullptr;
  // The grid's row height and column width.
  float sellStepY = 79.5f;
  float sellStepX = 136.666f;

  // The grid point nearest to a local position; a value exactly halfway goes to the even step.
  static Engine::Vector2 Snap(Engine::Vector2 local, float stepX, float stepY);
  // The z rotation (degrees, counter-clockwise) that turns the up axis along direction.
  static float UpRotation(Engine::Vector2 direction);

 protected:
  void Start() override;
};
