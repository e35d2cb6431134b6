#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// Sets the scale of the main field, the reactor's field and the collider's field for screens of
// 16:9 or wider, where the fields have room to be shown larger.
class ChangePositions : public Engine::Component {
 public:
  Engine::GameObject* slots = nullptr;       // the main field's slot grid
  Engine::GameObject* reactor = nullptr;     // the reactor's field
  Engine::GameObject* collider_C = nullptr;  // the collider's field

  static constexpr float colliderScale = 1.2121f;

  // Only when CameraSize found the safe area no taller than 16:9.
  void ScaleSlots();
};
