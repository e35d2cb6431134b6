#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Media/BoundedLog.h"

namespace Engine {

// A particle emitter model: it counts live particles and logs every emission (where, how many,
// when) for the front end, which draws them. A play runs cycles of `duration` seconds of game
// time: each cycle starts with emission.burstCount particles and emits rateOverTime per second
// throughout. Without loop, emission ends after one cycle and the system stops by itself once
// its last particle has lived startLifetime seconds; with loop it runs until Stop. Play, Stop
// and Clear also act on the systems of active descendant objects unless withChildren is false.
class ParticleSystem : public Component {
 public:
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    // Particles at the start of each cycle.
    int burstCount = 0;
  };
  struct Burst {
    Vector3 position;  // the object's world position at emission
    int count = 0;
    double time = 0.0;  // game time
    bool operator==(const Burst&) const = default;
  };
  static constexpr std::size_t kLogCapacity = 128;

  EmissionModule emission;
  float duration = 5.0f;  // at least 0.05 s is used
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  int maxParticles = 1000;
  float simulationSpeed = 1.0f;

  // Starts a new play unless already playing (or its object is inactive).
  void Play(bool withChildren = true);
  // Ends emission; the particles alive live out their lifetime.
  void Stop(bool withChildren = true);
  // Removes the live particles.
  void Clear(bool withChildren = true);
  // count particles now, playing or not (up to maxParticles alive).
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  // Plays started (Play calls that did start one).
  int playCount() const { return playCount_; }

  const BoundedLog<Burst>& bursts() const { return bursts_; }
  std::vector<Burst> ConsumeBursts() { return bursts_.ConsumeNew(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  template <class F>
  void ForSystems(bool withChildren, F&& fn);
  void PlaySelf();
  void StopSelf();
  void ClearSelf() { particles_.clear(); }
  // Emits up to count particles at the current simulation time and logs them.
  void EmitNow(int count);
  float CycleLength() const { return duration < 0.05f ? 0.05f : duration; }

  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  double simTime_ = 0.0;  // own clock for particle ages
  float rateAccumulator_ = 0.0f;
  int playCount_ = 0;
  std::vector<double> particles_;  // death times on simTime_
  BoundedLog<Burst> bursts_{kLogCapacity};
};

}  // namespace Engine
