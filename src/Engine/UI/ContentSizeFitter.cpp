/*
 * Turns the size an object asks for into its sizeDelta, one axis at a time, and starts a rebuild
 * itself when no active layout group is there to do so.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectUtility.h"

namespace Engine {

namespace {

bool HasActiveGroup(const GameObject* o) {
  if (!o) return false;
  for (LayoutGroup* g : o->GetComponents<LayoutGroup>()) {
    if (g->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

void ContentSizeFitter::SetLayoutHorizontal() { FitAlongAxis(0); }

void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

void ContentSizeFitter::FitAlongAxis(int axis) {
  GameObject* o = gameObject();
  if (!o) return;
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == FitMode::Unconstrained) return;
  const float wanted =
      fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*o, axis) : LayoutUtility::GetPreferredSize(*o, axis);
  const RectUtility::Placement parent =
      o->parent() ? RectUtility::PlacementOf(*o->parent()) : RectUtility::RootPlacement(*o);
  RectTransform& rt = o->rect;
  if (axis == 0) {
    // A wanted width of 300 in a parent 400 wide, with anchors from 0 to 0.5, gives 300 - 200 =
    // 100. When both anchors coincide, sizeDelta is the wanted size itself.
    rt.sizeDelta.x = wanted - parent.size.x * (rt.anchorMax.x - rt.anchorMin.x);
  } else {
    rt.sizeDelta.y = wanted - parent.size.y * (rt.anchorMax.y - rt.anchorMin.y);
  }
}

void ContentSizeFitter::LateUpdate(float deltaTime) {
  (void)deltaTime;
  GameObject* o = gameObject();
  // An active group on either object makes this step redundant.
  if (!o || HasActiveGroup(o) || HasActiveGroup(o->parent())) return;
  LayoutRebuilder::Rebuild(*o);
}

}  // namespace Engine
