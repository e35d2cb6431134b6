#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

// Sizes its own object to what its layout group (or LayoutElement) asks for: a scroll view's
// content fits its rows with verticalFit = PreferredSize. The size is set with the current
// anchors (sizeDelta = wanted size - anchored share of the parent).
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Placement passes, run by LayoutRebuilder before the same object's group places children.
  void SetLayoutHorizontal();
  void SetLayoutVertical();

 protected:
  // Applies itself when no layout group here or on the parent does it.
  void LateUpdate(float deltaTime) override;

 private:
  void FitAlongAxis(int axis);
};

}  // namespace Engine
