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
  // World units across that stay in view on any screen shape (0: none). On a screen narrower
  // than that at orthographicSize, the view grows until they fit, as an expanding canvas does,
  // so a field laid out for the reference width is never cut at the sides.
  float minimumWidth = 0.0f;
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

  // Half the height in view: orthographicSize, or more where minimumWidth needs it.
  float viewSize() const;
  // World units per screen pixel: 2 * viewSize() / Screen::height.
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
