/*
 * Converts between screen pixels and world units for an orthographic view and picks the main
 * camera. Cameras add themselves to one shared list on construction and leave it on destruction,
 * so main() searches in construction order. Both point conversions scale by unitsPerPixel, which
 * builds on viewSize.
 */
#include "Engine/Core/Camera.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"

namespace Engine {
namespace {

// The list is built on first call, so it exists before the first camera registers.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

float Camera::viewSize() const {
  if (minimumWidth <= 0.0f || Screen::width <= 0 || Screen::height <= 0) return orthographicSize;
  // The width in view is 2 * size * width / height, solved here for size: 10.8 units on a 1080 x
  // 2400 screen need 12, which wins over an orthographicSize of 9.6.
  const float forWidth = 0.5f * minimumWidth * static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
  return std::max(orthographicSize, forWidth);
}

float Camera::unitsPerPixel() const {
  if (Screen::height <= 0) return 0.0f;
  return 2.0f * viewSize() / static_cast<float>(Screen::height);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = gameObject() ? gameObject()->transform.localPosition : Vector3{};
  const float upp = unitsPerPixel();
  return {eye.x + (screen.x - static_cast<float>(Screen::width) * 0.5f) * upp,
          eye.y + (screen.y - static_cast<float>(Screen::height) * 0.5f) * upp, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = gameObject() ? gameObject()->transform.localPosition : Vector3{};
  const float upp = unitsPerPixel();
  // The scale is 0 on a screen without height, and the divisions below need it non-zero.
  if (upp == 0.0f) return {0.0f, 0.0f, world.z - eye.z};
  return {(world.x - eye.x) / upp + static_cast<float>(Screen::width) * 0.5f,
          (world.y - eye.y) / upp + static_cast<float>(Screen::height) * 0.5f, world.z - eye.z};
}

Camera* Camera::main() {
  Camera* fallback = nullptr;
  for (Camera* c : Cameras()) {
    // Cameras register before they are attached, so an entry may have no object yet.
    if (!c->gameObject() || !c->isActiveAndEnabled() || c->destroying()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!fallback) fallback = c;
  }
  return fallback;
}

}  // namespace Engine
