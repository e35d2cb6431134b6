/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. The
 * setters go through Set, which clamps, skips unchanged values, redraws and then notifies. Pointer
 * input runs the other way, from screen point to canvas point to a fraction of the track, and ends
 * in the same Set.
 */
#include "Engine/UI/Slider.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"

namespace Engine {

namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The engine's "approximately equal" for floats.
bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.121039e-44f);
}

}  // namespace

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  float n = Mathf::Clamp(v, minValue_, maxValue_);
  // Halves go to the even number in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
  if (wholeNumbers_) n = std::nearbyint(n);
  return n;
}

void Slider::Set(float input, bool sendCallback) {
  if (std::isnan(input)) return;
  float n = ClampValue(input);
  if (value_ == n) return;
  value_ = n;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(n);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (minValue_ == v) return;
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value survives the new range, yet its fraction has changed. Value 5
  // in 0..10 sits at 0.5, and raising the maximum to 20 moves it to 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (maxValue_ == v) return;
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  if (wholeNumbers_ == on) return;
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (Approximately(minValue_, maxValue_)) return 0.0f;
  // Inverse lerp, clamped.
  return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

bool Slider::SetValueFromCanvasPoint(Vector2 canvasPoint) {
  if (!IsPressable() || !gameObject()) return false;
  const GameObject* track = gameObject();
  // The handle's anchors are fractions of its parent's rect, so measuring the point against that
  // same rect puts the handle under the pointer.
  if (handleRect && handleRect->parent()) {
    track = handleRect->parent();
  } else if (fillRect && fillRect->parent()) {
    track = fillRect->parent();
  }
  Rect r = RectUtility::WorldRectInCanvas(*track);
  int a = axis();
  float size = a == 0 ? r.width : r.height;
  // Written as a negation so that a NaN size is rejected too.
  if (!(size > 0.0f)) return false;
  float start = a == 0 ? r.x : r.y;
  float t = Mathf::Clamp01((Axis(canvasPoint, a) - start) / size);
  SetNormalizedValue(reverseValue() ? 1.0f - t : t);
  return true;
}

void Slider::FromScreen(Vector2 screenPos) {
  if (!gameObject()) return;
  SetValueFromCanvasPoint(RectUtility::ScreenToCanvas(*gameObject(), screenPos));
}

void Slider::OnPointerDown(Vector2 screenPos) { FromScreen(screenPos); }
void Slider::OnDrag(Vector2 screenPos) { FromScreen(screenPos); }

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (fillRect) {
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    Image* fillImage = fillRect->GetComponent<Image>();
    // A filled image shows the value by its fill amount, so its rect keeps the full stretch.
    if (fillImage && fillImage->type == Image::ImageType::Filled) {
      fillImage->SetFillAmount(n);
    } else if (reverseValue()) {
      // A reversed slider at 0.3 fills from 0.7 to 1.
      Axis(anchorMin, a) = 1.0f - n;
    } else {
      Axis(anchorMax, a) = n;
    }
    fillRect->rect.anchorMin = anchorMin;
    fillRect->rect.anchorMax = anchorMax;
  }
  if (handleRect) {
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    float at = reverseValue() ? 1.0f - n : n;
    // Equal anchors leave no anchor box on this axis, so the handle keeps its sizeDelta as its
    // length while it moves.
    Axis(anchorMin, a) = at;
    Axis(anchorMax, a) = at;
    handleRect->rect.anchorMin = anchorMin;
    handleRect->rect.anchorMax = anchorMax;
  }
}

void Slider::OnEnable() {
  // A value set before the range was: clamp it now, silently, like a freshly loaded widget.
  Set(value_, false);
  UpdateVisuals();
}

}  // namespace Engine
