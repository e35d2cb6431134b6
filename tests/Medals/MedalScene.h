#pragma once
// The main scene with the medal plate and panels, headless on a manual clock over an in-memory
// settings store, and the medal steps the loader runs at start-up.
#include <memory>
#include <string>

#include "Ads/Ads.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/Calc.h"
#include "Medals/DataMedals.h"
#include "Medals/GetMedalsPanel.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalsIcon.h"
#include "Medals/NoLoadAbility.h"
#include "Medals/SredingerBonus.h"
#include "Medals/SredingerPanel.h"
#include "Scenes/BuildMedals.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"

namespace MedalTest {

struct Options {
  // The circle box the medals build; without it the switchboard has no box to hand over to.
  bool withBoxPanel = true;
  // Keep the settings store of the previous scene (a restart).
  bool keepStore = false;
  // Keep the scene's reward service (otherwise it is taken out, so no reward can be asked for).
  bool withAds = false;
};

struct MedalScene {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene;
  MainScene main;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  DataMedals* data = nullptr;
  MedalManag* manag = nullptr;
  OpenClosePanels* ocp = nullptr;
  Ads* ads = nullptr;
  int medalEvents = 0;

  explicit MedalScene(Options o = {}) {
    RegisterGameStatics();
    SredingerPanel::ResetStatics();
    if (!o.keepStore) Engine::PlayerPrefs::UseMemoryStore();
    scene = std::make_unique<Engine::Scene>(clock);
    main = MainScene::Build(*scene);
    hub = main.hub;
    mn = hub->mnPr;
    data = hub->dataMedals;
    manag = hub->medalManag;
    ocp = hub->openClosePanels;
    if (!o.withBoxPanel) ocp->sredingerPanel = nullptr;
    // The loader runs the medals' steps: the box count with the load, the plate at the creation
    // stage, the award check at the second stage.
    scene->Begin();
    if (o.withAds) {
      ads = Ads::instance;
    } else {
      Ads::instance = nullptr;
    }
    scene->Frame();
    EventMaster::getMedal_Event.Add(this, &MedalScene::OnMedal);
  }
  ~MedalScene() {
    EventMaster::getMedal_Event.Remove(this, &MedalScene::OnMedal);
    scene.reset();
    SredingerPanel::ResetStatics();
    Engine::Time::Reset();
  }
  MedalScene(const MedalScene&) = delete;
  MedalScene& operator=(const MedalScene&) = delete;

  void OnMedal() { ++medalEvents; }

  MedalsIcon& Icon(int i) const { return *manag->medalsIcons_MD[static_cast<size_t>(i)]; }
  GetMedalsPanel& Award() const { return *ocp->medalPanel->GetComponent<GetMedalsPanel>(); }
  NoLoadAbility& Ability() const { return *ocp->medalAbylityPanel->GetComponent<NoLoadAbility>(); }
  SredingerPanel& Box() const { return *ocp->sredingerPanel->GetComponent<SredingerPanel>(); }
  bool Shown(const Engine::GameObject* go) const { return go && go->activeSelf(); }

  // The one-second tick the medals hang on, without the rest of a second of play.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) EventMaster::timerMain_Event.Raise();
  }
  // Real time for the panels' routines.
  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }

  // Reaches a highest level the way a merge does, and runs the award check.
  void Reach(int level) {
    mn->maxAtomsLVL = level;
    manag->CheckUPMedals(level);
  }
  // Takes every medal due up to the level, closing each box offered on the way.
  void TakeMedalsUpTo(int level) {
    Reach(level);
    while (Shown(ocp->medalPanel) || Shown(ocp->sredingerPanel)) {
      if (Shown(ocp->medalPanel)) {
        Award().GetMedal();
      } else {
        SredingerPanel::allsredingerBox += 1;
        ocp->CloseSredingerPanel();
        manag->CheckUPMedals(mn->maxAtomsLVL);
      }
    }
  }
  // The medal steps of the reload after a cloud copy was put under "SVM".
  void ReloadFromStore() {
    manag->ResetGame();
    hub->save->StartBLock();
    SredingerPanel::CountBoxesTaken(mn->maxAtomsLVL);
    hub->save->AppointsMedals();
    manag->StartBlock();
  }
  // Uses a medal up the way its own ability would, until its reload starts.
  void UseUp(int i) {
    while (Icon(i).filling) Icon(i).UseMedal();
  }
  // Presses the medal's button on the plate.
  void Press(int i) { Icon(i).button->Press(); }
  // The energy multiplier every atom gets now.
  static double Multiplier() { return Calc::ProfitMultiplier(); }
};

}  // namespace MedalTest
