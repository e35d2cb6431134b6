/*
 * Moves a particle system from point to point by a fixed distance per frame, regardless of frame
 * time. Emission goes on when a point is reached and off for the jump back to the first one.
 */
#include "Main_Singlton/Widgets/Signal.h"

#include <cmath>

#include "Engine/Core/GameObject.h"

namespace {

Engine::Vector3& PositionOf(Engine::ParticleSystem* ps) { return ps->gameObject()->transform.localPosition; }

}  // namespace

void Signal::Start() {
  pointIndex = 0;
  if (ps == nullptr) return;
  signalSize = &ps->emission;
  if (!points.empty() && points.front() != nullptr) PositionOf(ps) = points.front()->transform.localPosition;
}

void Signal::Update(float /*deltaTime*/) {
  if (ps == nullptr || points.empty()) return;
  if (pointIndex < 0 || pointIndex >= static_cast<int32_t>(points.size())) pointIndex = 0;
  const Engine::GameObject* target = points[static_cast<std::size_t>(pointIndex)];
  if (target == nullptr) return;
  Engine::Vector3& pos = PositionOf(ps);
  const Engine::Vector3 to = target->transform.localPosition;
  const float dx = to.x - pos.x, dy = to.y - pos.y, dz = to.z - pos.z;
  const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Snaps to the point when it is within one step, so the light cannot overshoot: at speed 0.05 a
  // distance of 0.03 is covered whole. The zero test keeps the division below from dividing by
  // zero.
  if (dist <= signalSpeed || dist == 0.0f) {
    pos = to;
  } else {
    const float k = signalSpeed / dist;
    pos = Engine::Vector3{pos.x + dx * k, pos.y + dy * k, pos.z + dz * k};
  }
  const float ex = to.x - pos.x, ey = to.y - pos.y, ez = to.z - pos.z;
  if (ex * ex + ey * ey + ez * ez >= 1e-10f) return;
  if (signalSize != nullptr) signalSize->enabled = true;
  ++pointIndex;
  if (pointIndex < static_cast<int32_t>(points.size())) return;
  // Switched off before the position jumps back to the start.
  if (signalSize != nullptr) signalSize->enabled = false;
  pointIndex = 0;
  if (points.front() != nullptr) pos = points.front()->transform.localPosition;
  gameObject()->SetActive(statusLoop);
}
