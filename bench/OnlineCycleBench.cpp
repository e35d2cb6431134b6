// The game's one-second tick in the main scene, with the online event cycle counting both of
// its countdowns and without it: what the cycle adds to every tick.
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

#include "../tests/Main_Singlton/SaveTestSupport.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "OnlineControl/OnlineEventControler.h"
#include "Scenes/GameStatics.h"

namespace {

struct TickScene {
  std::unique_ptr<SaveTest::GameScene> game;
  OnlineEventControler* cycle = nullptr;
  explicit TickScene(bool cycleRunning) {
    Engine::Debug::SetStderr(false);
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::PlayerPrefs::SetString("SVM", SaveTest::LateGameRecord().ToJson());
    game = std::make_unique<SaveTest::GameScene>();
    cycle = game->hub().onlineControler;
    if (cycleRunning) {
      // An active event with both countdowns far from their ends. The resync is a request every
      // 60 steps, not work of the tick, so it is kept out of the measurement.
      ApiResponse a;
      a.success = true;
      a.data.id = 17;
      a.data.type = OnlineEventControler::gun;
      a.data.status = OnlineEventControler::active;
      OnlineEventControler::thisEvent = a;
      OnlineEventControler::curentEventStatus = OnlineEventControler::active;
      OnlineEventControler::curentTimeToEnd = INT_MAX;
      OnlineEventControler::curentTimeToStart = INT_MAX;
      cycle->timeWithServer_timer = INT_MAX;
    } else {
      EventMaster::timerMain_Event.Remove(cycle, &OnlineEventControler::Timing);
    }
  }
  ~TickScene() {
    game.reset();
    ResetGameStatics();
    Engine::PlayerPrefs::SetStore(nullptr);
    Engine::Debug::SetStderr(true);
  }
};

void Tick(benchmark::State& state, bool cycleRunning) {
  TickScene s(cycleRunning);
  for (auto _ : state) {
    EventMaster::timerMain_Event.Raise();
    benchmark::ClobberMemory();
  }
}

void BM_OnlineCycleTickWithCycle(benchmark::State& state) { Tick(state, true); }
void BM_OnlineCycleTickWithoutCycle(benchmark::State& state) { Tick(state, false); }

}  // namespace

BENCHMARK(BM_OnlineCycleTickWithoutCycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnlineCycleTickWithCycle)->Unit(benchmark::kMicrosecond);
