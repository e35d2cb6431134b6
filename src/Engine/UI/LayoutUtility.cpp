/*
 * Folds an object's enabled layout components into one number per axis for the group that arranges
 * it. Get does the work for the three size getters, which differ only in the value they ask for,
 * with -1 marking a value that nobody has set. Group sizes are read as they stand, so the object's
 * own groups must have been calculated first.
 */
#include "Engine/UI/LayoutUtility.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

namespace {

enum class Which { Min, Preferred, Flexible };

float ElementValue(const LayoutElement& e, Which w, int axis) {
  switch (w) {
    case Which::Min:
      return axis == 0 ? e.minWidth : e.minHeight;
    case Which::Preferred:
      return axis == 0 ? e.preferredWidth : e.preferredHeight;
    case Which::Flexible:
      return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
  }
  return -1.0f;
}

float GroupValue(const LayoutGroup& g, Which w, int axis) {
  switch (w) {
    case Which::Min:
      return g.minSize(axis);
    case Which::Preferred:
      return g.preferredSize(axis);
    case Which::Flexible:
      return g.flexibleSize(axis);
  }
  return -1.0f;
}

// Elements outrank groups; among equals the largest set value wins.
float Get(const GameObject& o, Which w, int axis) {
  float best = -1.0f;
  for (LayoutElement* e : o.GetComponents<LayoutElement>()) {
    if (e->enabled()) best = std::max(best, ElementValue(*e, w, axis));
  }
  // Zero counts as set: an element with minWidth 0 beats a group that computed 200, while an
  // element at -1 lets the 200 through.
  if (best >= 0.0f) return best;
  for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
    if (g->enabled()) best = std::max(best, GroupValue(*g, w, axis));
  }
  return best >= 0.0f ? best : 0.0f;
}

}  // namespace

float LayoutUtility::GetMinSize(const GameObject& o, int axis) { return Get(o, Which::Min, axis); }

float LayoutUtility::GetPreferredSize(const GameObject& o, int axis) {
  // With a min of 120 and a preferred of 80 this returns 120.
  return std::max(Get(o, Which::Min, axis), Get(o, Which::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const GameObject& o, int axis) { return Get(o, Which::Flexible, axis); }

bool LayoutUtility::IgnoresLayout(const GameObject& o) {
  for (LayoutElement* e : o.GetComponents<LayoutElement>()) {
    if (e->enabled() && e->ignoreLayout) return true;
  }
  return false;
}

}  // namespace Engine
