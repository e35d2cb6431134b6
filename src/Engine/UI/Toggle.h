#pragma once
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

class Image;
class ToggleGroup;

// An on/off switch. onValueChanged fires whenever the value changes, whether by a tap or by
// code (SetIsOn); SetIsOnWithoutNotify changes it silently.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;

  UIEvent<bool> onValueChanged;
  // Shown (enabled) while on, hidden while off.
  Image* graphic = nullptr;

  bool isOn() const { return isOn_; }
  // Changing the value fires onValueChanged. In an active group that does not allow switching
  // off, the last toggle on stays on (the callback still fires, with true).
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  ToggleGroup* group() const { return group_; }
  // Joins the group (nullptr leaves it); joining while on switches the group's others off.
  void SetGroup(ToggleGroup* group);

  // What a tap does: flips the value when pressable. Returns whether it did.
  bool Press();
  void OnPointerClick(Vector2 screenPos) override;

  // Shows or hides graphic to match the value.
  void UpdateGraphic();

 protected:
  void OnEnable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace Engine
