// The research tree's tables built at every start-up and load, and one research purchase with
// its effects in the whole game.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/Main_Singlton/SaveTestSupport.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/Litlle/infoResearchCard.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/ResearchPanel.h"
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

// The lab's screen with the tree shown: a scene of the whole game on the lab.
struct ShownTree {
  SaveTest::GameScene g;
  OpenCloseSciensPanels* lab = nullptr;
  ResearchPanel* tree = nullptr;
  ShownTree() {
    PlayerPrefs::SetFlag("SciensFirstOpen");
    DataBaseResearh::instance->reactorResearchOpen = true;
    DataBaseResearh::instance->colliderResearchOpen = true;
    DataBaseResearh::instance->compLineResearched = true;
    g.hub().transitionTo->OpenScientists();
    lab = g.hub().openCloseSciens;
    tree = g.hub().researchPanel;
    lab->OpenResearchBlockPanel();
  }
};

// Showing the built tree again: every location's rows, the medals, the marks and the counters.
void BM_ResearchTreeShowing(benchmark::State& state) {
  PlayerPrefs::UseMemoryStore();
  Engine::Debug::SetStderr(false);
  ShownTree t;
  for (auto _ : state) {
    t.lab->researchBlock->SetActive(false);
    t.lab->researchBlock->SetActive(true);
    benchmark::DoNotOptimize(t.tree->startCalc);
  }
  Engine::Debug::SetStderr(true);
}
BENCHMARK(BM_ResearchTreeShowing)->Unit(benchmark::kMicrosecond);

// One purchase through the card of a tapped cell while the tree is shown: the knowledge change
// runs the tree's and the card's checks, the purchase moves the row and refreshes the card.
void BM_ResearchPurchaseOnTheTree(benchmark::State& state) {
  PlayerPrefs::UseMemoryStore();
  Engine::Debug::SetStderr(false);
  ShownTree t;
  SlotReserch* cell = t.tree->antimterSpeedBlock.slotReserches[0];
  cell->PressSlot();
  auto* card = t.lab->researchInfoPanel->GetComponent<infoResearchCard>();
  DataBaseResearh& r = *DataBaseResearh::instance;
  for (auto _ : state) {
    state.PauseTiming();
    r.antimaterMining_lvl = 0;
    cell->ChahgeLvl(0);
    t.g.mn().knowledge = 1e20f;
    state.ResumeTiming();
    card->Researh();
    benchmark::DoNotOptimize(r.antimaterMining_lvl);
  }
  Engine::Debug::SetStderr(true);
}
BENCHMARK(BM_ResearchPurchaseOnTheTree)->Unit(benchmark::kMicrosecond);

}  // namespace
