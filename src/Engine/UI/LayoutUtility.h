#pragma once

namespace Engine {

class GameObject;

// The sizes a layout group reads from a child (axis 0 horizontal, 1 vertical): an enabled
// LayoutElement's value when set (>= 0), else the child's own enabled layout group's computed
// size, else 0. Preferred is never below min.
class LayoutUtility {
 public:
  static float GetMinSize(const GameObject& object, int axis);
  static float GetPreferredSize(const GameObject& object, int axis);
  static float GetFlexibleSize(const GameObject& object, int axis);
  // A LayoutElement with ignoreLayout (enabled) takes the object out of its parent's layout.
  static bool IgnoresLayout(const GameObject& object);
};

}  // namespace Engine
