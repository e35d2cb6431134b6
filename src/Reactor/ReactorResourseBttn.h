#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// One button of the reactor's bonus choice.
class ReactorResourseBttn : public Engine::Component {
 public:
  int numBonus = 0;
  Engine::GameObject* chooseThisBlock = nullptr;
  Engine::GameObject* tr = nullptr;

  // Makes this button's bonus the chosen one.
  void PressBttn();
};
