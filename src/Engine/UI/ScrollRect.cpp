/*
 * Moves a content rect inside a view rect and reports the result as a normalised position. Drags,
 * wheel steps and setters write the content's anchoredPosition directly, while LateUpdate adds
 * spring and inertia, measures drag speed and notifies listeners. Bounds are measured in canvas
 * space but positions are stored in the content parent's units, so ContentParentScale converts
 * between them. The methods that start a movement rebuild the content's layout first, since stale
 * sizes would give wrong limits.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectUtility.h"

namespace Engine {

namespace {

float& Ref(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  // The tolerance grows with the operands. The tiny floor lets two zeros compare equal, which a
  // strict less-than against 0 would refuse.
  return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.121039e-44f);
}

float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0.0f) return 0.0f;
  // Resistance grows with distance and the result never reaches viewSize: a stretch of 1000 in a
  // view of 1000 gives (1 - 1/1.55) * 1000, about 355.
  const float magnitude = (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize;
  return overStretching < 0.0f ? -magnitude : magnitude;
}

// The engine's critically damped spring towards target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A rational approximation of e to the power -x, which keeps the step stable for large frame
  // times.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float originalTo = target;
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step has reached or passed the target from either side. The output then snaps to
  // the target and the velocity becomes 0. The division needs a nonzero deltaTime, which
  // LateUpdate checks before calling.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}

}  // namespace

const GameObject* ScrollRect::viewObject() const { return viewport ? viewport : gameObject(); }

void ScrollRect::RebuildContentLayout() const {
  if (!content) return;
  // One enabled group is enough to rebuild the whole subtree, so the loop returns after the first.
  // Content without one is left as it is.
  for (LayoutGroup* g : content->GetComponents<LayoutGroup>()) {
    if (g->enabled()) {
      LayoutRebuilder::Rebuild(*content);
      return;
    }
  }
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const {
  const GameObject* v = viewObject();
  if (!content || !v) return false;
  Rect vr = RectUtility::WorldRectInCanvas(*v);
  view = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
  Rect cr = RectUtility::WorldRectInCanvas(*content);
  Vector2 size{cr.width, cr.height};
  Vector2 centre = cr.center();
  const Vector2 pivot = content->rect.pivot;
  // Content smaller than the view is treated as if it filled it, growing away from its pivot. With
  // a view 500 wide and content 300 wide at 0..300 with pivot 0, the centre moves from 150 to 250
  // and the bounds become 0..500, so the left edge stays put.
  const Vector2 excess = view.size() - size;
  if (excess.x > 0.0f) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = view.size().x;
  }
  if (excess.y > 0.0f) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = view.size().y;
  }
  contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
  return true;
}

Vector2 ScrollRect::ContentParentScale() const {
  if (!content || !content->parent()) return {1.0f, 1.0f};
  Vector2 s = RectUtility::PlacementOf(*content->parent()).scale;
  // Callers divide by this, so a zero scale is replaced by 1.
  return {s.x != 0.0f ? s.x : 1.0f, s.y != 0.0f ? s.y : 1.0f};
}

float ScrollRect::NormalizedAxis(int axis) const {
  Bounds view, cb;
  if (!ComputeBounds(view, cb)) return 0.0f;
  const float contentSize = Get(cb.size(), axis);
  const float viewSize = Get(view.size(), axis);
  const float viewMin = Get(view.min, axis);
  const float contentMin = Get(cb.min, axis);
  // When nothing is hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (contentSize <= viewSize || Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
  // With the view starting at 0 and 400 long, and content starting at -300 and 1000 long, this is
  // 300 / 600 = 0.5.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAxis(1); }

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  if (!content) return;
  RebuildContentLayout();
  Bounds view, cb;
  if (!ComputeBounds(view, cb)) return;
  if (std::isnan(value)) return;
  value = Mathf::Clamp01(value);
  const float hiddenLength = Get(cb.size(), axis) - Get(view.size(), axis);
  // The inverse of NormalizedAxis: value 0.5 with 600 hidden puts the content's lower edge 300
  // before the view's.
  const float contentBoundsMin = Get(view.min, axis) - value * hiddenLength;
  const float moveCanvas = contentBoundsMin - Get(cb.min, axis);
  const float scale = Get(ContentParentScale(), axis);
  Vector2 position = content->rect.anchoredPosition;
  const float target = Get(position, axis) + moveCanvas / scale;
  // Moves of 0.01 or less are dropped, and the velocity on that axis is then left running.
  if (std::fabs(Get(position, axis) - target) > 0.01f) {
    Ref(position, axis) = target;
    content->rect.anchoredPosition = position;
    Ref(velocity_, axis) = 0.0f;
  }
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedAxis(value.x, 0);
  SetNormalizedAxis(value.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view, cb;
  if (!ComputeBounds(view, cb)) return offset;
  const Vector2 scale = ContentParentScale();
  const Vector2 deltaCanvas{delta.x * scale.x, delta.y * scale.y};
  Vector2 min = cb.min;
  Vector2 max = cb.max;
  if (horizontal) {
    min.x += deltaCanvas.x;
    max.x += deltaCanvas.x;
    // ComputeBounds makes the content at least as large as the view, so a gap can open on one side
    // only. View 0..400 and content 0..1000 moved by +50 leave a gap of 50 at the left, giving an
    // offset of -50. The 0.001 margin hides rounding noise.
    const float maxOffset = view.max.x - max.x;
    const float minOffset = view.min.x - min.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    min.y += deltaCanvas.y;
    max.y += deltaCanvas.y;
    const float maxOffset = view.max.y - max.y;
    const float minOffset = view.min.y - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return {offset.x / scale.x, offset.y / scale.y};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  const Vector2 current = content->rect.anchoredPosition;
  // A locked axis keeps its current position, whatever the caller computed for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  content->rect.anchoredPosition = position;
}

void ScrollRect::ScrollBy(Vector2 delta) {
  if (!isActiveAndEnabled() || !content) return;
  RebuildContentLayout();
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  // Tells the next LateUpdate to use a spring three times slower, so a wheel step past the end is
  // not snatched back.
  scrolling_ = true;
  const Vector2 scale = ContentParentScale();
  Vector2 position = content->rect.anchoredPosition;
  position += Vector2{delta.x * scrollSensitivity / scale.x, delta.y * scrollSensitivity / scale.y};
  // CalculateOffset measures from where the content is now, so it gets the scaled move rather than
  // the raw delta.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->rect.anchoredPosition);
  SetContentAnchoredPosition(position);
}

Vector2 ScrollRect::CursorInCanvas(Vector2 screenPos) const {
  return gameObject() ? RectUtility::ScreenToCanvas(*gameObject(), screenPos) : screenPos;
}

void ScrollRect::OnBeginDrag(Vector2 screenPos) {
  if (!isActiveAndEnabled() || !content) return;
  RebuildContentLayout();
  pointerStart_ = CursorInCanvas(screenPos);
  contentStart_ = content->rect.anchoredPosition;
  // Grabbing the content stops any fling still running.
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(Vector2 screenPos) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  const Vector2 scale = ContentParentScale();
  const Vector2 pointerDelta = CursorInCanvas(screenPos) - pointerStart_;
  // The position is rebuilt from the start of the drag, not from the last event, so the rubber
  // band's resistance does not pile up from one event to the next.
  Vector2 position = contentStart_ + Vector2{pointerDelta.x / scale.x, pointerDelta.y / scale.y};
  const Vector2 offset = CalculateOffset(position - content->rect.anchoredPosition);
  // This brings the content back to the edge; Elastic then lets part of the excess out again.
  // Pulled 100 past the end of a view of 400, the offset is -100 and RubberDelta gives about -48,
  // so the content rests about 48 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Bounds view, cb;
    if (ComputeBounds(view, cb)) {
      if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.size().x / scale.x);
      if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.size().y / scale.y);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(Vector2 screenPos) {
  (void)screenPos;
  // The velocity is kept, and LateUpdate turns it into the fling.
  dragging_ = false;
}

// Forces a fresh record, so movement made while disabled is not taken for a change or for drag
// speed.
void ScrollRect::OnEnable() { hasPrevData_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::UpdatePrevData() {
  if (content) prevPosition_ = content->rect.anchoredPosition;
  Bounds view, cb;
  if (ComputeBounds(view, cb)) {
    prevView_ = view;
    prevContent_ = cb;
  }
  hasPrevData_ = true;
}

void ScrollRect::LateUpdate(float deltaTime) {
  (void)deltaTime;
  if (!content) return;
  RebuildContentLayout();
  if (!hasPrevData_) {
    // The first frame after enabling only records where things are.
    UpdatePrevData();
    return;
  }
  // Unscaled time keeps the view moving when game time is slowed or stopped.
  const float dt = Time::unscaledDeltaTime;
  Vector2 offset = CalculateOffset(Vector2{});
  if (dt > 0.0f) {
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
      Vector2 position = content->rect.anchoredPosition;
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && Get(offset, axis) != 0.0f) {
          // The spring works on a copy of the velocity and stores it back. Speeds below 1 unit per
          // second are cut to 0 so that the movement ends.
          float speed = Ref(velocity_, axis);
          const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
          Ref(position, axis) = SmoothDamp(Ref(position, axis), Ref(position, axis) + Get(offset, axis), speed,
                                          smoothTime, dt);
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          Ref(velocity_, axis) = speed;
        } else if (inertia) {
          // The power makes the decay independent of frame rate: at a rate of 0.135, a velocity of
          // 1000 falls to 135 after one second, however many frames that took.
          Ref(velocity_, axis) *= std::pow(decelerationRate, dt);
          if (std::fabs(Ref(velocity_, axis)) < 1.0f) Ref(velocity_, axis) = 0.0f;
          Ref(position, axis) += Ref(velocity_, axis) * dt;
        } else {
          Ref(velocity_, axis) = 0.0f;
        }
      }
      if (movementType == MovementType::Clamped) {
        offset = CalculateOffset(position - content->rect.anchoredPosition);
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      // prevPosition_ still holds last frame's position here, so this must run before
      // UpdatePrevData. Blending by dt * 10, a weight of 0.2 at dt 0.02, smooths out jerky pointer
      // input.
      const Vector2 newVelocity = (content->rect.anchoredPosition - prevPosition_) / dt;
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
  }
  Bounds view, cb;
  ComputeBounds(view, cb);
  if (view != prevView_ || cb != prevContent_ || content->rect.anchoredPosition != prevPosition_) {
    // Recorded before the listeners run, so content moved by a listener shows up as a change on
    // the next frame.
    UpdatePrevData();
    onValueChanged.Invoke(normalizedPosition());
  }
  scrolling_ = false;
}

}  // namespace Engine
