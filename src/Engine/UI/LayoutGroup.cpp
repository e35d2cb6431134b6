/*
 * Supplies what concrete layout groups share: the list of participating children, the stored size
 * totals, and the arithmetic that turns alignment and offsets into rect values. The horizontal
 * calculation refreshes rectChildren_, so it has to run before any pass that reads the list.
 * LateUpdate starts a rebuild only from a group that no active parent group drives.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectUtility.h"

namespace Engine {

void LayoutGroup::Apply() {
  if (gameObject()) LayoutRebuilder::Rebuild(*gameObject());
}

std::vector<GameObject*> LayoutGroup::CollectRectChildren() const {
  std::vector<GameObject*> out;
  if (!gameObject()) return out;
  for (GameObject* child : gameObject()->children()) {
    if (child->activeSelf() && !LayoutUtility::IgnoresLayout(*child)) out.push_back(child);
  }
  return out;
}

void LayoutGroup::CalculateLayoutInputHorizontal() { rectChildren_ = CollectRectChildren(); }

void LayoutGroup::LateUpdate(float deltaTime) {
  (void)deltaTime;
  const GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  if (parent) {
    for (LayoutGroup* g : parent->GetComponents<LayoutGroup>()) {
      // Without this return, a nested group would be laid out again on its own each frame.
      if (g->isActiveAndEnabled()) return;  // driven by the parent's group
    }
  }
  Apply();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Relies on TextAnchor counting left to right, then row by row: 5 gives column 2 (1.0) and row 1
  // (0.5).
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

Vector2 LayoutGroup::OwnSize() const { return gameObject() ? RectUtility::Size(*gameObject()) : Vector2{}; }

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float requiredSpace =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const Vector2 size = OwnSize();
  const float availableSpace = axis == 0 ? size.x : size.y;
  const float surplusSpace = availableSpace - requiredSpace;
  // With 300 available, 200 required including padding, left padding 10 and centre alignment, the
  // start is 10 + 100 * 0.5 = 60.
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(GameObject& child, int axis, float pos, float size) {
  RectTransform& rt = child.rect;
  rt.anchorMin = {0.0f, 1.0f};
  rt.anchorMax = {0.0f, 1.0f};
  if (axis == 0) {
    // The size is written first because the position below depends on it.
    if (size >= 0.0f) rt.sizeDelta.x = size;
    rt.anchoredPosition.x = pos + rt.sizeDelta.x * rt.pivot.x;
  } else {
    if (size >= 0.0f) rt.sizeDelta.y = size;
    // Downward offsets become negative y: pos 10, height 40 and pivot 0.5 give -30.
    rt.anchoredPosition.y = -pos - rt.sizeDelta.y * (1.0f - rt.pivot.y);
  }
}

}  // namespace Engine
