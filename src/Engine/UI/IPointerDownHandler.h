#pragma once
#include "Engine/Core/Math.h"

namespace Engine {

// The pointer goes down over the receiver (the nearest one at or above the object
// under it).
// Implemented by components; positions are screen pixels, origin lower left.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(Vector2 screenPos) = 0;
};

}  // namespace Engine
