#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class ParticleSystem;
}

// Fireworks: bursts at random places across the top at random intervals.
class Salut : public Engine::Component {
 public:
  Engine::ParticleSystem* salutPS = nullptr;
  float time = 0.0f;

 protected:
  void Start() override;
  void Update(float deltaTime) override;
};
