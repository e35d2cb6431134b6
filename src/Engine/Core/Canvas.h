#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Camera;

// Root of a UI tree laid out in canvas units of the 1080 x 1920 portrait reference, scaled to
// the screen like a screen-size canvas scaler.
class Canvas : public Component {
 public:
  static constexpr float referenceWidth = 1080.0f;
  static constexpr float referenceHeight = 1920.0f;

  Camera* worldCamera = nullptr;
  int sortingOrder = 0;
  // 0 fits the width, 1 fits the height, in between blends (logarithmically).
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per canvas unit for the current Screen size.
  float scaleFactor() const;
  // The canvas size in canvas units for the current Screen size.
  Vector2 size() const;
  // Screen pixel (origin lower left) to canvas units relative to the canvas centre.
  Vector2 ScreenToCanvasPoint(Vector2 screen) const;
  Vector2 CanvasToScreenPoint(Vector2 canvas) const;
};

}  // namespace Engine
