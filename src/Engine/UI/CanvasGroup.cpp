/*
 * Answers three questions about an object with one upward walk, in which each visitor returns
 * whether to go on.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

namespace {

template <class F>
void WalkGroups(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!visit(*g)) return;
      // Acted on only after the inner loop, so the other enabled groups on this object still count
      // before the ancestors are cut off.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    if (!g.interactable) allowed = false;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    if (!g.blocksRaycasts) allowed = false;
    return allowed;
  });
  return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1.0f;
  WalkGroups(object, [&](const CanvasGroup& g) {
    // Factors multiply, so 0.5 here under a parent's 0.5 gives 0.25.
    a *= g.alpha;
    return true;
  });
  return a;
}

}  // namespace Engine
