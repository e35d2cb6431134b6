#pragma once
#include "Engine/Core/Math.h"

namespace Engine {

// The pointer that went down over the receiver is released, wherever it is then.
// Implemented by components; positions are screen pixels, origin lower left.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(Vector2 screenPos) = 0;
};

}  // namespace Engine
