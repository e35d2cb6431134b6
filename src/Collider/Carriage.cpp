#include "Collider/Carriage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Collider/AntimaterCreator.h"
#include "Engine/Core/GameObject.h"

namespace {

// The turn from one angle to another the short way round, in (-180, 180].
float ShortTurn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

void Carriage::Awake() {
  // Each carriage is stopped by its own catch (the particle that touches it), not by every
  // catch of the shot, so the others keep turning towards their particles.
  catchActive = false;
  PlaceOnOrbit();
}

void Carriage::ChangeStatus() { catchActive = false; }

void Carriage::MoveCariage(int32_t n) {
  num = n;
  catchActive = true;
}

void Carriage::Update(float deltaTime) {
  // Placed every frame: a contact may have pushed it off its orbit.
  if (catchActive && antimaterPar && num >= 0 && static_cast<size_t>(num) < antimaterPar->angles.size()) Turn(deltaTime);
  PlaceOnOrbit();
}

void Carriage::Turn(float deltaTime) {
  float& rot = gameObject()->transform.localRotationZ;
  const float target = static_cast<float>(antimaterPar->angles[static_cast<size_t>(num)]) + 180.0f;
  const float t = std::clamp(deltaTime * rotSpeed, 0.0f, 1.0f);
  rot = std::fmod(rot + ShortTurn(rot, target) * t, 360.0f);
  if (rot < 0.0f) rot += 360.0f;
}

void Carriage::PlaceOnOrbit() {
  const float r = gameObject()->transform.localRotationZ * std::numbers::pi_v<float> / 180.0f;
  // Below the centre at rotation 0, turned counter-clockwise with the rotation.
  gameObject()->rect.anchoredPosition = {orbitRadius * std::sin(r), -orbitRadius * std::cos(r)};
}
