/*
 * Holds the members of a radio group and switches the others off when one goes on. The changes go
 * through Toggle::Set, which calls back into the group, so the value of the new toggle must be
 * stored first.
 */
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/UI/Toggle.h"

namespace Engine {

ToggleGroup::~ToggleGroup() {
  // Members may outlive the group, so their pointers back to it are cleared.
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // A copy: callbacks may move toggles between groups.
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) {
    if (t == toggle || t->group_ != this) continue;
    t->Set(false, sendCallback);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool oldAllow = allowSwitchOff;
  // While this is false, Set would turn the last member on again. Listeners called in the loop see
  // it as true.
  allowSwitchOff = true;
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) {
    if (t->group_ == this) t->Set(false, sendCallback);
  }
  allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    NotifyToggleOn(toggles_.front());
  }
  std::vector<Toggle*> on = ActiveToggles();
  // The earliest member to join wins: with the second and fourth on, the second stays.
  if (on.size() > 1) {
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : on) {
      if (t != first) t->SetIsOn(false);
    }
  }
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace Engine
