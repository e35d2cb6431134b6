#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/IDragHandler.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

class GameObject;

// A scroll view: `content` (a child of the viewport) moves inside `viewport` (nullptr: this
// object) by drags, by ScrollBy and by code. The content's anchoredPosition is the state; the
// normalised position is derived from where the content's rect sits in the viewport's rect:
// x 0 = left edge shown, 1 = right edge shown; y 1 = top shown, 0 = bottom shown. Elastic
// movement lets a drag pull the content past an end (the position then goes below 0 or above
// 1) and springs it back after release; inertia carries a fling on. Time is real time.
// onValueChanged fires from LateUpdate, once per frame in which the position or either rect
// changed.
class ScrollRect : public Component, public IDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  GameObject* content = nullptr;
  GameObject* viewport = nullptr;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  UIEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  // Clamped to 0..1; moves the content at once (velocity on that axis stops).
  void SetNormalizedPosition(Vector2 value);
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // A wheel or key scroll: moves the content by delta canvas units on the enabled axes (a
  // vertical-only view takes a larger x as y, and the other way round); Clamped movement stops
  // at the ends, Elastic springs back.
  void ScrollBy(Vector2 delta);

  void OnBeginDrag(Vector2 screenPos) override;
  void OnDrag(Vector2 screenPos) override;
  void OnEndDrag(Vector2 screenPos) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float deltaTime) override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };

  const GameObject* viewObject() const;
  // Both in canvas space; the content's is widened to the view where it is smaller.
  bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
  // Canvas units per unit of the content's anchoredPosition.
  Vector2 ContentParentScale() const;
  // How far (in anchoredPosition units) the content must move back to be within bounds after
  // moving by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedAxis(float value, int axis);
  float NormalizedAxis(int axis) const;
  Vector2 CursorInCanvas(Vector2 screenPos) const;
  void RebuildContentLayout() const;
  void UpdatePrevData();

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  bool hasPrevData_ = false;
  Vector2 prevPosition_;
  Bounds prevView_;
  Bounds prevContent_;
};

}  // namespace Engine
