/*
 * Tracks particles only as death times on the system's own clock, simTime_, which Update advances
 * by the scaled frame time. Bursts, rate emission and direct Emit calls all go through EmitNow,
 * which applies the maxParticles limit and logs what was really added. Two flags carry the state:
 * emitting_ while cycles run, and playing_ until the last particle is gone or the system is
 * stopped.
 */
#include "Engine/Media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Engine {

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& fn) {
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  fn(*this);
  std::vector<ParticleSystem*> all = gameObject()->GetComponentsInChildren<ParticleSystem>(false);
  for (ParticleSystem* p : all) {
    // The list can contain this system, which has already been handled above.
    if (p != this) fn(*p);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) { p.StopSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) { p.ClearSelf(); });
}

void ParticleSystem::PlaySelf() {
  // An inactive system does not run, so it does not start either.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  // A system that has finished emitting but still has live particles passes this test and can
  // start a new play.
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateAccumulator_ = 0.0f;
  ++playCount_;
  if (emission.enabled && emission.burstCount > 0) EmitNow(emission.burstCount);
}

void ParticleSystem::StopSelf() {
  emitting_ = false;
  playing_ = false;
}

void ParticleSystem::Emit(int count) { EmitNow(count); }

void ParticleSystem::EmitNow(int count) {
  if (count <= 0) return;
  // Never negative, even when maxParticles was lowered below the number alive.
  const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
  const int n = std::min(count, room);
  if (n <= 0) return;
  // An unusable lifetime counts as 0, so those particles are removed by the next Update that
  // advances the clock.
  const float life = std::isfinite(startLifetime) && startLifetime > 0.0f ? startLifetime : 0.0f;
  particles_.insert(particles_.end(), static_cast<std::size_t>(n), simTime_ + life);
  Burst b;
  b.position = gameObject() ? gameObject()->WorldPosition() : Vector3{};
  b.count = n;
  b.time = Time::timeAsDouble;
  bursts_.Push(b);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  StopSelf();
  ClearSelf();
}

void ParticleSystem::Update(float deltaTime) {
  float dt = deltaTime * simulationSpeed;
  // The negated test also turns away NaN, which would otherwise spoil simTime_ for good.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  simTime_ += dt;
  // The dead go first, which frees room under maxParticles for this frame's emission.
  std::erase_if(particles_, [this](double death) { return death <= simTime_; });

  if (emitting_) {
    const float cycle = CycleLength();
    float remaining = dt;
    int wraps = 0;
    // Walk the frame cycle by cycle: rate emission up to the cycle's end, then the next burst.
    while (emitting_ && remaining > 0.0f) {
      const float step = std::min(remaining, cycle - cycleTime_);
      if (emission.enabled && emission.rateOverTime > 0.0f) {
        // Fractions carry over between frames: at 10 per second and steps of 0.016 s, each adds
        // 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12.
        rateAccumulator_ += emission.rateOverTime * step;
        const float whole = std::floor(rateAccumulator_);
        if (whole >= 1.0f) {
          rateAccumulator_ -= whole;
          // Capped before the cast, since converting a float too large for int is undefined.
          EmitNow(whole > 1e6f ? 1000000 : static_cast<int>(whole));
        }
      }
      cycleTime_ += step;
      remaining -= step;
      if (cycleTime_ < cycle) break;
      if (!loop) {
        cycleTime_ = cycle;
        emitting_ = false;
        break;
      }
      cycleTime_ = 0.0f;
      if (++wraps > 1000) break;  // a frame of a thousand cycles: the rest is skipped
      if (emission.enabled && emission.burstCount > 0) EmitNow(emission.burstCount);
    }
  }
  // This is how a play without loop ends by itself, once the last particle has died.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace Engine
