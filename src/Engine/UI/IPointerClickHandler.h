#pragma once
#include "Engine/Core/Math.h"

namespace Engine {

// A tap: press and release over the same receiver with no drag taken by another
// receiver in between.
// Implemented by components; positions are screen pixels, origin lower left.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(Vector2 screenPos) = 0;
};

}  // namespace Engine
