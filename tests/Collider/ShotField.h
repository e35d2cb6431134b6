#pragma once
// The collider's scene with the shot's emitter at hand, a seeded random source and helpers to
// fly a burst to its end.
#include <numeric>
#include <vector>

#include "ColliderScene.h"
#include "Collider/ShotBurst.h"
#include "Collider/ShotParticle.h"
#include "Engine/Core/Random.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Physics/PhysicsWorld2D.h"

struct ShotField : ColliderScene {
  ShotBurst* burst = nullptr;

  explicit ShotField(bool shown = true, unsigned seed = 7) {
    Engine::Random::InitState(seed);
    Begin();
    // The one-second tick pays into managers this scene has not got; a burst needs none of it.
    mn->StopAllCoroutines();
    if (shown) ShowCollider();
    burst = pm().startCollider->GetComponent<ShotBurst>();
    ParticleMan::oneAtomIncrease = 1;
  }

  // Every trap open at the last volume level (room for every hit), or closed.
  void SetAllTraps(bool open) {
    for (int i = 0; i < 16; ++i) {
      if (open) {
        OpenTrap(i, DataBaseCollider::lastVolumeLevel, 1);
      } else {
        trap(i).workedTrap = false;
        trap(i).Start();
      }
    }
    collider().allOpenTraps = open ? 16 : 0;
  }
  // Fixed steps until no particle flies; the number of steps it took (maxSteps: still flying).
  int Fly(int maxSteps = 400) {
    int n = 0;
    while (burst->inFlight() > 0 && n < maxSteps) {
      Step(0.02);
      ++n;
    }
    return n;
  }
  std::vector<double> Profits() const {
    std::vector<double> p;
    for (int i = 0; i < 16; ++i) p.push_back(trap(i).profit);
    return p;
  }
  double ProfitSum() const {
    const std::vector<double> p = Profits();
    return std::accumulate(p.begin(), p.end(), 0.0);
  }
};
