/*
 * Measures and places a row or column of children with one pair of routines, told apart by axis (0
 * for width, 1 for height) and isVertical. CalcAlongAxis folds the child sizes into the group's
 * min, preferred and flexible totals. SetChildrenAlongAxis reads those totals back when it places
 * along the line, so the measuring for that axis must come first. Both fetch child sizes through
 * GetChildSizes with the same flags, and the placement adds up only while those sizes stay
 * unchanged in between.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const GameObject& child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  if (!controlSize) {
    // An uncontrolled size is fixed: min and preferred are equal, so interpolating between them
    // gives the current size back.
    min = axis == 0 ? child.rect.sizeDelta.x : child.rect.sizeDelta.y;
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: their slot grows while they keep their own size.
  if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool childForceExpandSize = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;

  // True for the width of a column and the height of a row, where children share the space instead
  // of dividing it.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  for (GameObject* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after every child, one too many. Three children of 50 with spacing 10 sum
  // to 180, less 10 is 170.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps preferred at or above min, so the divisor in SetChildrenAlongAxis cannot be negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const Vector2 own = OwnSize();
  const float size = axis == 0 ? own.x : own.y;
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool childForceExpandSize = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const std::size_t n = rectChildren_.size();
  auto childAt = [&](std::size_t k) -> GameObject& { return *rectChildren_[reverseArrangement ? n - 1 - k : k]; };

  if (alongOtherAxis) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (std::size_t k = 0; k < n; ++k) {
      GameObject& child = childAt(k);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
      // With size 200, padding 20, min 50 and preferred 120, a child gets 120 when flexible is 0
      // and 180 when it is positive.
      const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
      const float startOffset = GetStartOffset(axis, requiredSpace);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, requiredSpace);
      } else {
        const float current = axis == 0 ? child.rect.sizeDelta.x : child.rect.sizeDelta.y;
        const float offsetInCell = (requiredSpace - current) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, startOffset + offsetInCell);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0.0f;
  const float surplusSpace = size - preferredSize(axis);
  // Without surplus the line starts at the padding, whatever childAlignment says.
  if (surplusSpace > 0.0f) {
    if (flexibleSize(axis) == 0.0f) {
      // GetStartOffset adds the padding itself, so it is taken out of the preferred total first.
      pos = GetStartOffset(
          axis, preferredSize(axis) - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else if (flexibleSize(axis) > 0.0f) {
      // A surplus of 100 over flexible sizes 1 and 3 gives 25 per unit, so the children grow by 25
      // and 75.
      itemFlexibleMultiplier = surplusSpace / flexibleSize(axis);
    }
  }
  float minMaxLerp = 0.0f;
  // Equal totals would divide by zero. Otherwise size 150 between min 100 and preferred 200 gives
  // 0.5, and each child lands halfway between its own two sizes.
  if (minSize(axis) != preferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
  }
  for (std::size_t k = 0; k < n; ++k) {
    GameObject& child = childAt(k);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float current = axis == 0 ? child.rect.sizeDelta.x : child.rect.sizeDelta.y;
      // The child is aligned inside its slot, while pos still advances by the whole slot.
      const float offsetInCell = (childSize - current) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing;
  }
}

}  // namespace Engine
