#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
}

// A flying object that rises, turns to the side and homes in on the shot marker's target
// cell, then removes itself.
class CellPath : public Engine::Component {
 public:
  Engine::Vector2 currentPosition{};
  Engine::GameObject* myTarget = nullptr;
  Engine::Vector2 myTargetCoord{};
  float speed = 600.0f;
  float startDistanceY = 0.0f;
  float startDistanceX = 0.0f;
  float targetDistanceY = 0.0f;
  float targetDistanceX = 0.0f;
  int32_t directionX = 1;

  void GoToCell();

 private:
  Engine::Routine Fly();
};
