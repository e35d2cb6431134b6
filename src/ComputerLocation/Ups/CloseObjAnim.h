#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// A short effect object: whenever it is shown it hides itself again half a second later.
class CloseObjAnim : public Engine::Component {
 public:
  static constexpr float showTime = 0.5f;
  // The object it hides; its own object when unset.
  Engine::GameObject* thisGo = nullptr;

  void CloseObj();

 protected:
  void OnEnable() override;
};
