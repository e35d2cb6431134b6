// The collider's physics: fixed steps of the largest burst a shot can fire (5 particles plus
// the particle research's last increment of 290) in a field of 16 open traps.
#include <benchmark/benchmark.h>

#include "Collider/AllTraps.h"
#include "Collider/AntimaterCreator.h"
#include "Collider/Carriage.h"
#include "Collider/AntmParticle.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/ShotBurst.h"
#include "Collider/Trap.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Physics/PhysicsWorld2D.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/GameSession.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

constexpr int kLargestBurst = 5 + 290;

SessionOptions Options() {
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  o.frameStep = 1.0 / 60.0;
  return o;
}

// The collider shown with every trap open at the last volume level, so every hit counts and
// no trap ever fills up during the run.
ShotBurst& OpenCollider() {
  ParticleMan* pm = LnObj::sin->particleMan;
  for (Engine::GameObject* o = pm->startCollider->gameObject(); o; o = o->parent()) o->SetActive(true);
  for (Trap* t : LnObj::sin->allTraps->all_traps) {
    t->workedTrap = true;
    t->levelVolume = DataBaseCollider::lastVolumeLevel;
    t->Start();
  }
  LnObj::sin->dataBaseCollider->allOpenTraps = 16;
  return *pm->startCollider->GetComponent<ShotBurst>();
}

// The first step after the burst: every particle against every trap box.
void BM_ColliderBurstFirstStep(benchmark::State& state) {
  GameSession s(Options());
  s.Frame();
  Engine::Random::InitState(3);
  ShotBurst& burst = OpenCollider();
  Engine::PhysicsWorld2D& world = *burst.world;
  for (auto _ : state) {
    state.PauseTiming();
    // Every particle of the previous burst is caught within a few steps.
    while (burst.inFlight() > 0) world.Step(Engine::Time::fixedDeltaTime);
    burst.Fire(kLargestBurst, 1);
    state.ResumeTiming();
    world.Step(Engine::Time::fixedDeltaTime);
  }
  state.counters["particles"] = kLargestBurst;
  state.counters["perParticle"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLargestBurst,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ColliderBurstFirstStep)->Unit(benchmark::kMicrosecond);

// A whole flight, from the burst until the last particle is caught, hits included; the time
// is per step.
void BM_ColliderBurstFlightPerStep(benchmark::State& state) {
  GameSession s(Options());
  s.Frame();
  Engine::Random::InitState(3);
  ShotBurst& burst = OpenCollider();
  Engine::PhysicsWorld2D& world = *burst.world;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    burst.Fire(kLargestBurst, 1);
    state.ResumeTiming();
    while (burst.inFlight() > 0) {
      world.Step(Engine::Time::fixedDeltaTime);
      ++steps;
    }
  }
  state.counters["stepsPerFlight"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["perStep"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ColliderBurstFlightPerStep)->Unit(benchmark::kMicrosecond);

// One fixed step of both of the collider's worlds: the largest burst in the trap grid and, in
// the antimatter field, every carriage research allows turning after its particle.
void BM_ColliderBurstAndCarriagesStep(benchmark::State& state) {
  GameSession s(Options());
  s.Frame();
  Engine::Random::InitState(3);
  ShotBurst& burst = OpenCollider();
  Engine::PhysicsWorld2D& traps = *burst.world;
  AntimaterCreator& creator = *LnObj::sin->particleMan->antimaterPart;
  Engine::PhysicsWorld2D& field = *creator.startTransph->GetComponent<Engine::PhysicsWorld2D>();
  DataBaseResearh& research = *LnObj::sin->dataBaseResearh;
  research.carriage_lvl = DataBaseResearh::carriageMaxLvl;
  research.ShowCarriages();
  const int carriages = DataBaseResearh::carriageMaxLvl + 1;
  size_t released = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (burst.inFlight() > 0) traps.Step(Engine::Time::fixedDeltaTime);
    burst.Fire(kLargestBurst, 1);
    // A fresh release each time, so every carriage is still on its way.
    creator.EmitAntimater(1);
    for (Carriage* c : creator.allCarriage) c->gameObject()->transform.localRotationZ += 90.0f;
    released = creator.startTransph->GetComponentsInChildren<AntmParticle>().size();
    state.ResumeTiming();
    traps.Step(Engine::Time::fixedDeltaTime);
    field.Step(Engine::Time::fixedDeltaTime);
    state.PauseTiming();
    // The released particles go at once rather than piling up over the run.
    for (Engine::GameObject* o : creator.startTransph->children())
      if (o->GetComponent<AntmParticle>()) o->scene().Destroy(o);
    s.Frame();
    state.ResumeTiming();
  }
  state.counters["particles"] = kLargestBurst + carriages;
  state.counters["released"] = static_cast<double>(released);
  state.counters["perParticle"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (kLargestBurst + carriages),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ColliderBurstAndCarriagesStep)->Unit(benchmark::kMicrosecond);

}  // namespace
