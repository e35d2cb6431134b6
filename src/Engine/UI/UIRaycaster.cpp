/*
 * Finds the object under a canvas point and decides whether a tap there would act. Raycast walks
 * the hierarchy from the top-most child down to its parent through Cast, and HitTest then climbs
 * from the hit to the nearest pointer receiver. Placement and the permission of the groups are
 * handed down the recursion, so neither is looked up again per object.
 */
#include "Engine/UI/UIRaycaster.h"

#include <algorithm>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/Scene.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/IDragHandler.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

namespace {

bool IsReceiver(const Component& c) {
  return dynamic_cast<const IPointerClickHandler*>(&c) || dynamic_cast<const IPointerDownHandler*>(&c) ||
         dynamic_cast<const IPointerUpHandler*>(&c) || dynamic_cast<const IDragHandler*>(&c);
}

bool HasEnabledMask(const GameObject& o) {
  for (RectMask2D* m : o.GetComponents<RectMask2D>()) {
    if (m->enabled()) return true;
  }
  return false;
}

// Raycasts allowed below this object, given what the groups above allowed.
bool GroupsAllow(const GameObject& o, bool allowedAbove) {
  bool allowed = allowedAbove;
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // A group that ignores its parents starts afresh: with allowedAbove false and blocksRaycasts
    // true it gives true.
    allowed = g->ignoreParentGroups ? g->blocksRaycasts : (allowed && g->blocksRaycasts);
  }
  return allowed;
}

GameObject* Cast(GameObject& o, const RectUtility::Placement& p, Vector2 point, bool allowedAbove) {
  if (!o.activeSelf()) return nullptr;
  const bool allowed = GroupsAllow(o, allowedAbove);
  const bool inside = p.rect().Contains(point);
  // Only a mask cuts off the children. Without one, a child that sticks out of its parent's rect
  // can still be hit.
  if (!inside && HasEnabledMask(o)) return nullptr;
  const auto& children = o.children();
  // Last child first, as it is drawn on top. The children are searched even when allowed is false,
  // since a group further down may ignore its parents.
  for (std::size_t i = children.size(); i-- > 0;) {
    GameObject& child = *children[i];
    if (GameObject* hit = Cast(child, RectUtility::ChildPlacement(p, child), point, allowed)) return hit;
  }
  if (allowed && inside && UIRaycaster::IsRaycastTarget(o)) return &o;
  return nullptr;
}

}  // namespace

std::vector<GameObject*> UIRaycaster::CanvasRoots(const Scene& scene) {
  std::vector<GameObject*> roots;
  roots.reserve(scene.roots().size());
  for (GameObject* r : scene.roots()) {
    if (r != nullptr && r->activeInHierarchy() && !r->destroying() && r->GetComponent<Canvas>() != nullptr)
      roots.push_back(r);
  }
  // The sort must be stable to keep root order among equal sortingOrder values. The filter above
  // guarantees a Canvas on both sides.
  std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  return roots;
}

bool UIRaycaster::HasPointerReceiver(const GameObject& o) {
  if (!o.activeInHierarchy()) return false;
  for (const auto& c : o.components()) {
    if (c->isActiveAndEnabled() && IsReceiver(*c)) return true;
  }
  return false;
}

bool UIRaycaster::IsRaycastTarget(const GameObject& o) {
  for (Image* img : o.GetComponents<Image>()) {
    if (img->enabled() && img->raycastTarget) return true;
  }
  for (Text* t : o.GetComponents<Text>()) {
    if (t->enabled() && t->raycastTarget) return true;
  }
  return HasPointerReceiver(o);
}

GameObject* UIRaycaster::Raycast(GameObject& root, Vector2 canvasPoint) {
  if (!root.activeInHierarchy()) return nullptr;
  // Groups above a non-root starting object still count.
  bool allowed = root.parent() ? CanvasGroup::AllowsRaycasts(*root.parent()) : true;
  return Cast(root, RectUtility::PlacementOf(root), canvasPoint, allowed);
}

GameObject* UIRaycaster::HitTest(GameObject& root, Vector2 canvasPoint) {
  GameObject* hit = Raycast(root, canvasPoint);
  for (GameObject* o = hit; o; o = o->parent()) {
    if (!HasPointerReceiver(*o)) continue;
    for (const auto& c : o->components()) {
      if (!c->isActiveAndEnabled() || !IsReceiver(*c)) continue;
      const auto* widget = dynamic_cast<const Selectable*>(c.get());
      // One receiver that can act is enough, and a receiver that is no Selectable counts as such.
      if (!widget || widget->IsPressable()) return o;
    }
    // The climb ends at the first object with a receiver, so a locked button does not pass its tap
    // to a parent.
    return nullptr;
  }
  return nullptr;
}

}  // namespace Engine
