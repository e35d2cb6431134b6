/*
 * Decides whether a widget reacts: its own flag first, then canvas groups; pressing also needs it
 * active and enabled.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  return gameObject() == nullptr || CanvasGroup::AllowsInteraction(*gameObject());
}

bool Selectable::IsPressable() const { return isActiveAndEnabled() && IsInteractable(); }

}  // namespace Engine
