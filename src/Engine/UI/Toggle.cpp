/*
 * Keeps a switch's value, its graphic and its group in step. Taps and both setters end in Set,
 * which lets an active group adjust the value before the graphic changes and listeners hear of it.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {

Toggle::~Toggle() {
  // The group holds raw pointers to its members.
  if (group_) group_->UnregisterToggle(this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is told: the others are switched off through Set too, and stay off
  // only because AnyTogglesOn already finds this one on.
  isOn_ = value;
  if (group_ && group_->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
      isOn_ = true;
      group_->NotifyToggleOn(this, sendCallback);
    }
  }
  UpdateGraphic();
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_) group_->UnregisterToggle(this);
  group_ = group;
  if (group_) {
    group_->RegisterToggle(this);
    if (isOn_ && group_->isActiveAndEnabled() && isActiveAndEnabled()) group_->NotifyToggleOn(this, true);
  }
}

bool Toggle::Press() {
  if (!IsPressable()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(Vector2 screenPos) {
  (void)screenPos;
  Press();
}

void Toggle::UpdateGraphic() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnEnable() { UpdateGraphic(); }

}  // namespace Engine
