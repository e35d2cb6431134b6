// The research tree's tables built at every start-up and load, and one research purchase with
// its effects in the whole game.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/Main_Singlton/SaveTestSupport.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Sciens/Litlle/infoResearchCard.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

using Engine::PlayerPrefs;

void BM_ResearchTables(benchmark::State& state) {
  PlayerPrefs::UseMemoryStore();
  SaveTest::GameScene g;
  DataBaseResearh& r = *DataBaseResearh::instance;
  for (auto _ : state) {
    r.AppointData();
    r.AllCalculate_Cost_Profit();
    benchmark::DoNotOptimize(r.disc_StartGeneratorCard_Cost_Arr.back());
  }
}
BENCHMARK(BM_ResearchTables)->Unit(benchmark::kMicrosecond);

// The whole research start: tables, clamps, the push of every effect, the collider and medals.
void BM_ResearchStartBlock(benchmark::State& state) {
  PlayerPrefs::UseMemoryStore();
  SaveTest::GameScene g;
  DataBaseResearh& r = *DataBaseResearh::instance;
  for (auto _ : state) {
    r.StartBlock();
    benchmark::DoNotOptimize(r.maxExzoInReactor);
  }
}
BENCHMARK(BM_ResearchStartBlock)->Unit(benchmark::kMicrosecond);

// One purchase per branch in turn, the level set back outside the timing.
void BM_ResearchPurchase(benchmark::State& state) {
  PlayerPrefs::UseMemoryStore();
  SaveTest::GameScene g;
  Engine::GameObject* cardObject = g.scene->CreateObject("ResearchCard");
  auto* card = cardObject->AddComponent<infoResearchCard>();
  card->byBttn = g.scene->CreateObject("Buy", cardObject)->AddComponent<Engine::Button>();
  auto* cell = g.scene->CreateObject("Cell")->AddComponent<SlotReserch>();
  SlotReserch::slotReserch = cell;
  DataBaseResearh& r = *DataBaseResearh::instance;
  int* levels[] = {&r.antimaterMining_lvl, &r.antimaterOffline_lvl, &r.autoMerges_lvl, &r.moreKnowledge_lvl,
                   &r.offlineKnowledge_lvl, &r.slotUp_lvl, &r.reactor_lvl, &r.neitrino_lvl,
                   &r.studySpeed_lvl, &r.carriage_lvl, &r.antimaterCollider_lvl, &r.particleQuaColl_lvl,
                   &r.firstMedal_lvl, &r.secondMedal_lvl, &r.thirdMedal_lvl, &r.fourthMedal_lvl,
                   &r.reactorEcxo_lvl, &r.compLine_Profit_lvl, &r.compLine_Prestige_lvl,
                   &r.compLine_Offline_lvl, &r.disc_StartGeneratorCard_lvl, &r.more_fragments_lvl,
                   &r.more_Drawing_lvl};
  int branch = 0;
  Engine::Debug::SetStderr(false);
  for (auto _ : state) {
    state.PauseTiming();
    branch = (branch + 1) % DataBaseResearh::branchCount;
    *levels[branch] = 0;
    cell->branch = branch;
    cell->curent_lvl = 0;
    cell->max_lvl = 4;
    g.mn().knowledge = 1e20f;
    state.ResumeTiming();
    card->Researh();
    card->CalcDefferedBonus();
  }
  Engine::Debug::SetStderr(true);
  state.SetLabel("every branch in turn, with the recalculations of the card's closing");
}
BENCHMARK(BM_ResearchPurchase)->Unit(benchmark::kMicrosecond);

}  // namespace
