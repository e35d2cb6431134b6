#include "Sciens/Researh/ConnectionLine.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectUtility.h"

namespace {

// A tree element's place on its canvas: the tree is laid out in rects, not in world units.
Engine::Vector2 CanvasPoint(const Engine::GameObject& o) { return Engine::RectUtility::PlacementOf(o).pivotPosition; }

}  // namespace

Engine::Vector2 ConnectionLine::Snap(Engine::Vector2 local, float stepX, float stepY) {
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  const float column = std::nearbyint(local.x / stepX);
  const float row = std::nearbyint(local.y / stepY);
  return {column * stepX, row * stepY};
}

float ConnectionLine::UpRotation(Engine::Vector2 direction) {
  // Up (0, 1) turned by a counter-clockwise angle a is (-sin a, cos a).
  return std::atan2(-direction.x, direction.y) * Engine::Mathf::Rad2Deg;
}

void ConnectionLine::Start() {
  Engine::GameObject* self = gameObject();
  self->rect.anchoredPosition = Snap(self->rect.anchoredPosition, sellStepX, sellStepY);
  self->transform.localPosition.z = 0.0f;
  if (!connectionLine || !previousResearchCell) return;
  const Engine::Vector2 direction = CanvasPoint(*connectionLine) - CanvasPoint(*previousResearchCell);
  // A line on top of its cell has no direction to take.
  if (direction.x == 0.0f && direction.y == 0.0f) return;
  connectionLine->transform.localRotationZ = UpRotation(direction);
}
