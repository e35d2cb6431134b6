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
  // Canvas units per world unit at the reference height (the main camera shows height / 200
  // world units above and below its centre).
  static constexpr float unitsPerWorldUnit = 100.0f;

  // Screen-space canvases place their objects by rect; a world-space canvas places every object
  // at its transform's world position as the main camera sees it, sized by its rect in canvas
  // units (unitsPerWorldUnit of them to a world unit). The main field lives in world space,
  // because slots and the dragged copy are measured in world units.
  enum class RenderMode { ScreenSpaceCamera, WorldSpace };
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;

  Camera* worldCamera = nullptr;
  int sortingOrder = 0;
  // MatchWidthOrHeight follows matchWidthOrHeight. Expand takes the smaller of the width and
  // height scales, so the whole reference always lies inside the screen and the canvas grows
  // past it on the other axis: the screens use it, so no control leaves a window of any shape.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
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
