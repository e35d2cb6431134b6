/*
 * Makes four recursive walks under a root: measure then place for the horizontal axis, then the
 * same pair for the vertical. The axes are not interleaved, so vertical measuring starts with the
 * widths already set.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

namespace {

template <class T>
std::vector<T*> Enabled(const GameObject& o) {
  std::vector<T*> out;
  for (T* c : o.GetComponents<T>()) {
    if (c->enabled()) out.push_back(c);
  }
  return out;
}

void Calculate(GameObject& o, int axis) {
  std::vector<LayoutGroup*> groups = Enabled<LayoutGroup>(o);
  if (groups.empty()) return;
  // Children are measured first because a group may read the sizes its child groups have just
  // computed.
  for (GameObject* child : o.children()) Calculate(*child, axis);
  for (LayoutGroup* g : groups) {
    if (axis == 0) {
      g->CalculateLayoutInputHorizontal();
    } else {
      g->CalculateLayoutInputVertical();
    }
  }
}

void Control(GameObject& o, int axis) {
  std::vector<ContentSizeFitter*> fitters = Enabled<ContentSizeFitter>(o);
  std::vector<LayoutGroup*> groups = Enabled<LayoutGroup>(o);
  // A fitter alone keeps this walk going, whereas Calculate stops at an object that has no enabled
  // group.
  if (fitters.empty() && groups.empty()) return;
  for (ContentSizeFitter* f : fitters) {
    if (axis == 0) {
      f->SetLayoutHorizontal();
    } else {
      f->SetLayoutVertical();
    }
  }
  for (LayoutGroup* g : groups) {
    if (axis == 0) {
      g->SetLayoutHorizontal();
    } else {
      g->SetLayoutVertical();
    }
  }
  for (GameObject* child : o.children()) Control(*child, axis);
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
  Calculate(root, 0);
  Control(root, 0);
  Calculate(root, 1);
  Control(root, 1);
}

}  // namespace Engine
