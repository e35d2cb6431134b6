#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// A row or a column of children, one after another with `spacing` between them. Along the
// line each child gets its min size, grown towards its preferred size as space allows, then a
// share of what is left in proportion to its flexible size (childForceExpand makes every
// flexible size at least 1). Across the line a child fills the group (less padding) when its
// flexible size there is positive, else its preferred size. Without childControl on an axis a
// child keeps its size there, and only its position is set. Sizes without a LayoutElement or
// a nested group are 0, as in the engine we imitate.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  // Last child first.
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const GameObject& child, int axis, bool controlSize, bool childForceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace Engine
