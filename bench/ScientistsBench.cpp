// The lab's share of the one-second tick with every seat hired and studying: each seat's x2
// step and study step, in tick order, then the legendary seats' study steps.
#include <benchmark/benchmark.h>

#include "../tests/Main_Singlton/SaveTestSupport.h"
#include "Main_Singlton/LnObj.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Scientist.h"

namespace {

using Engine::PlayerPrefs;

void BM_ScientistsTick(benchmark::State& state) {
  PlayerPrefs::UseMemoryStore();
  SaveTest::GameScene g;
  AllScienist& all = *g.hub().allScienist;
  int portrait = 0;
  for (Scientist* s : all.scientists) {
    s->HireScientist(portrait++, 0, 1.0f);
    s->timer_RwrBonus = 1 << 30;
    // Long enough never to end while timed.
    s->Study(true, 1 << 30);
  }
  // Every legendary seat taken and studying too.
  int legend = 0;
  for (LegendaryScientist* l : all.legendaryScientists) {
    l->LoadData(legend++, 0, 1 << 30);
  }
  for (auto _ : state) {
    for (Scientist* s : all.scientists) {
      s->RewardBonusTimer();
      s->univerSlot->StudyProccTimer();
    }
    for (LegendaryScientist* l : all.legendaryScientists) l->StudyProgress();
    benchmark::DoNotOptimize(all.scientists.back()->univerSlot->timer);
  }
  state.SetLabel(std::to_string(all.scientists.size()) + " seats and " + std::to_string(all.legendaryScientists.size()) +
                 " legendary seats, all studying");
}
BENCHMARK(BM_ScientistsTick)->Unit(benchmark::kMicrosecond);

}  // namespace
