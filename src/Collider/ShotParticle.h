#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Physics/ICollisionEnter2DHandler.h"

namespace Engine {
class Rigidbody2D;
}
class ShotBurst;

// One particle of a collider shot: it carries the injections of the shot that fired it, so a
// hit pays what that shot paid for, however the injections change while it flies.
class ShotParticle : public Engine::Component, public Engine::ICollisionEnter2DHandler {
 public:
  ShotBurst* burst = nullptr;
  Engine::Rigidbody2D* rb = nullptr;
  // Injections of the shot that fired it.
  float injections = 0;
  // Seconds of fixed steps it has flown.
  float age = 0;
  // Not yet caught: a particle reports one hit at most.
  bool firstCollicion = true;

  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};
