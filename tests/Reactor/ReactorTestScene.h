/*
 * Gives a reactor test a running game to drive and inspect. Scene's constructor wires the managers
 * through the hub, builds the reactor and its panels and adds ReactorBoot last; Begin then runs
 * the start steps, after which a test moves time with Step and sets up rods with Place. Game state
 * is partly static, so the destructor resets it and two Scenes must not be alive together. Saves
 * requested through the hub reach CountingSave, which leaves the stored record untouched.
 */
#pragma once
// A headless scene with the hub, the managers the reactor touches and the reactor with its
// panels, on a manual clock and an in-memory settings store. The reactor's start steps run in
// the loader's order from a boot component that is created last, so they see every manager
// created, as the loader's creation stage does.
#include <memory>
#include <string>
#include <vector>

#include "Achive/Achivement.h"
#include "Atoms/AllSlots.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"
#include "Medals/MedalManag.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/FillingPrgrsEczoLvl.h"
#include "Reactor/MergeRods.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"
#include "Scenes/BuildReactor.h"
#include "Scenes/BuildReactorPanels.h"
#include "Scenes/GameStatics.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AllScienist.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace ReactorTest {

// Counts local saves instead of writing the record.
class CountingSave : public Save {
 public:
  int saves = 0;
  void SaveMn() override { ++saves; }
};

// The reactor's steps of the loader's creation stage, in its order.
class ReactorBoot : public Engine::Component {
 public:
  // Assigned by Scene just after the component is created; Awake dereferences it without a check,
  // so it must be set before Begin.
  LnObj* hub = nullptr;
  ReactorBoot() { awakeOrder = 1; }

 protected:
  void Awake() override {
    LnObj& h = *hub;
    h.dataBaseReactor->StartBlock();
    h.allSlotsReactorMerge->StartBlock();
    // The record read here fills SVM, which LoadCounters takes its values from, so this step has
    // to come first. With no stored record the counters keep what the earlier steps gave them.
    h.save->StartBLock();
    // The save's load copies the production counters back.
    if (Engine::PlayerPrefs::HasKey("SVM"))
      h.dataBaseReactor->LoadCounters(h.save->SVM.rodProdLvl, h.save->SVM.actionCount);
    h.reactorProgres->StartBlock();
    h.save->AppointsRods();
    h.mnPr->StartBlock();
    h.allSlots->StartBlock();
  }
};

struct Scene {
  // Time moves only when Step advances this clock, so the frame run by Begin adds none.
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  // Owns the objects and components; the raw pointers below are borrowed and dangle once it is
  // reset.
  std::unique_ptr<Engine::Scene> scene;
  LnObj* hub = nullptr;
  MnPr* mn = nullptr;
  CountingSave* save = nullptr;
  OpenClosePanels* panels = nullptr;
  TotalCardBonus* cards = nullptr;
  DataBaseResearh* research = nullptr;
  InfoTexts* info = nullptr;
  ReactorScene reactor;
  DataBaseReactor* db = nullptr;
  AllSlotsReactorMerge* field = nullptr;
  ByUransRods* buy = nullptr;
  ProgressBarRaector* production = nullptr;
  ReactorProgress* progress = nullptr;
  Engine::GameObject* congratulation = nullptr;
  Engine::GameObject* newProdLevelPanel = nullptr;
  Engine::GameObject* shop = nullptr;
  Engine::GameObject* slotPanel = nullptr;
  Engine::GameObject* bonusChoice = nullptr;
  // Counts from construction on, so an action raised during Begin is included.
  int reactorActions = 0;

  template <class T>
  T* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
    return scene->CreateObject(name, parent)->AddComponent<T>();
  }

  // record: when given, it is the saved game under "SVM" before anything starts.
  explicit Scene(const SaveMain* record = nullptr) {
    RegisterGameStatics();
    // Must come before the record is written, so that the record lands in memory and not in the
    // machine's real settings.
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Analytics::SetService(analytics);
    // The record is stored as text, so changing it after construction has no effect on the scene.
    if (record) Engine::PlayerPrefs::SetString("SVM", record->ToJson());
    scene = std::make_unique<Engine::Scene>(clock);
    Engine::GameObject* managers = scene->CreateObject("Managers");
    hub = Make<LnObj>("Hub", managers);
    mn = Make<MnPr>("MnPr", managers);
    hub->mnPr = mn;
    hub->achivement = Make<Achivement>("Achivement", managers);
    hub->upgradeMoney = Make<UpgradeMoney>("UpgradeMoney", managers);
    hub->upgForAntimater = Make<UpgForAntimater>("UpgForAntimater", managers);
    hub->upForReward = Make<UpForReward>("UpForReward", managers);
    // The chained assignment fills the hub's field, which game code uses, and the shortcut for
    // tests with the same pointer.
    info = hub->infoTxt = Make<InfoTexts>("InfoTexts", managers);
    hub->computerLinePr = Make<ComputerLineProgress>("ComputerLineProgress", managers);
    cards = hub->cardBonus = Make<TotalCardBonus>("TotalCardBonus", managers);
    hub->cardProgress = Make<CardProgress>("CardProgress", managers);
    hub->allSlots = Make<AllSlots>("AllSlots", managers);
    hub->allTraps = Make<AllTraps>("AllTraps", managers);
    hub->allLines = Make<AllLines>("AllLines", managers);
    hub->dataBaseCollider = Make<DataBaseCollider>("DataBaseCollider", managers);
    research = hub->dataBaseResearh = Make<DataBaseResearh>("DataBaseResearh", managers);
    hub->ai = Make<AI>("AI", managers);
    hub->allScienist = Make<AllScienist>("AllScienist", managers);
    hub->medalManag = Make<MedalManag>("MedalManag", managers);
    save = Make<CountingSave>("Save", managers);
    hub->save = save;
    panels = hub->openClosePanels = Make<OpenClosePanels>("OpenClosePanels", managers);
    shop = panels->shopPanel = scene->CreateObject("Shop");
    // Starts hidden, so a later Shown(shop) means that something opened it.
    shop->SetActive(false);

    // The two build calls fill in the hub's and the panels' pointers, so the shortcuts below can
    // be copied only after both.
    reactor = BuildReactor(*scene, *hub, managers);
    BuildReactorPanels(*scene, *hub, scene->CreateObject("Panels"), reactor);
    congratulation = panels->reactorIsFilling_Congratulated;
    newProdLevelPanel = panels->progressBarrPanel;
    slotPanel = panels->ByReactorSlotPanel;
    bonusChoice = panels->reactor_Bonus_For_Filing;
    db = hub->dataBaseReactor;
    field = hub->allSlotsReactorMerge;
    production = hub->progressBarRaector;
    progress = hub->reactorProgres;
    buy = reactor.buy;

    // These managers start here, inside the constructor, while the reactor's own blocks wait for
    // ReactorBoot. A test can therefore still change fields between construction and Begin.
    hub->StartBlock();
    panels->StartBlock();
    hub->dataBaseCollider->StartBlock();
    hub->upgradeMoney->StartBlock();
    hub->upgForAntimater->StartBlock();
    hub->upForReward->StartBlock();
    research->StartBlock();

    Make<ReactorBoot>("ReactorBoot", managers)->hub = hub;
    // The callback captures this, so the Scene has to stay at one address; its declared destructor
    // and unique_ptr member already rule out moving and copying.
    EventMaster::reactorAction_Event.Add(this, "count", [this] { ++reactorActions; });
  }

  ~Scene() {
    // The event is static and outlives the Scene; a callback left behind would write to a
    // destroyed counter.
    EventMaster::reactorAction_Event.Remove(this, "count");
    // Reset by hand because members are destroyed only after this body, when the statics below
    // would already be cleared under components still being torn down.
    scene.reset();
    ResetGameStatics();
    DataBaseReactor::ResetStatics();
    SlotForMerge::ResetStatics();
    ByUransRods::ResetStatics();
    Engine::Analytics::SetService(nullptr);
    Engine::Time::Reset();
  }

  // Awake (the reactor's start steps), then the first frame's Start (the recount).
  void Begin() {
    scene->Begin();
    scene->Frame();
  }
  // Runs a single frame however long the time: Step(5) is one five-second frame, not many short
  // ones.
  void Step(double seconds) {
    clock->Advance(seconds);
    scene->Frame();
  }

  // The reactor as the location switcher shows it.
  void Show() {
    reactor.root->SetActive(true);
    DataBaseReactor::reactorOpen = true;
  }

  // The index is not checked: valid values are 0 to 23, and Rod(i) is the rod lying in Slot(i).
  SlotForMerge* Slot(int i) { return field->slotForMerges[static_cast<size_t>(i)]; }
  UraniumRod* Rod(int i) { return field->uraniumRods[static_cast<size_t>(i)]; }
  // Puts rods of the given levels into the first slots (opening them) and recounts.
  void Place(const std::vector<int>& levels) {
    // Slots past the end of the list are left as they are, so rods placed earlier still count in
    // the totals.
    for (size_t i = 0; i < levels.size(); ++i) {
      // The flag goes first, since AppointData_Reactor gets no argument and can only work from the
      // slot's own state.
      Slot(static_cast<int>(i))->worked_ReactorSlot = true;
      Slot(static_cast<int>(i))->AppointData_Reactor();
      Rod(static_cast<int>(i))->AppointData(levels[i]);
    }
    // Slots and rods were changed directly, past the field's own methods, so its open-slot count
    // and filling totals have to be recounted, once for the whole list.
    field->CheckMaxCountSlotForRods();
    field->CheckFillingAfterLoad();
  }
  // Looks at the object's own flag only, so a panel under a hidden parent still counts as shown;
  // null counts as hidden.
  bool Shown(const Engine::GameObject* o) const { return o && o->activeSelf(); }
  int Events(const std::string& name) const {
    int n = 0;
    // The comparison binds tighter than the addition, so each exact name match adds 1.
    for (const auto& e : analytics->events) n += e.name == name;
    return n;
  }
};

}  // namespace ReactorTest
