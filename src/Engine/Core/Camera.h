#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

// Orthographic camera: shows 2 * orthographicSize world units of height, centred on its
// object's local position. Screen points are pixels with the origin at the lower left.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5.0f;
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

  // World units per screen pixel: 2 * orthographicSize / Screen::height.
  float unitsPerPixel() const;
  // z of the result is the camera's z plus screen.z (distance in front of the camera).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // z of the result is the world point's distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // The first active and enabled camera tagged "MainCamera", else the first active and
  // enabled camera; nullptr when there is none.
  static Camera* main();
};

}  // namespace Engine
