// The main field's hot paths: one second of a full field, the profit recalculation, a whole day
// of headless play, and a frame of the main field beside one of the reactor.
#include <benchmark/benchmark.h>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "Engine/Core/Random.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/Calc.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"
#include "Scenes/GameSession.h"

namespace {

SessionOptions Options(double frameStep) {
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  o.frameStep = frameStep;
  return o;
}

void FillField(int firstLevel) {
  int level = firstLevel;
  for (Atom* a : LnObj::sin->allSlots->atoms) a->AtomData(level++);
  LnObj::sin->atomCreater->CheckFillingSlots();
  EventMaster::moneySpeed_event.Raise();
}

// Everything one second of a full field costs: every atom pays its profit (with the energy text),
// the per-second handlers run, and the energy per second is recomputed.
void BM_FullFieldTick(benchmark::State& state) {
  GameSession s(Options(1.0 / 60.0));
  s.Frame();
  FillField(300);
  for (auto _ : state) {
    EventMaster::timerMain_Event.Raise();
    EventMaster::moneySpeed_event.Raise();
  }
  benchmark::DoNotOptimize(LnObj::sin->mnPr->enegry_scoreNow);
}
BENCHMARK(BM_FullFieldTick)->Unit(benchmark::kMicrosecond);

void BM_AppointNewProfitAtoms(benchmark::State& state) {
  GameSession s(Options(1.0 / 60.0));
  s.Frame();
  FillField(300);
  for (auto _ : state) Calc::AppointNewProfit_Atoms(LnObj::sin->allSlots->atoms);
  benchmark::DoNotOptimize(LnObj::sin->mnPr->moneySpeed);
}
BENCHMARK(BM_AppointNewProfitAtoms)->Unit(benchmark::kMicrosecond);

// Every trap open with room for a day of hits and attempts for a day of shots; the collider
// on auto behind the main field, its hits settled off the screen.
void ColliderOnAuto() {
  LnObj* hub = LnObj::sin;
  for (Trap* t : hub->allTraps->all_traps) {
    t->workedTrap = true;
    t->levelVolume = DataBaseCollider::lastVolumeLevel;
    t->Start();
  }
  hub->dataBaseCollider->allOpenTraps = 16;
  hub->dataBaseCollider->attemtQua = 1e6f;
  hub->particleMan->StartAutoExperiments();
}

// One day of game time with the creation timer running and auto-merge on, as the headless run
// plays it (frames of 0.25 s); with argument 1 the collider fires on auto all day as well.
void BM_HeadlessDay(benchmark::State& state) {
  for (auto _ : state) {
    Engine::Random::InitState(1);
    GameSession s(Options(0.25));
    s.Frame();
    // No one is there to close the new-element greeting, and auto-merge waits while it is up:
    // play as a player who has switched it off.
    Engine::PlayerPrefs::SetFlag("NoInfoPanelEachNewElement");
    LnObj::sin->mnPr->autoMerging = 1000000;
    s.main().autoMergeButton->Press();
    if (state.range(0) == 1) ColliderOnAuto();
    for (int i = 0; i < 86400 * 4; ++i) s.Frame();
    benchmark::DoNotOptimize(LnObj::sin->mnPr->maxAtomsLVL);
    state.counters["max_level"] = LnObj::sin->mnPr->maxAtomsLVL;
    if (state.range(0) == 1) {
      state.counters["attempts_spent"] = static_cast<double>(1e6f - LnObj::sin->dataBaseCollider->attemtQua);
      state.counters["collider_multiplier"] = LnObj::sin->mnPr->colliderMultiplier;
    }
  }
}
BENCHMARK(BM_HeadlessDay)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(0)->Arg(1);

// Has every per-frame callback, so a scheduler that walks what exists would visit it.
class Dormant : public Engine::Component {
 public:
  void Update(float) override { ++calls; }
  void FixedUpdate() override { ++calls; }
  void LateUpdate(float) override { ++calls; }
  int calls = 0;
};

// One frame of the main field at 60 fps; the argument is the number of extra components
// waiting on inactive objects (closed panels and locations not on screen).
void BM_MainFieldFrame(benchmark::State& state) {
  Engine::Random::InitState(1);
  GameSession s(Options(1.0 / 60.0));
  s.Frame();
  Engine::GameObject* hidden = s.scene().CreateObject("Hidden");
  hidden->SetActive(false);
  for (int64_t i = 0; i < state.range(0); ++i)
    s.scene().CreateObject("Dormant", hidden)->AddComponent<Dormant>();
  for (int i = 0; i < 60; ++i) s.Frame();
  for (auto _ : state) s.Frame();
}
// A whole session: the scene built, its first frame, and torn down again.
void BM_SessionStartAndClose(benchmark::State& state) {
  for (auto _ : state) {
    GameSession s(Options(0.25));
    s.Frame();
  }
}
BENCHMARK(BM_SessionStartAndClose)->Unit(benchmark::kMillisecond);

// One frame of the reactor at 60 fps, entered as a returning player: all 24 slots hold rods and
// the production bar is part way to its next level with its sparks playing.
void BM_ReactorFrame(benchmark::State& state) {
  Engine::Random::InitState(1);
  GameSession s(Options(1.0 / 60.0));
  s.Frame();
  LnObj* hub = LnObj::sin;
  Engine::PlayerPrefs::SetFlag("reactorFirstOpen");
  hub->transitionTo->OpenReactor();
  if (!DataBaseReactor::reactorOpen) {
    state.SkipWithError("the reactor did not open");
    return;
  }
  AllSlotsReactorMerge* field = hub->allSlotsReactorMerge;
  for (size_t i = 0; i < field->slotForMerges.size(); ++i) {
    field->slotForMerges[i]->worked_ReactorSlot = true;
    field->slotForMerges[i]->AppointData_Reactor();
    field->uraniumRods[i]->AppointData(static_cast<int>(i));
  }
  field->CheckMaxCountSlotForRods();
  field->CheckFillingAfterLoad();
  ProgressBarRaector* production = hub->progressBarRaector;
  DataBaseReactor::instanse->actionCount = 1;
  production->ShowProgress();
  for (int i = 0; i < 60; ++i) s.Frame();
  for (auto _ : state) {
    if (!production->prBarPS->isPlaying()) production->prBarPS->Play();
    s.Frame();
  }
  state.counters["rods"] = static_cast<double>(field->fillingNow);
  state.counters["sparks"] = production->prBarPS->isPlaying() ? 1 : 0;
}

BENCHMARK(BM_MainFieldFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReactorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
