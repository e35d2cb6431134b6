// One fixed step of the gun event on its open screen with auto-fire: at the fastest rate that
// still animates every shot (a shot each 0.06 s), and at one shot every step with the
// animations off. A full block is collected at once, as the auto-collect does.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/Main_Singlton/SaveTestSupport.h"
#include "Engine/Debug.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "Scenes/GameStatics.h"

namespace {

struct EventScene {
  std::unique_ptr<SaveTest::GameScene> game;
  MnPr_OnlineFirst* m = nullptr;
  EventScene() {
    Engine::Debug::SetStderr(false);
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::PlayerPrefs::SetString("SVM", SaveTest::LateGameRecord().ToJson());
    game = std::make_unique<SaveTest::GameScene>();
    m = game->hub().mnPr_Online1;
    OnlineEventControler::curentEventStatus = OnlineEventControler::active;
    m->StartBlock();
    game->hub().transitionTo->OpenOnlineFisrt();
    OnlineOne_RwrdBonus::autoFire = true;
    m->gun->freeShots_Counter = EnergoGun::freeShots;
  }
  ~EventScene() {
    game.reset();
    ResetGameStatics();
    Engine::PlayerPrefs::SetStore(nullptr);
    Engine::Debug::SetStderr(true);
  }
};

void Step(benchmark::State& state, bool animated) {
  EventScene s;
  EnergoGun& gun = *s.m->gun;
  long shots = 0;
  for (auto _ : state) {
    // The cost grows with every atom filled; the speed follows it so the rate stays the same.
    gun.speed_gun = animated ? gun.progress_cost_Now / 0.06 : gun.progress_cost_Now * 1e6;
    const int before = s.m->blockCells->allFillingCellsInBlock;
    s.m->Step(0.02f);
    if (s.m->blockCells->allFillingCellsInBlock != before) ++shots;
    if (!BlockCells::emptyCells) s.m->GetAllMeVsAndClearCells();
    benchmark::ClobberMemory();
  }
  state.counters["shots/step"] = benchmark::Counter(static_cast<double>(shots) / static_cast<double>(state.iterations()));
}

void BM_EventFixedStepAnimated(benchmark::State& state) { Step(state, true); }
void BM_EventFixedStepEveryStep(benchmark::State& state) { Step(state, false); }

}  // namespace

BENCHMARK(BM_EventFixedStepAnimated);
BENCHMARK(BM_EventFixedStepEveryStep);
