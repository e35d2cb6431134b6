#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Media/ParticleSystem.h"

namespace Engine {
class GameObject;
}

// A light travelling along a path of points, one step per frame.
class Signal : public Engine::Component {
 public:
  std::vector<Engine::GameObject*> points;
  int32_t pointIndex = 0;
  // Distance per frame.
  float signalSpeed = 0.05f;
  Engine::ParticleSystem* ps = nullptr;
  // The emission switch of ps.
  Engine::ParticleSystem::EmissionModule* signalSize = nullptr;
  // Starts again after the last point; otherwise hides itself after one pass.
  bool statusLoop = false;

 protected:
  void Start() override;
  void Update(float deltaTime) override;
};
