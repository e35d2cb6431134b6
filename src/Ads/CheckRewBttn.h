#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
}

// Lights the reward button of its own object each time it is shown, as far as the reward
// service allows one now.
class CheckRewBttn : public Engine::Component {
 public:
  Engine::Button* rwrdBttn = nullptr;

  void CheckBttnStatus();

 protected:
  void Awake() override;
  void OnEnable() override;
};
