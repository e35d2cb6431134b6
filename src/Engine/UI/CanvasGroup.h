#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

class GameObject;

// Fades and locks a whole subtree: the front end multiplies alpha into everything below, and
// widgets below take no input while interactable is off; with blocksRaycasts off the subtree
// is transparent to taps. A group with ignoreParentGroups stops the walk up.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Walks from the object up through its ancestors, over enabled groups only.
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
  static float EffectiveAlpha(const GameObject& object);
};

}  // namespace Engine
