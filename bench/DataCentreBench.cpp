// The data centre: one fixed step of nine lines producing with every boost active (each line a
// fast line, filling every step), and the refresh the shown screen makes when the flops and the
// flops per second change.
#include <benchmark/benchmark.h>

#include "../tests/Main_Singlton/SaveTestSupport.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Scenes/GameStatics.h"
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"
#include "ComputerLocation/QuickByBttn.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/MnPr.h"
#include <memory>
#include <string>
#include "Main_Singlton/TransitionToReactor.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::PlayerPrefs;

// Nine lines open at high levels with transistor and gold boosts on all three, the reactor's
// flops bonus and a running profit and speed offer: every line fills on every step.
void EveryBoost(SaveMain& r) {
  r.allOpenLine = 9;
  for (size_t i = 0; i < 9; ++i) {
    (*r.current_Lvl)[i] = 300;
    (*r.limitProgressLvl)[i] = 6;
    (*r.profit_Bust)[i] = 50;
    (*r.speed_Bust)[i] = 1e13;
    (*r.cost_Bust)[i] = 20;
    (*r.goldTranzistor_profit_Bust)[i] = 5;
    (*r.goldTranzistor_speed_Bust)[i] = 5;
    (*r.goldTranzistor_cost_Bust)[i] = 5;
  }
}

// The data centre with the hub, its tables, the research, the module bonuses, the top bar's
// texts, the save and the sounds: what one fixed step of production reaches.
struct ProductionScene {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene;
  LnObj* hub = nullptr;
  ComputerLineProgress* comp = nullptr;

  template <class T>
  T* Make(const std::string& name) {
    return scene->CreateObject(name)->AddComponent<T>();
  }
  ProductionScene() {
    RegisterGameStatics();
    PlayerPrefs::UseMemoryStore();
    scene = std::make_unique<Engine::Scene>(clock);
    hub = Make<LnObj>("Hub");
    auto* info = Make<InfoTexts>("InfoTexts");
    info->technoRes = Make<Engine::Text>("technoRes");
    info->technoRes_speed = Make<Engine::Text>("technoRes_speed");
    hub->infoTxt = info;
    comp = hub->computerLinePr = Make<ComputerLineProgress>("ComputerLineProgress");
    auto* db = hub->dataComputerLine = Make<DataBaseComputer>("DataBaseComputer");
    auto* research = hub->dataBaseResearh = Make<DataBaseResearh>("DataBaseResearh");
    hub->cardBonus = Make<TotalCardBonus>("TotalCardBonus");
    auto* save = hub->save = Make<Save>("Save");
    Make<FieldSound>("Sounds");
    scene->Begin();
    scene->Frame();
    hub->StartBlock();
    db->StartBlock();
    research->StartBlock();
    research->compLineResearched = true;
    EveryBoost(save->SVM);
    comp->StartBlock();
  }
  ~ProductionScene() {
    scene.reset();
    ResetGameStatics();
    RewardBlockCompLine::ResetStatics();
    Engine::Time::Reset();
  }
  void Step() {
    clock->Advance(0.02);
    scene->Frame();
  }
};

void BM_DataCentreFixedStep(benchmark::State& state) {
  ProductionScene s;
  LnObj& hub = *s.hub;
  // What the flops refresh while the screen is away: the offer and the quick buy with texts.
  Engine::GameObject* screen = s.scene->CreateObject("DataCentre");
  auto* lines = screen->AddComponent<AllLines>();
  hub.allLines = lines;
  auto* quick = s.scene->CreateObject("QuickBuy", screen)->AddComponent<QuickByBttn>();
  auto* offer = s.scene->CreateObject("Offer", screen)->AddComponent<PreparedLine>();
  for (PreparedLine* p : {static_cast<PreparedLine*>(quick), offer}) {
    p->percentToFullTxt = s.scene->CreateObject("Percent", p->gameObject())->AddComponent<Engine::Text>();
    p->timerTxt = s.scene->CreateObject("Timer", p->gameObject())->AddComponent<Engine::Text>();
    p->fillingImg = s.scene->CreateObject("Bar", p->gameObject())->AddComponent<Engine::Image>();
  }
  lines->quickByBttn = quick;
  AllLines::preparedLine_Current = offer;
  offer->hierarchyNumber = 8;
  RewardBlockCompLine::profitBonusRwrd = 10;
  RewardBlockCompLine::speedBonusRwrd = 5;
  ReactorProgress::fcoins_Reactor = 8;
  ComputerLineProgress& c = *s.comp;
  c.CalcSpeed();
  c.CalcProfit();
  hub.Flops_Speed();
  for (bool fast : c.bigestSpeed)
    if (!fast) state.SkipWithError("a line is not fast");
  for (auto _ : state) {
    s.Step();
    benchmark::DoNotOptimize(c.flops);
  }
  state.SetLabel("a frame of one fixed step; the screen away");
}
BENCHMARK(BM_DataCentreFixedStep)->Unit(benchmark::kMicrosecond);

// The main scene with the data centre on screen, nine lines open and "as many as affordable":
// a change of the flops and one of the flops per second, and everything shown that follows
// them (the offer, the quick buy, nine level-up buttons with their search, the top bar).
void BM_DataCentreScreenRefresh(benchmark::State& state) {
  PlayerPrefs::UseMemoryStore();
  SaveMain r = SaveTest::LateGameRecord();
  EveryBoost(r);
  for (size_t i = 0; i < 9; ++i) (*r.speed_Bust)[i] = 1;
  r.technoResurs = 1e30;
  PlayerPrefs::SetString("SVM", r.ToJson());
  SaveTest::GameScene g;
  PlayerPrefs::SetFlag("ComputerFirstOpen");
  DataBaseResearh::instance->compLineResearched = true;
  g.hub().transitionTo->OpenComputerLockation();
  g.scene->Frame();
  UpOption_ComputerLine::upOption = 2;
  g.hub().mnPr->antimatterScore = 1e6f;
  for (auto _ : state) {
    g.hub().IcnFlops(1.0);
    g.hub().Flops_Speed();
    benchmark::DoNotOptimize(g.hub().computerLinePr->flops);
  }
  state.SetLabel("flops and flops per second changed, screen shown");
}
BENCHMARK(BM_DataCentreScreenRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
