#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Scene;

// Finds what lies under a point of a canvas (canvas space, see RectUtility).
//
// Drawing order is the hierarchy's: a parent under its children, a later sibling over an
// earlier one, so the top-most object is the last one drawn. An object catches a tap (and
// hides what lies beneath) when it is active, its rect contains the point, no CanvasGroup above
// turns raycasts off, every RectMask2D above contains the point, and it has an enabled Image or
// Text with raycastTarget, or an active and enabled pointer receiver (a component implementing
// IPointerClickHandler, IPointerDownHandler, IPointerUpHandler or IDragHandler: every widget,
// ScrollRect and the game's drag slots).
//
// Events then go up from that object to the nearest receiver of their kind. As in the engine
// we imitate, a widget that is not interactable still catches the tap and does nothing with
// it: it is not looked through.
class UIRaycaster {
 public:
  // The canvases from the bottom one to the top one: the active root objects that carry a
  // Canvas, a higher sortingOrder on top, equal orders in the scene's root order (later on
  // top). Taps go through them from the top down; the front end draws them from the bottom up.
  static std::vector<GameObject*> CanvasRoots(const Scene& scene);

  // The top-most object catching a tap at the point, or nullptr.
  static GameObject* Raycast(GameObject& root, Vector2 canvasPoint);

  // The receiver a tap at the point reaches: the nearest object at or above the Raycast hit
  // that has a pointer receiver, when one of its receivers would act (a pressable widget, or
  // any other active and enabled receiver); nullptr when nothing is hit, the hit has no
  // receiver above it, or that receiver is locked (not interactable, or a CanvasGroup forbids).
  static GameObject* HitTest(GameObject& root, Vector2 canvasPoint);

  // The nearest object at or above `from` with an active and enabled component implementing
  // Handler.
  template <class Handler>
  static GameObject* FindReceiver(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
      if (!ReceiversOn<Handler>(*o).empty()) return o;
    }
    return nullptr;
  }

  // The active and enabled components of the object implementing Handler, in order.
  template <class Handler>
  static std::vector<Handler*> ReceiversOn(const GameObject& o) {
    std::vector<Handler*> out;
    if (!o.activeInHierarchy()) return out;
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
    }
    return out;
  }

  static bool IsRaycastTarget(const GameObject& o);
  static bool HasPointerReceiver(const GameObject& o);
};

}  // namespace Engine
