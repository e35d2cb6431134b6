#pragma once
// Scenes for the data-centre tests, headless on a manual clock over an in-memory settings
// store: a small one with the hub wired to the data centre's neighbours, and the whole main
// scene for start, load and reset through the loader.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "Scenes/SaveWiring.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "SceneHarness.h"

namespace DataCentreTest {

// One fixed step as the production sees it: the engine's single-precision step, widened.
inline double Step() { return static_cast<double>(Engine::Time::fixedDeltaTime); }

// Plays of a sound key queued since the last call.
inline int Plays(const std::string& key) {
  int n = 0;
  for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
    if (c.kind == Engine::AudioCommand::Kind::Play && c.key == key) ++n;
  return n;
}

// The hub with the data centre, its tables, the research, the module bonuses, the HUD texts, the
// save record and the sounds; the data centre researched and started on a new record.
struct SmallScene : SceneHarness {
  LnObj* hub = nullptr;
  ComputerLineProgress* comp = nullptr;
  DataBaseComputer* db = nullptr;
  DataBaseResearh* research = nullptr;
  TotalCardBonus* cards = nullptr;
  Save* save = nullptr;

  template <class T>
  T* Make(const std::string& name) {
    return scene->CreateObject(name)->AddComponent<T>();
  }

  // edit sees the record before the data centre starts on it.
  explicit SmallScene(const std::function<void(SaveMain&)>& edit = {}) {
    resetOwnStatics = &RewardBlockCompLine::ResetStatics;
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    NewScene();
    hub = Make<LnObj>("Hub");
    auto* info = Make<InfoTexts>("InfoTexts");
    info->technoRes = Make<Engine::Text>("technoRes");
    info->technoRes_speed = Make<Engine::Text>("technoRes_speed");
    hub->infoTxt = info;
    comp = hub->computerLinePr = Make<ComputerLineProgress>("ComputerLineProgress");
    db = hub->dataComputerLine = Make<DataBaseComputer>("DataBaseComputer");
    research = hub->dataBaseResearh = Make<DataBaseResearh>("DataBaseResearh");
    cards = hub->cardBonus = Make<TotalCardBonus>("TotalCardBonus");
    save = hub->save = Make<Save>("Save");
    Make<FieldSound>("Sounds");
    Begin();

    hub->StartBlock();
    db->StartBlock();
    research->StartBlock();
    research->compLineResearched = true;
    if (edit) edit(save->SVM);
    comp->StartBlock();
    Engine::AudioEvents::Clear();
  }

  SaveMain& record() const { return save->SVM; }

  // n frames of one fixed step each.
  void FixedSteps(int n) {
    for (int i = 0; i < n; ++i) SceneHarness::Step(0.02);
  }
};

// A record of a data centre in play: four lines open, levels, transistor and gold boosts, a
// restart done and techno upgrades bought.
inline SaveMain DataCentreRecord() {
  SaveMain r;
  r.compLineResearched = true;
  r.cardGeneratorOpen = true;
  r.allOpenLine = 4;
  r.allOpenTechnology = 0;
  r.allCompleted = 1;
  r.gettingTechnoPoints = 0;
  r.technoResurs = 5.0e6;
  r.MainTechoPoints = 7;
  r.MainTechoPoints_Ach = 30;
  r.handleDistrb_Current = 2;
  r.give_Player_HandleDistib = true;
  *r.current_Lvl = {30, 20, 10, 0, 0, 0, 0, 0, 0};
  *r.limitProgressLvl = {2, 1, 1, 0, 0, 0, 0, 0, 0};
  *r.profit_Bust = {3, 1, 1, 1, 1, 1, 1, 1, 1};
  *r.cost_Bust = {1, 2, 1, 1, 1, 1, 1, 1, 1};
  *r.speed_Bust = {1, 1, 4, 1, 1, 1, 1, 1, 1};
  *r.timeFill_Now = {1.5, 0, 0, 0, 0, 0, 0, 0, 0};
  *r.goldTranzistor_profit_Bust = {2, 0, 0, 0, 0, 0, 0, 0, 0};
  *r.goldTranzistor_cost_Bust = {0, 0, 0, 1, 0, 0, 0, 0, 0};
  *r.goldTranzistor_speed_Bust = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  r.energy_UpTecno_Lv = 4;
  r.autoMerge_UpTechno_Lv = 3;
  return r;
}

inline void Store(const SaveMain& r) { Engine::PlayerPrefs::SetString("SVM", r.ToJson()); }

// The main scene with the save wiring, over whatever settings store is current.
struct GameScene : SceneHarness {
  MainScene main;

  // beforeBegin sees the built scene before any of its callbacks has run.
  explicit GameScene(const std::function<void(MainScene&)>& beforeBegin = {}) {
    clock = std::make_shared<Engine::ManualClock>(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0});
    resetOwnStatics = &RewardBlockCompLine::ResetStatics;
    RegisterGameStatics();
    NewScene();
    main = MainScene::Build(*scene);
    BuildSaveWiring(*scene, *main.hub, scene->Find("Managers"));
    if (beforeBegin) beforeBegin(main);
    Begin();
  }

  LnObj& hub() const { return *main.hub; }
  ComputerLineProgress& comp() const { return *main.hub->computerLinePr; }
  SaveMain& record() const { return main.hub->save->SVM; }
};

// Warnings of the engine log while alive.
class Warnings {
 public:
  Warnings() {
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      if (level == Engine::Debug::Level::Warning) text_ += std::string(line) + "\n";
    });
  }
  ~Warnings() { Engine::Debug::SetSink({}); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace DataCentreTest
