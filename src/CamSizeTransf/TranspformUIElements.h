#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// Scales the vertical positions of a list of UI elements by how much taller (or wider) the
// whole screen is than 16:9.
class TranspformUIElements : public Engine::Component {
 public:
  std::vector<Engine::GameObject*> transforms;

  void CalcPosition();

 protected:
  void Awake() override { CalcPosition(); }
};
