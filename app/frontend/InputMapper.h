#pragma once
#include <memory>
#include <string_view>

#include "Engine/Core/Math.h"
#include "frontend/ScreenMapping.h"

namespace Engine {
class EventSystem;
class GameObject;
class InputField;
class Scene;
}  // namespace Engine

namespace Frontend {

// The window's mouse, wheel and keys, in window pixels, handed to the engine's EventSystem in
// screen pixels: a press, moves and a release become its taps and drags (its hit test decides
// what is under the pointer), the wheel scrolls the scroll view under the pointer, typing goes to
// the input field being edited.
class InputMapper {
 public:
  explicit InputMapper(Engine::Scene& scene);
  ~InputMapper();

  // Canvas units one wheel notch scrolls.
  float wheelStep = 60.0f;

  void SetMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
  const ScreenMapping& mapping() const { return mapping_; }

  void MouseDown(float x, float y);
  void MouseMove(float x, float y);
  void MouseUp(float x, float y);
  // The window lost the pointer mid-gesture (focus went elsewhere): no tap, the drag ends.
  void Cancel();
  // notches: x to the right, y away from the player, as the mouse wheel reports them.
  void Wheel(float x, float y, float notchesX, float notchesY);

  // Typed text; false when no field is being edited.
  bool Text(std::string_view utf8);
  bool Backspace();
  bool Enter();
  // Ends the edit of the field being edited (true), else false: the caller closes a panel.
  bool Escape();

  Engine::EventSystem& events() { return *events_; }
  const Engine::EventSystem& events() const { return *events_; }
  Engine::GameObject* pressedObject() const;
  Engine::InputField* focusedField() const;

 private:
  std::unique_ptr<Engine::EventSystem> events_;
  ScreenMapping mapping_;
};

}  // namespace Frontend
