/*
 * Checks a particle system that keeps counts instead of drawing: how many particles are alive,
 * whether it still emits, and a record of bursts with position, count and time. Play emits the
 * first burst at once, without a tick; after that, stepping the scene in 1/8 s frames drives
 * cycles, rate emission and the death of particles. Emission and particle life end separately, so
 * a system can have stopped emitting while its particles are still alive.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Media/ParticleSystem.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

class MediaParticleTest : public UITest::UIFixture {
 protected:
  void Tick(int n = 1) { Steps(n, 0.125); }
  // Play on awake is off, so an emitter stays idle until a test calls Play. Passing a parent makes
  // it a child system that the parent's calls can reach.
  ParticleSystem* Emitter(GameObject* parent = nullptr) {
    GameObject* o = scene->CreateObject("PS", parent);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    return ps;
  }
};

}  // namespace

TEST_F(MediaParticleTest, AOneShotSystemStopsEmittingAfterItsDurationAndStopsOnceItsParticlesDie) {
  GameObject* root = scene->CreateObject("Field");
  root->transform.localPosition = {10, 0, 0};
  ParticleSystem* ps = Emitter(root);
  ps->gameObject()->transform.localPosition = {1, 2, 0};
  ps->loop = false;
  ps->duration = 1.0f;
  ps->startLifetime = 1.5f;
  ps->emission.rateOverTime = 0;
  ps->emission.burstCount = 5;
  scene->Begin();
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  // The position is in world space: the parent's {10, 0, 0} plus the local {1, 2, 0}. The burst
  // carries time 0 because Play emits it before any tick.
  EXPECT_EQ(ps->ConsumeBursts(), (std::vector<ParticleSystem::Burst>{{{11, 2, 0}, 5, 0.0}}));

  struct Check {
    int ticks;
    bool playing, emitting;
    int particles;
  };
  // The ticks add up from row to row, to 7, 8, 11 and 12. Emission ends with the 1 s duration, at
  // tick 8, and the particles with their 1.5 s lifetime, at tick 12.
  const Check checks[] = {
      {7, true, true, 5},   // 0.875 s
      {1, true, false, 5},  // 1 s: the cycle is over
      {3, true, false, 5},  // 1.375 s: particles still alive
      {1, false, false, 0}, // 1.5 s: the last one died, the system stopped by itself
  };
  for (const Check& c : checks) {
    Tick(c.ticks);
    SCOPED_TRACE(Time::timeAsDouble);
    EXPECT_EQ(ps->isPlaying(), c.playing);
    EXPECT_EQ(ps->isEmitting(), c.emitting);
    EXPECT_EQ(ps->particleCount(), c.particles);
  }
  EXPECT_TRUE(ps->ConsumeBursts().empty()) << "one burst per play";

  ps->Play();
  ps->gameObject()->transform.localPosition = {0, 7, 0};
  ps->Play();  // playing already: nothing new
  EXPECT_EQ(ps->playCount(), 2);
  // A burst from the ignored second Play would stand at {10, 7, 0}, where the object had been
  // moved by then.
  EXPECT_EQ(ps->bursts().back().position, (Vector3{11, 2, 0}));
}

TEST_F(MediaParticleTest, ALoopingSystemBurstsEveryCycleAndEmitsItsRateUntilStopped) {
  ParticleSystem* ps = Emitter();
  ps->duration = 0.5f;
  ps->emission.burstCount = 3;
  ps->emission.rateOverTime = 4;
  scene->Begin();
  ps->Play();
  // A rate of 4 per second gives one particle each 0.25 s. So 3 come at 0 s, 1 at 0.25 s, 1 at 0.5
  // s, and the burst of the next cycle also falls on 0.5 s, 8 in all.
  Tick(4);  // one cycle
  std::vector<int> counts;
  for (const auto& b : ps->ConsumeBursts()) counts.push_back(b.count);
  EXPECT_EQ(counts, (std::vector<int>{3, 1, 1, 3})) << "burst, two from the rate, the next cycle's burst";
  EXPECT_EQ(ps->particleCount(), 8);
  Tick(40);  // 5 s: every cycle, and the oldest particles have died
  EXPECT_TRUE(ps->isPlaying());
  // At 5.5 s 58 particles have been emitted, and the 8 born up to 0.5 s have reached the end of
  // their 5 s.
  EXPECT_EQ(ps->particleCount(), 10 * 5) << "5 s of lifetime: 10 cycles of 5 particles alive";

  // Empties the record, so that whatever is found after Stop was emitted after it.
  ps->ConsumeBursts();
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 50) << "stopping leaves the particles to die out";
  Tick(4);
  EXPECT_TRUE(ps->ConsumeBursts().empty()) << "no emission after Stop";
  EXPECT_EQ(ps->particleCount(), 45) << "those born in the next cycle died meanwhile";
  ps->Clear();
  EXPECT_TRUE(ps->isStopped());

  ps->emission.enabled = false;
  ps->Play();
  Tick(8);
  EXPECT_EQ(ps->particleCount(), 0) << "emission off: nothing but explicit Emit";
  ps->maxParticles = 100;
  // The request is cut to the room left under maxParticles, and the burst records the 100 really
  // emitted, not the 250 asked for.
  ps->Emit(250);
  EXPECT_EQ(ps->particleCount(), 100);
  EXPECT_EQ(ps->bursts().back().count, 100);
}

TEST_F(MediaParticleTest, PlayStopAndClearReachChildSystemsAndHidingTheObjectClearsIt) {
  ParticleSystem* parent = Emitter();
  parent->emission.burstCount = 2;
  ParticleSystem* child = Emitter(parent->gameObject());
  child->emission.burstCount = 1;
  scene->Begin();
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  // Passing false keeps the call to this system alone, so the child's one particle survives;
  // Play(false) below works the same way.
  parent->Clear(false);
  EXPECT_EQ(parent->particleCount(), 0);
  EXPECT_EQ(child->particleCount(), 1);
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying());

  child->playOnAwake = true;
  child->gameObject()->SetActive(false);
  EXPECT_EQ(child->particleCount(), 0);
  // Play on awake is already set here, but it takes effect on enabling. A direct Play on the
  // hidden object is ignored.
  child->Play();
  EXPECT_FALSE(child->isPlaying()) << "an inactive system does not start";
  child->gameObject()->SetActive(true);
  EXPECT_TRUE(child->isPlaying()) << "play on awake plays again on enable";
}
