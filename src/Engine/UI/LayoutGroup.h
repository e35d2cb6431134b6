#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/RectOffset.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

class GameObject;

// Base of the layout groups: places the object's active children (those not ignoring layout)
// inside its rect, less padding.
//
// Placement convention: positions are measured from the group's top-left corner, x to the
// right and y downwards; each placed child gets anchors (0, 1) (the parent's top-left corner),
// so its anchoredPosition is (x + width * pivot.x, -(y + height * (1 - pivot.y))) and, when the
// group controls its size, its sizeDelta is its size. A child whose size is not controlled
// keeps its sizeDelta.
//
// Apply() lays out the subtree rooted here (nested groups and size fitters included); a group
// that no parent group drives also applies itself every LateUpdate, so the front end and the
// hit test always see current positions.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Apply();

  // The group's own sizes for its parent, valid after the calculation passes (Apply).
  float minSize(int axis) const { return totalMin_[axis]; }
  float preferredSize(int axis) const { return totalPreferred_[axis]; }
  float flexibleSize(int axis) const { return totalFlexible_[axis]; }

  // The children that take part: active, and not ignoring layout.
  std::vector<GameObject*> CollectRectChildren() const;

  // The passes, in the order LayoutRebuilder runs them: calculations bottom-up, placements
  // top-down, horizontal before vertical.
  virtual void CalculateLayoutInputHorizontal();
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

 protected:
  void LateUpdate(float deltaTime) override;

  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // 0, 0.5 or 1: where childAlignment puts surplus space on the axis.
  float GetAlignmentOnAxis(int axis) const;
  // Where a block of the given size (padding excluded) starts along the axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  Vector2 OwnSize() const;
  // pos from the top-left corner; the size is set too when size >= 0.
  static void SetChildAlongAxis(GameObject& child, int axis, float pos, float size = -1.0f);

  std::vector<GameObject*> rectChildren_;

 private:
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace Engine
