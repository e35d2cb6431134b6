/*
 * Runs one gesture at a time on state that PointerDown sets and PointerUp or Cancel clears. A hit
 * is searched for over the canvases, a receiver is looked up from it, and Send delivers the event.
 * Handlers may destroy objects, so kept pointers pass through Alive before events go to them.
 * Typing starts instead from the selection, which outlasts the gesture.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/IDragHandler.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRaycaster.h"

namespace Engine {

namespace {

// Calls fn on each receiver of the object that is still active and enabled when its turn comes.
template <class Handler, class F>
void Send(GameObject* o, F&& fn) {
  if (!o) return;
  for (Handler* h : UIRaycaster::ReceiversOn<Handler>(*o)) {
    // The handler interfaces are cast across to Component to reach the enabled state, which is
    // read anew for each one because an earlier handler may have switched it off.
    auto* c = dynamic_cast<Component*>(h);
    if (c && c->isActiveAndEnabled()) fn(*h);
  }
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}

bool EventSystem::Alive(const GameObject* o) const {
  if (!o) return false;
  bool found = false;
  // Compares addresses only, so a pointer to an object that is gone is never dereferenced;
  // destroying() is read once the object has been found in the scene.
  scene_.ForEachObject([&](GameObject& g) { found = found || &g == o; });
  return found && !o->destroying();
}

GameObject* EventSystem::pressedObject() const { return Alive(pressObject_) ? pressObject_ : nullptr; }
GameObject* EventSystem::dragObject() const { return Alive(dragObject_) ? dragObject_ : nullptr; }

std::vector<GameObject*> EventSystem::CanvasRoots() const { return UIRaycaster::CanvasRoots(scene_); }

GameObject* EventSystem::RaycastScreen(Vector2 screenPos) const {
  std::vector<GameObject*> roots = CanvasRoots();
  // Roots are ordered bottom to top, so counting down lets the top canvas answer first.
  for (std::size_t i = roots.size(); i-- > 0;) {
    GameObject& root = *roots[i];
    if (GameObject* hit = UIRaycaster::Raycast(root, RectUtility::ScreenToCanvas(root, screenPos))) return hit;
  }
  return nullptr;
}

GameObject* EventSystem::PointerDown(Vector2 screenPos) {
  if (pressed_) Cancel();
  GameObject* hit = RaycastScreen(screenPos);
  pressed_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  pressPosition_ = screenPos;
  lastPosition_ = screenPos;

  GameObject* select = UIRaycaster::FindReceiver<Selectable>(hit);
  if (select != selected_) {
    // Must come before selected_ changes, because focusedInput() finds the field through the old
    // selection.
    if (InputField* editing = focusedInput()) editing->DeactivateInputField();
    selected_ = select;
  }

  GameObject* down = UIRaycaster::FindReceiver<IPointerDownHandler>(hit);
  GameObject* click = UIRaycaster::FindReceiver<IPointerClickHandler>(hit);
  dragObject_ = UIRaycaster::FindReceiver<IDragHandler>(hit);
  pressObject_ = down ? down : click;
  // Sent last, when the gesture's state is complete, so a handler that calls Cancel() has a whole
  // gesture to end.
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(screenPos); });
  return hit;
}

void EventSystem::PointerMove(Vector2 screenPos) {
  if (!pressed_) return;
  lastPosition_ = screenPos;
  // Also true when the press found no drag receiver. The press itself stays untouched, so such a
  // pointer may wander any distance and still click if released over the same receiver.
  if (!Alive(dragObject_)) {
    dragObject_ = nullptr;
    dragging_ = false;
    return;
  }
  if (!dragging_) {
    // Measured from the press, not from the last move, so slow drags add up. With a threshold of
    // 10, a move of (6, 8) starts the drag and (6, 7) does not.
    if (Vector2::Distance(screenPos, pressPosition_) < dragThreshold) return;
    dragging_ = true;
    Send<IDragHandler>(dragObject_, [&](IDragHandler& h) { h.OnBeginDrag(screenPos); });
    // When one object takes both press and drag, the press survives and a click can still follow
    // the drag.
    if (pressObject_ != dragObject_) {
      if (Alive(pressObject_)) {
        Send<IPointerUpHandler>(pressObject_, [&](IPointerUpHandler& h) { h.OnPointerUp(screenPos); });
      }
      eligibleForClick_ = false;
      pressObject_ = nullptr;
    }
  }
  // Checked again because OnBeginDrag or OnPointerUp may have destroyed the object or ended the
  // gesture.
  if (Alive(dragObject_)) Send<IDragHandler>(dragObject_, [&](IDragHandler& h) { h.OnDrag(screenPos); });
}

GameObject* EventSystem::PointerUp(Vector2 screenPos) {
  if (!pressed_) return RaycastScreen(screenPos);
  lastPosition_ = screenPos;
  // Taken before OnPointerUp runs, so widgets moved by that handler do not change what was hit.
  GameObject* hit = RaycastScreen(screenPos);
  GameObject* press = Alive(pressObject_) ? pressObject_ : nullptr;
  if (press) {
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(screenPos); });
    GameObject* clickUnder = UIRaycaster::FindReceiver<IPointerClickHandler>(hit);
    // If the press went to a down receiver that takes no clicks, a click receiver above it gets
    // none either, since the two objects differ.
    if (eligibleForClick_ && clickUnder == press && Alive(press)) {
      Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(screenPos); });
    }
  }
  if (dragging_ && Alive(dragObject_)) {
    Send<IDragHandler>(dragObject_, [&](IDragHandler& h) { h.OnEndDrag(screenPos); });
  }
  pressed_ = false;
  dragging_ = false;
  eligibleForClick_ = false;
  pressObject_ = nullptr;
  dragObject_ = nullptr;
  return hit;
}

void EventSystem::Cancel() {
  if (!pressed_) return;
  // Copied so that both handlers see the same point even if the first one feeds in another move.
  const Vector2 at = lastPosition_;
  if (Alive(pressObject_)) {
    Send<IPointerUpHandler>(pressObject_, [&](IPointerUpHandler& h) { h.OnPointerUp(at); });
  }
  if (dragging_ && Alive(dragObject_)) {
    Send<IDragHandler>(dragObject_, [&](IDragHandler& h) { h.OnEndDrag(at); });
  }
  pressed_ = false;
  dragging_ = false;
  eligibleForClick_ = false;
  pressObject_ = nullptr;
  dragObject_ = nullptr;
}

GameObject* EventSystem::selectedObject() const { return Alive(selected_) ? selected_ : nullptr; }

InputField* EventSystem::focusedInput() const {
  GameObject* o = selectedObject();
  if (!o) return nullptr;
  for (InputField* f : UIRaycaster::ReceiversOn<InputField>(*o)) {
    if (f->isFocused()) return f;
  }
  return nullptr;
}

bool EventSystem::TypeText(std::string_view utf8) {
  InputField* f = focusedInput();
  // False as well when AppendInput itself returns false.
  return f && f->AppendInput(utf8);
}

bool EventSystem::Backspace() {
  InputField* f = focusedInput();
  return f && f->Backspace();
}

bool EventSystem::Submit() {
  InputField* f = focusedInput();
  if (!f) return false;
  f->SubmitEdit();
  return true;
}

void EventSystem::Scroll(Vector2 screenPos, Vector2 delta) {
  GameObject* hit = RaycastScreen(screenPos);
  for (GameObject* o = hit; o; o = o->parent()) {
    for (ScrollRect* s : o->GetComponents<ScrollRect>()) {
      // A disabled ScrollRect is passed over, so the wheel reaches the next one further up.
      if (s->isActiveAndEnabled()) {
        s->ScrollBy(delta);
        return;
      }
    }
  }
}

}  // namespace Engine
