#pragma once
#include "Engine/Core/Math.h"

namespace Engine {

// Drag callbacks of a receiver the drag started on (the nearest one at or above the object
// under the finger). Positions are screen pixels, origin lower left. Override what you need:
// a list watcher may want only the begin and end.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Once the pointer has moved past the drag threshold.
  virtual void OnBeginDrag(Vector2 screenPos) { (void)screenPos; }
  // Every move after the begin, the begin's own position included.
  virtual void OnDrag(Vector2 screenPos) { (void)screenPos; }
  // On release. Like every pointer callback, it reaches only active and enabled components.
  virtual void OnEndDrag(Vector2 screenPos) { (void)screenPos; }
};

}  // namespace Engine
