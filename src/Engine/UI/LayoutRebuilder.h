#pragma once

namespace Engine {

class GameObject;

// Runs the layout passes over a subtree: sizes are calculated bottom-up (children before their
// groups), then placed top-down (a size fitter before its object's group, a parent before its
// children), the horizontal axis first, then the vertical. Descends only through objects that
// carry an enabled group or fitter, like the engine we imitate.
class LayoutRebuilder {
 public:
  static void Rebuild(GameObject& root);
};

}  // namespace Engine
