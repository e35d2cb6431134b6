#pragma once
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class GameObject;
class InputField;
class Scene;

// Turns one pointer (finger or mouse) into the UI's events, the way the engine we imitate
// does: the front end reports presses, moves and releases in screen pixels (origin lower
// left), tests do the same.
//
// Canvases are the active root objects that carry a Canvas; a higher sortingOrder lies on top,
// equal orders keep the scene's root order (later on top). Each event goes from the top-most
// object hit (UIRaycaster) up to the nearest receiver of its kind:
// - down: IPointerDownHandler receivers get OnPointerDown; the pressed object is that
//   receiver, or else the nearest click receiver;
// - a move of dragThreshold pixels or more from the press starts a drag on the nearest
//   IDragHandler (OnBeginDrag, then OnDrag at once and on every later move); when that is not
//   the pressed object the press is cancelled (OnPointerUp, no click);
// - release: OnPointerUp on the pressed object; OnPointerClick on it when the nearest click
//   receiver under the release point is the pressed object; then OnEndDrag when dragging.
// Every call reaches only components active and enabled at that moment, and an object
// destroyed during the gesture simply drops out.
//
// A press also selects the nearest widget at or above the object hit (none when it has none);
// selecting something else ends the edit of an InputField that had the keyboard. Typing goes
// to the focused InputField of the selection.
class EventSystem {
 public:
  explicit EventSystem(Scene& scene);

  float dragThreshold = 10.0f;

  // Return the object hit (nullptr: no UI there, the tap may go to the world).
  GameObject* PointerDown(Vector2 screenPos);
  void PointerMove(Vector2 screenPos);
  GameObject* PointerUp(Vector2 screenPos);
  // Ends a gesture without a click (focus lost): pointer up and drag end at the last position.
  void Cancel();
  // A wheel turn over the point: ScrollBy(delta) on the nearest ScrollRect.
  void Scroll(Vector2 screenPos, Vector2 delta);

  // The top-most object catching a tap at the point, over every canvas.
  GameObject* RaycastScreen(Vector2 screenPos) const;
  // The canvas roots from the bottom one to the top one.
  std::vector<GameObject*> CanvasRoots() const;

  // The selected widget's object, and its InputField while that has the keyboard.
  GameObject* selectedObject() const;
  InputField* focusedInput() const;
  // Keyboard input for the focused field; false when no field has the keyboard.
  bool TypeText(std::string_view utf8);
  bool Backspace();
  bool Submit();

  bool pressed() const { return pressed_; }
  bool dragging() const { return dragging_; }
  GameObject* pressedObject() const;
  GameObject* dragObject() const;

 private:
  bool Alive(const GameObject* o) const;

  Scene& scene_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  Vector2 pressPosition_;
  Vector2 lastPosition_;
  GameObject* pressObject_ = nullptr;
  GameObject* dragObject_ = nullptr;
  GameObject* selected_ = nullptr;
};

}  // namespace Engine
