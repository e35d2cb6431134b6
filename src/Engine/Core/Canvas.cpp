/*
 * Derives the canvas scale from the screen size and uses it to turn pixels into centred canvas
 * units and back. The scale is worked out afresh on each call, so a resize takes effect at once.
 */
#include "Engine/Core/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Screen.h"

namespace Engine {

float Canvas::scaleFactor() const {
  // A scale of 1 keeps the callers' divisions away from zero.
  if (Screen::width <= 0 || Screen::height <= 0) return 1.0f;
  const float scaleW = static_cast<float>(Screen::width) / referenceWidth;
  const float scaleH = static_cast<float>(Screen::height) / referenceHeight;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(scaleW, scaleH);
  const float logW = std::log2(scaleW);
  const float logH = std::log2(scaleH);
  const float m = Mathf::Clamp01(matchWidthOrHeight);
  // Blending the logarithms gives a geometric mean: scales 1 and 2 at 0.5 give about 1.414, not
  // 1.5.
  return std::exp2(logW + (logH - logW) * m);
}

Vector2 Canvas::size() const {
  const float s = scaleFactor();
  return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
  const float s = scaleFactor();
  return {(screen.x - static_cast<float>(Screen::width) * 0.5f) / s,
          (screen.y - static_cast<float>(Screen::height) * 0.5f) / s};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvas) const {
  const float s = scaleFactor();
  return {canvas.x * s + static_cast<float>(Screen::width) * 0.5f,
          canvas.y * s + static_cast<float>(Screen::height) * 0.5f};
}

}  // namespace Engine
