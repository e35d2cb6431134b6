#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
}

// The energy generator's pulse: its animation calls EnergyGenSound on every beat.
class EnergyGenPulsing : public Engine::Component {
 public:
  Engine::Animator* animator = nullptr;

  // The pulse's sound, kept quiet while the reactor is shown or a panel covers the screen.
  void EnergyGenSound();

 protected:
  void Awake() override;
};
