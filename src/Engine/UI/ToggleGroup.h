#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {

class Toggle;

// Radio buttons: at most one member toggle on; with allowSwitchOff false, exactly one once the
// group starts (the first member is switched on when none is).
class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;

  bool allowSwitchOff = false;

  // Members join through Toggle::SetGroup.
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // The first member that is on, or nullptr.
  Toggle* GetFirstActiveToggle() const;
  // Switches every other member off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void SetAllTogglesOff(bool sendCallback = true);
  // One on when switching off is not allowed, never more than one.
  void EnsureValidState();

 protected:
  void Start() override;

 private:
  friend class Toggle;
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);

  std::vector<Toggle*> toggles_;
};

}  // namespace Engine
