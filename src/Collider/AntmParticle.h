#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Physics/ICollisionEnter2DHandler.h"

namespace Engine {
class ParticleSystem;
class Rigidbody2D;
struct Transform;
}  // namespace Engine

// One released antimatter particle: it flies out along its own up for a second, and the first
// carriage it touches catches it.
class AntmParticle : public Engine::Component, public Engine::ICollisionEnter2DHandler {
 public:
  // Canvas units in one world unit: the camera shows 19.2 world units over the 1920 of the
  // reference height.
  static constexpr float canvasPerUnit = 100.0f;
  static constexpr float lifeTime = 1.0f;

  Engine::Transform* tr = nullptr;
  // Its body, when the scene gives it one; without one it is moved along its path and the
  // carriages' bodies meet it.
  Engine::Rigidbody2D* rb = nullptr;
  // Played on a catch.
  Engine::ParticleSystem* ps = nullptr;
  float speed = 0;
  // Not yet caught.
  bool firstCollicion = false;
  // Injections of the shot that released it: its catch pays these, whatever the next shot
  // takes while it flies.
  float injections = 0;

  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
};
