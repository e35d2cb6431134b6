#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class BoxCollider2D;
class GameObject;
class PhysicsWorld2D;
}  // namespace Engine
class ParticleMan;
class ShotParticle;

// The shot's emitter in the trap field: a burst of particles fanned out towards the traps on
// the field's 2D physics. A particle that strikes an open trap is caught by it and reports one
// hit; one that misses every trap leaves the field and is kept for the next burst.
class ShotBurst : public Engine::Component {
 public:
  // The physics layer of the shot's particles; they pass through each other.
  static constexpr int particleLayer = 8;

  ParticleMan* particleMan = nullptr;
  Engine::PhysicsWorld2D* world = nullptr;
  // Parent of the particles, below the world.
  Engine::GameObject* particlesParent = nullptr;
  // Canvas units per second.
  float speed = 900.0f;
  float radius = 14.0f;
  // Each particle flies towards a random point of this rect (world units); an empty rect
  // means the whole field, so every trap can be reached from the emitter.
  Engine::Rect aim;
  // Beyond the world's rect by this much a particle has left the field.
  float margin = 60.0f;
  // A particle that is neither caught nor out by then (resting on something) is taken away.
  float lifetime = 3.0f;

  // count particles, each paying injections per hit. While the field is not on screen its
  // physics does not run, so the burst is settled at once along the particles' straight paths.
  void Fire(int count, float injections);
  // A particle struck a trap: the hit is reported and the particle taken out.
  void Caught(ShotParticle& particle, Engine::GameObject* trap);

  // Particles flying now.
  int inFlight() const;
  // Every particle ever made, flying or kept for later.
  const std::vector<ShotParticle*>& pool() const { return pool_; }

 protected:
  void FixedUpdate() override;

 private:
  // An open trap's box as a particle's centre first touches it: grown by the particle's radius.
  struct TrapBox {
    Engine::GameObject* trap = nullptr;
    Engine::Vector2 centre;
    Engine::Vector2 half;
  };

  ShotParticle* Take();
  void Recycle(ShotParticle& particle);
  // The open traps' boxes in the world, gathered once for a whole burst settled off the screen.
  std::vector<TrapBox> OpenTrapBoxes() const;
  // The first of the boxes the straight path from 'from' along 'dir' meets, or nullptr.
  static Engine::GameObject* FirstTrapOnPath(const std::vector<TrapBox>& boxes, Engine::Vector2 from,
                                             Engine::Vector2 dir);

  std::vector<ShotParticle*> pool_;
  std::vector<ShotParticle*> free_;
  // The traps' boxes below the world, found once: the grid keeps its traps for the whole run.
  mutable std::vector<Engine::BoxCollider2D*> trapBoxes_;
  mutable bool trapBoxesFound_ = false;
};
