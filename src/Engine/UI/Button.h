#pragma once
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

// A push button: a tap runs onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  // What a tap does: runs onClick when pressable (interactable, not locked by a CanvasGroup,
  // active and enabled). Returns whether it ran.
  bool Press();

  void OnPointerClick(Vector2 screenPos) override;
};

}  // namespace Engine
