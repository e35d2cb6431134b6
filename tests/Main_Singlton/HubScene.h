/*
 * Builds a scene in which one hub object points at real manager components, so that tests can call
 * the hub and read the effect straight from the managers. The constructor sets up the settings
 * store, creates the components, stores them in the hub's fields and then runs a fixed set of
 * start blocks by hand. Tests reach the same objects through the struct's pointers, and add panels
 * and labels only where a case needs them. Local saves go to a counter, so no record is written.
 */
#pragma once
// A small headless scene with the hub wired to the managers the backbone touches, on a manual
// clock and an in-memory settings store.
#include <memory>
#include <string>

#include "Achive/Achivement.h"
#include "Atoms/AllSlots.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Medals/MedalManag.h"
#include "Mini_Game/MiniGameManager.h"
#include "Scenes/GameStatics.h"
#include "Sciens/AI/AI.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"
#include "SceneHarness.h"

// Counts local saves instead of writing the record.
class CountingSave : public Save {
 public:
  int saves = 0;
  void SaveMn() override { ++saves; }
};

struct HubScene : SceneHarness {
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  Achivement* ach = nullptr;
  UpgradeMoney* upMoney = nullptr;
  UpgForAntimater* upAnti = nullptr;
  UpForReward* upReward = nullptr;
  InfoTexts* info = nullptr;
  ComputerLineProgress* comp = nullptr;
  TotalCardBonus* cards = nullptr;
  CardProgress* cardProgress = nullptr;
  AllSlots* slots = nullptr;
  AllTraps* traps = nullptr;
  AllLines* lines = nullptr;
  DataBaseCollider* collider = nullptr;
  DataBaseResearh* research = nullptr;
  AI* ai = nullptr;
  MedalManag* medals = nullptr;
  CountingSave* save = nullptr;
  OpenClosePanels* panels = nullptr;
  MiniGameManager* miniGame = nullptr;
  Engine::GameObject* mnObject = nullptr;

  // Puts each component on an object of its own, named for the test. The scene must already exist,
  // so NewScene has to run before the first call.
  template <class T>
  T* Make(const std::string& name) {
    return scene->CreateObject(name)->AddComponent<T>();
  }

  // withSave: the settings store holds "SVM" (a saved game exists) before the start blocks run.
  explicit HubScene(bool withSave = false) {
    RegisterGameStatics();
    // The memory store has to be in place before the key below is written, so that the key lands
    // there and not in lasting settings.
    Engine::PlayerPrefs::UseMemoryStore();
    if (withSave) Engine::PlayerPrefs::SetString("SVM", "{}");
    NewScene();
    hub = Make<LnObj>("Hub");
    mn = Make<MnPr>("MnPr");
    mnObject = mn->gameObject();
    ach = Make<Achivement>("Achivement");
    upMoney = Make<UpgradeMoney>("UpgradeMoney");
    upAnti = Make<UpgForAntimater>("UpgForAntimater");
    upReward = Make<UpForReward>("UpForReward");
    info = Make<InfoTexts>("InfoTexts");
    comp = Make<ComputerLineProgress>("ComputerLineProgress");
    cards = Make<TotalCardBonus>("TotalCardBonus");
    cardProgress = Make<CardProgress>("CardProgress");
    slots = Make<AllSlots>("AllSlots");
    traps = Make<AllTraps>("AllTraps");
    lines = Make<AllLines>("AllLines");
    collider = Make<DataBaseCollider>("DataBaseCollider");
    research = Make<DataBaseResearh>("DataBaseResearh");
    ai = Make<AI>("AI");
    medals = Make<MedalManag>("MedalManag");
    save = Make<CountingSave>("Save");
    panels = Make<OpenClosePanels>("OpenClosePanels");
    miniGame = Make<MiniGameManager>("MiniGame");

    // The hub is wired before any start block runs, so a start block can already reach the other
    // managers through it. The miniGame component is created above but not stored in a hub field
    // here.
    hub->mnPr = mn;
    hub->achivement = ach;
    hub->upgradeMoney = upMoney;
    hub->upgForAntimater = upAnti;
    hub->upForReward = upReward;
    hub->infoTxt = info;
    hub->computerLinePr = comp;
    hub->cardBonus = cards;
    hub->cardProgress = cardProgress;
    hub->allSlots = slots;
    hub->allTraps = traps;
    hub->allLines = lines;
    hub->dataBaseCollider = collider;
    hub->dataBaseResearh = research;
    hub->ai = ai;
    hub->medalManag = medals;
    hub->save = save;
    hub->openClosePanels = panels;

    // Bare objects are enough for these three fields; they are set before the panels' own start
    // block.
    panels->gamerewiev = Panel("gamerewiev");
    panels->newAtomInfoPanel = Panel("newAtomInfoPanel");
    panels->offlinePanel = Panel("offlinePanel");

    // Only these seven start blocks run. The one of mn does not, so a test that relies on it has
    // to call it itself.
    hub->StartBlock();
    panels->StartBlock();
    collider->StartBlock();
    upMoney->StartBlock();
    upAnti->StartBlock();
    upReward->StartBlock();
    research->StartBlock();
  }

  // The tests also use such an object as an indicator: they switch it off first and later check
  // whether the code under test switched it on.
  Engine::GameObject* Panel(const std::string& name) { return scene->CreateObject(name); }
  Engine::Text* Label(const std::string& name) { return Make<Engine::Text>(name); }
};
