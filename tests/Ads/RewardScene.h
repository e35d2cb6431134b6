/*
 * Builds a small playable scene around the reward service so that tests can drive boosts and read
 * results without the full main scene. The constructor creates the components, links them to each
 * other and to the hub, and runs the first setup steps; a test then adjusts values and calls
 * Start, which wakes the components and starts the atom creator. Sounds, analytics events and
 * reward status changes are collected for reading back. Service, events and boost state are
 * global, so the destructor has to undo them for the next test.
 */
#pragma once
// The hub scene with a small main field, the reward service with its shared button, the three
// timed boosts with their widgets, the auto-merge and atom rewards, and analytics in memory.
#include <memory>
#include <string>
#include <vector>

#include "Ads/Ads.h"
#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Ads/RewBlocks/GetAtomReward.h"
#include "Ads/RewBlocks/SlotAtomRew.h"
#include "Ads/RewardBttnVisual.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/FieldSound.h"
#include "Atoms/Slot.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Services/Analytics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"

// The widgets of one timed boost's block.
struct BoostWidgets {
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  Engine::GameObject* timer = nullptr;
  Engine::Image* image = nullptr;
  Engine::Text* timerTxt = nullptr;
};

// The raw pointers refer to objects owned by the scene and are valid only until the destructor
// resets it.
struct RewardScene : HubScene {
  static constexpr int slotCount = 4;

  DataBase* db = nullptr;
  AtomCreater* creater = nullptr;
  // Filled in slot order, so atom[i] belongs to the i-th slot of the field.
  std::vector<Atom*> atom;
  Ads* ads = nullptr;
  RewardBttnVisual* visual = nullptr;
  Engine::Image* bttnImg = nullptr;
  Engine::GameObject* shine = nullptr;
  Engine::Text* coolDownTxt = nullptr;
  std::vector<Engine::Button*> firstBlock;
  DoubleEnergyProfit* energy = nullptr;
  AntimaterBonus* antimatter = nullptr;
  CreateTimeBonus* creation = nullptr;
  AutoMergeBonus* autoMerge = nullptr;
  GetAtomReward* atomReward = nullptr;
  Engine::GameObject* shop = nullptr;
  // Shared with the global analytics service, which writes the events that Events() reads here.
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  int rewardStatusRaises = 0;

  template <class T>
  T* Child(Engine::GameObject* parent, const std::string& name) {
    return scene->CreateObject(name, parent)->AddComponent<T>();
  }

  // Works for any component that has these five widget members by name; no common base is needed.
  // The timer object starts hidden, as for a boost that is not running.
  template <class B>
  B* Boost(const std::string& name) {
    B* b = Make<B>(name);
    Engine::GameObject* o = b->gameObject();
    b->rwrdBttn = Child<Engine::Button>(o, "Reward");
    b->quantBttn = Child<Engine::Button>(o, "Quant");
    b->timer = scene->CreateObject("Timer", o);
    b->timer->SetActive(false);
    b->image = Child<Engine::Image>(b->timer, "Fill");
    b->timerTxt = Child<Engine::Text>(b->timer, "Text");
    return b;
  }

  // withSave: a saved game exists, so the boosts keep the time they are given before Begin.
  explicit RewardScene(bool withSave = false) : HubScene(withSave) {
    // Installed before the components are made, so that events sent during setup land in this
    // scene's memory too.
    Engine::Analytics::SetService(analytics);

    db = Make<DataBase>("DataBase");
    hub->dataBase = db;
    Make<FieldSound>("Sounds");

    // The slots are children of the field object and exist before its StartBlock runs at the end
    // of this constructor.
    Engine::GameObject* field = slots->gameObject();
    for (int i = 0; i < slotCount; ++i) {
      Engine::GameObject* so = scene->CreateObject("Slot" + std::to_string(i), field);
      Slot* s = so->AddComponent<Slot>();
      s->progBarImg = Child<Engine::Image>(so, "Bar0");
      s->progBarImg1 = Child<Engine::Image>(so, "Bar1");
      s->progBarImg2 = Child<Engine::Image>(so, "Bar2");
      Atom* a = Child<Atom>(so, "Atom");
      a->atomTxt = Child<Engine::Text>(a->gameObject(), "Symbol");
      a->profitTXT = Child<Engine::Text>(a->gameObject(), "Profit");
      s->atom = a;
      atom.push_back(a);
    }
    creater = Make<AtomCreater>("AtomCreater");
    hub->atomCreater = creater;

    info->antimaterSpeedTxt = Label("AntimatterSpeedTxt");
    info->autoMergingTxt = Label("AutoMergingTxt");
    info->moneySpeed = Label("MoneySpeedTxt");
    shop = Panel("shopPanel");
    panels->shopPanel = shop;
    // The shop panel has to be assigned before this call, which sets up the switchboard's list of
    // panels. One added later needs another StartBlock to be included.
    panels->StartBlock();

    ads = Make<Ads>("Ads");
    visual = Make<RewardBttnVisual>("RewardButton");
    bttnImg = visual->gameObject()->AddComponent<Engine::Image>();
    bttnImg->color = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    visual->bttn_img = bttnImg;
    shine = scene->CreateObject("Shine", visual->gameObject());
    visual->shine_Go = shine;
    coolDownTxt = Child<Engine::Text>(visual->gameObject(), "Timer");
    visual->timerText = coolDownTxt;
    ads->rwrdBttnVis = visual;
    for (int i = 0; i < 2; ++i) firstBlock.push_back(Child<Engine::Button>(ads->gameObject(), "First" + std::to_string(i)));
    ads->firstBlockRewBttn = firstBlock;

    energy = Boost<DoubleEnergyProfit>("DoubleEnergyProfit");
    antimatter = Boost<AntimaterBonus>("AntimaterBonus");
    creation = Boost<CreateTimeBonus>("CreateTimeBonus");
    autoMerge = Make<AutoMergeBonus>("AutoMergeBonus");
    atomReward = Make<GetAtomReward>("GetAtomReward");
    atomReward->atomCreater = creater;

    // The event outlives this object and the handler captures this, so the destructor must remove
    // it under the same owner and key.
    EventMaster::changeRewardStatus_Event.Add(this, "count", [this] { ++rewardStatusRaises; });

    // These steps run at construction, while the creator's own StartBlock waits for Start. That
    // leaves a test room to change values in between.
    db->StartBlock();
    mn->StartBlock();
    slots->StartBlock();
    mn->ChangeMoneySpeed();
  }

  // The handler goes first, so nothing raised during teardown is counted. The scene is destroyed
  // here rather than by the base class, so that its components are gone before the statics they
  // use are reset.
  ~RewardScene() {
    EventMaster::changeRewardStatus_Event.Remove(this, "count");
    scene.reset();
    Ads::ResetStatics();
    DoubleEnergyProfit::ResetStatics();
    AntimaterBonus::ResetStatics();
    CreateTimeBonus::ResetStatics();
    GetAtomReward::ResetStatics();
    Engine::Analytics::SetService(nullptr);
  }

  // Awake of every component, the first frame (Start) and the creator's start step.
  void Start() {
    Begin();
    creater->StartBlock();
  }

  // What the load does with the saved times: each multiplier on exactly when its boost has time.
  void ApplyLoadedTimers() {
    // One second left is enough to switch a bonus on: energy at 900 gives 2, at 0 it gives 1.
    // Creation uses 5, the factor by which a creation time of 8 drops to 1.6.
    mn->energyProfit_rwrdBonus = energy->timeLeft >= 1 ? 2 : 1;
    mn->antimaterProfit_rwrdBonus = antimatter->timeLeft >= 1 ? 2 : 1;
    mn->creationTime_rwrdBonus = creation->timeLeft >= 1 ? 5 : 1;
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    return names;
  }
  // Keys started on the field's sound player since the last call, oldest first.
  static std::vector<std::string> Played() {
    // Drain empties the queue, so commands other than Play are dropped here as well. Calling this
    // once before an action clears out earlier sounds, leaving only the action's own for the next
    // call.
    std::vector<std::string> keys;
    for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
      if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
    return keys;
  }
};
