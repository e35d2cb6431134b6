#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The cell display panel: marks the display in use whenever it is shown.
class VisualOptionPanel : public Engine::Component {
 public:
  Engine::GameObject* option1 = nullptr;
  Engine::GameObject* option2 = nullptr;

  void OpenClose();

 protected:
  void OnEnable() override { OpenClose(); }
};
