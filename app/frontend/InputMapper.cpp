/*
 * Translates window input into EventSystem calls. Pointer positions go through the current mapping
 * first, so SetMapping() has to follow the window's size before events arrive. Text, Backspace and
 * Escape act only while a field has focus and report whether they did, which lets the caller use
 * the key otherwise.
 */
#include "frontend/InputMapper.h"

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"

namespace Frontend {

InputMapper::InputMapper(Engine::Scene& scene) : events_(std::make_unique<Engine::EventSystem>(scene)) {}

// Defined here because the header only forward-declares EventSystem, and unique_ptr needs the
// complete type to delete it.
InputMapper::~InputMapper() = default;

void InputMapper::MouseDown(float x, float y) { events_->PointerDown(mapping_.WindowToScreen(x, y)); }

void InputMapper::MouseMove(float x, float y) { events_->PointerMove(mapping_.WindowToScreen(x, y)); }

void InputMapper::MouseUp(float x, float y) { events_->PointerUp(mapping_.WindowToScreen(x, y)); }

void InputMapper::Cancel() { events_->Cancel(); }

// With the default step, one notch up (notchesY = 1) scrolls by -60 vertically.
void InputMapper::Wheel(float x, float y, float notchesX, float notchesY) {
  // Wheel up shows what is above: the content moves down.
  events_->Scroll(mapping_.WindowToScreen(x, y), Engine::Vector2{-notchesX * wheelStep, -notchesY * wheelStep});
}

bool InputMapper::Text(std::string_view utf8) {
  if (focusedField() == nullptr) return false;
  events_->TypeText(utf8);
  return true;
}

bool InputMapper::Backspace() {
  if (focusedField() == nullptr) return false;
  events_->Backspace();
  return true;
}

// Has no focus check of its own: Submit() decides the result.
bool InputMapper::Enter() { return events_->Submit(); }

bool InputMapper::Escape() {
  Engine::InputField* f = focusedField();
  if (f == nullptr) return false;
  f->DeactivateInputField();
  return true;
}

Engine::GameObject* InputMapper::pressedObject() const {
  return events_->pressed() ? events_->pressedObject() : nullptr;
}

Engine::InputField* InputMapper::focusedField() const { return events_->focusedInput(); }

}  // namespace Frontend
