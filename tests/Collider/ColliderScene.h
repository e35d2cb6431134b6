#pragma once
// A headless scene with the hub, the managers the collider reads and the collider built as in
// the game, on a manual clock and an in-memory settings store.
#include <memory>
#include <string>

#include "Atoms/AllSlots.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Collider/AllTraps.h"
#include "Collider/BoxAntimater.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Scenes/BuildCollider.h"
#include "Scenes/GameStatics.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/LegendaryScientist.h"
#include "SceneHarness.h"
#include "Sciens/Researh/DataBaseResearh.h"

struct ColliderScene : SceneHarness {
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  InfoTexts* info = nullptr;
  ComputerLineProgress* comp = nullptr;
  TotalCardBonus* cards = nullptr;
  AllSlots* slots = nullptr;
  DataBaseResearh* research = nullptr;
  AI* ai = nullptr;
  AI_BonusLine* ingections = nullptr;
  LegendaryScientist* legend = nullptr;
  ColliderWiring w;

  template <class T>
  T* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
    return scene->CreateObject(name, parent)->AddComponent<T>();
  }
  Engine::Text* Label(const std::string& name) { return Make<Engine::Text>(name); }

  // withSave: the settings store holds "SVM" before the start blocks run.
  // The collider's own statics, until the game's teardown resets them with the others.
  static void ResetColliderStatics() {
    OpenCloseCollider::ResetStatics();
    ParticleMan::ResetStatics();
    DataBaseCollider::ResetStatics();
    Trap::ResetStatics();
  }

  explicit ColliderScene(bool withSave = false) {
    resetOwnStatics = &ResetColliderStatics;
    RegisterGameStatics();
    ResetColliderStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    if (withSave) Engine::PlayerPrefs::SetString("SVM", "{}");
    NewScene();
    Engine::GameObject* managers = scene->CreateObject("Managers");
    hub = Make<LnObj>("LnObj", managers);
    mn = Make<MnPr>("MnPr", managers);
    info = Make<InfoTexts>("InfoTexts", managers);
    comp = Make<ComputerLineProgress>("ComputerLineProgress", managers);
    cards = Make<TotalCardBonus>("TotalCardBonus", managers);
    slots = Make<AllSlots>("AllSlots", managers);
    research = Make<DataBaseResearh>("DataBaseResearh", managers);
    ai = Make<AI>("AI", managers);
    ingections = Make<AI_BonusLine>("Ingections", managers);
    legend = Make<LegendaryScientist>("LegendCollider", managers);

    hub->mnPr = mn;
    hub->infoTxt = info;
    hub->computerLinePr = comp;
    hub->cardBonus = cards;
    hub->allSlots = slots;
    hub->dataBaseResearh = research;
    hub->ai = ai;
    ai->ingections = ingections;
    info->n13_ValTxt = Label("n13");
    info->oneParticleCharge_ValTxt = Label("charge");
    info->collider_multiplierTxt = Label("multiplier");
    info->antimaterSpeedTxt = Label("antimatterSpeed");
    info->moneySpeed = Label("moneySpeed");

    w = BuildCollider(*scene, *hub, managers);
    w.particleMan->legendaryScientist = legend;

    // The values a started game has; the legendary bonus is 100 without a legend.
    mn->bonus_Legendary_Collider = 100;
    mn->colliderMultiplier = 1;
    mn->rodsBonus = 1;
    mn->bustForAntimaterUps = 1;
    mn->bustForRewardUps = 100;
    mn->energyProfit_rwrdBonus = 1;

    hub->StartBlock();
    w.openCloseCollider->StartBlock();
    w.dataBaseCollider->StartBlock();
    research->StartBlock();
  }

  DataBaseCollider& collider() const { return *w.dataBaseCollider; }
  ParticleMan& pm() const { return *w.particleMan; }
  Trap& trap(int i) const { return *w.traps[static_cast<size_t>(i)]; }

  // The collider's screen on: its objects get their start callbacks on the next frame.
  void ShowCollider() {
    w.root->SetActive(true);
    scene->Frame();
  }
  // Opens trap i at a volume level, with a profit, through its start step.
  Trap& OpenTrap(int i, int level, double profit) {
    Trap& t = trap(i);
    t.workedTrap = true;
    t.levelVolume = level;
    t.profit = profit;
    t.Start();
    return t;
  }
};
