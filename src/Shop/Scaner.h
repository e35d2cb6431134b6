#pragma once
#include "Engine/Core/Component.h"

// The shop's scanning effect: notes that it runs and for how long.
class Scaner : public Engine::Component {
 public:
  bool move = false;
  float elapsedTime = 0.0f;

 protected:
  void OnEnable() override;
  void Update(float deltaTime) override;
};
