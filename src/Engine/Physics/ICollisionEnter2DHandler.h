#pragma once
#include "Engine/Physics/Collision2D.h"

namespace Engine {

// Components on a collider's object that want to hear when a contact starts.
class ICollisionEnter2DHandler {
 public:
  virtual ~ICollisionEnter2DHandler() = default;
  virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

}  // namespace Engine
