/*
 * Checks which analytics events the game sends, by name, number and order. A memory service
 * installed as the global analytics service records everything, and the tests read its list back.
 * The first fixture calls the reporting operations directly, among them those that append amounts
 * or levels and those that send once per installation. The second plays real scenes, opening the
 * learning panel and merging atoms, and looks at what they send on the way. Both put a new service
 * in place when they end, so later tests do not write into their recorders.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Atoms/FieldScene.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/Enums.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/HubScene.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/StaticsTime.h"

namespace {

// Collects what reaches the analytics service; a fresh settings store for the once-only flags.
class FireBStatsEvents : public ::testing::Test {
 protected:
  // The analytics member has its initialiser, so it already exists when this body hands it to the
  // service. The store is emptied because the once-only steps keep their flags there.
  FireBStatsEvents() {
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Analytics::SetService(analytics);
  }
  ~FireBStatsEvents() override { Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>()); }

  // Runs one operation and returns the names it sent, in order. Clearing first makes each call
  // independent of the ones before. It also requires an empty parameter on each event, since
  // amounts and levels travel inside the name.
  std::vector<std::string> Sent(const std::function<void()>& op) {
    analytics->events.clear();
    op();
    std::vector<std::string> names;
    for (const auto& e : analytics->events) {
      names.push_back(e.name);
      EXPECT_TRUE(e.parameter.empty()) << e.name;
    }
    return names;
  }

  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
};

using Names = std::vector<std::string>;

// The strings are what the analytics service receives, so correcting a spelling would start a
// different event. Prestige_x2 sending SQ_Neitrino_x3 and DataCentr_HoldTransistiors sending a
// name with Gold are expected here.
TEST_F(FireBStatsEvents, EachPlainOperationSendsItsOwnNameOnce) {
  // The names the stream has always carried, odd spellings included; several differ from the operation's name.
  const std::pair<void (*)(), const char*> table[] = {
      {&FireBStats::Prestige_x2, "SQ_Neitrino_x3"},
      {&FireBStats::Antimateria_MiniGame_x2, "SQ_Antimateria_MiniGame_x2"},
      {&FireBStats::Energy_x2_15Min, "SQ_Energy_x2_15Min"},
      {&FireBStats::Anitmater_x2_15Min, "SQ_Anitmater_x2_15Min"},
      {&FireBStats::AutoMegre_250, "SQ_AutoMegre_250"},
      {&FireBStats::Create_AtomSpeed_x5_5min, "SQ_Create_AtomSpeed_x5_5min"},
      {&FireBStats::Get_Atom, "SQ_Get_Atom"},
      {&FireBStats::ALLBonus_60, "SQ_ALLBonus_60_Min"},
      {&FireBStats::Scientist_x2_45min_Know, "SQ_Scientist_x2_45min_Know"},
      {&FireBStats::Scientist_MaxLvl, "SQ_Scientist_MaxLvl"},
      {&FireBStats::OpenAI, "SQ_OpenAI"},
      {&FireBStats::ByNeirons, "SQ_ByNeirons"},
      {&FireBStats::DataCentr_MoreTransistors_x2, "SQ_DataCentr_MoreTransistors_x2"},
      {&FireBStats::DataCentr_HandTransistor, "SQ_DataCentr_HandTransistor"},
      {&FireBStats::DataCentr_HoldTransistiors, "SQ_DataCentr_GoldTransistiors"},
      {&FireBStats::Reactor_Open_1_Cells, "SQ_Reactor_Open_1_Cells"},
      {&FireBStats::Reactor_Open_ALL_Cells, "SQ_Reactor_Open_ALL_Cells"},
      {&FireBStats::Collider_OpenAllCells, "SQ_Collider_OpenAllCells"},
      {&FireBStats::Collider_Cell_MaxUp, "SQ_Collider_Cell_MaxUp"},
      {&FireBStats::Collider_ByIngections, "SQ_Collider_ByIngections"},
      {&FireBStats::OnlineFirst_PrestigeOffline, "SQ_OnlineFirst_PrestigeOffline"},
      {&FireBStats::OnlineFirst_S_Proton, "SQ_OnlineFirst_S_Proton"},
      {&FireBStats::OnlineFirst_AutoImpulse, "SQ_OnlineFirst_AutoImpulse"},
      {&FireBStats::OnlineFirst_AutoGet, "SQ_OnlineFirst_AutoGet"},
      {&FireBStats::OnlineFirst_AdsCOntract_1hour, "SQ_OnlineFirst_AdsCOntract_1hour"},
      {&FireBStats::OnlineFirst_AdsCOntract_Infinity, "SQ_OnlineFirst_Infinity"},
  };
  for (const auto& [op, name] : table) {
    EXPECT_EQ(Sent(op), Names{name});
    // Not once-only: a second purchase is a second event.
    EXPECT_EQ(Sent(op), Names{name});
  }
}

TEST_F(FireBStatsEvents, QuantOperationsAppendTheAmountInDecimal) {
  struct Case {
    // A std::function takes plain function pointers and also the lambda that fixes the first
    // argument of AtomProfit_Reward, so both kinds fit one table.
    std::function<void(int)> op;
    const char* base;
  };
  const Case table[] = {
      {[](int q) { FireBStats::AtomProfit_Reward(2, q); }, "SQ_AtomProfit_Reward"},
      {&FireBStats::Reactor_UpEczo, "SQ_Reactor_UP_Eczo"},
      {&FireBStats::Reactor_Up_All_Exzo, "SQ_Reactor_Up_All_Exzo"},
      {&FireBStats::Modul_ByUMS, "SQ_Modul_ByUMS"},
      {&FireBStats::Modul_SkipTime, "SQ_Modul_SkipTime"},
      {&FireBStats::OnlineFirst_Scientist_UpCell, "SQ_OnlineFirst_Scientist_UpCell"},
      {&FireBStats::OnlineFirst_Scientist_MoreMev, "SQ_OnlineFirst_Scientist_MoreMev"},
      {&FireBStats::OnlineFirst_Scientist_Rate, "SQ_OnlineFirst_Scientist_Rate"},
      {&FireBStats::OnlineFirst_GUN_UpGun, "SQ_OnlineFirst_GUN_UpGun"},
      {&FireBStats::OnlineFirst_GUN_CritChance, "SQ_OnlineFirst_GUN_CritChance"},
      {&FireBStats::OnlineFirst_GUN_CritPower, "SQ_OnlineFirst_GUN_CritPower"},
      {&FireBStats::OnlineFirst_GUN_DoubleHit, "SQ_OnlineFirst_GUN_DoubleHit"},
      {&FireBStats::OnlineFirst_GUN_Accuracy, "SQ_OnlineFirst_GUN_Accuracy"},
      {&FireBStats::OnlineFirst_GUN_DestoyChanse, "SQ_OnlineFirst_GUN_DestoyChanse"},
      {&FireBStats::OnlineFirst_Speed7, "SQ_OnlineFirst_Speed7"},
      {&FireBStats::OnlineFirst_Mev9, "SQ_OnlineFirst_Mev9"},
      {&FireBStats::OnlineFirst_Prestige5, "SQ_OnlineFirst_Prestige5"},
  };
  for (const Case& c : table) {
    // Zero and negative amounts are sent like any other, and a million carries no digit grouping:
    // SQ_Modul_ByUMS gives SQ_Modul_ByUMS_25, _0, _1000000 and _-7.
    for (int q : {25, 0, 1000000, -7}) {
      EXPECT_EQ(Sent([&] { c.op(q); }), Names{std::string(c.base) + "_" + std::to_string(q)});
    }
  }
  // The helper takes the amount first and the base name second, and joins them the other way round
  // with an underscore.
  EXPECT_EQ(FireBStats::DataProcessing(25, "SQ_Modul_SkipTime"), "SQ_Modul_SkipTime_25");
  EXPECT_EQ(FireBStats::DataProcessing(-3, "x"), "x_-3");
  // The buying option plays no part in the name.
  EXPECT_EQ(Sent([] { FireBStats::AtomProfit_Reward(0, 3); }), Sent([] { FireBStats::AtomProfit_Reward(1, 3); }));
}

// Both arguments are ints, so swapping them would still compile; unequal pairs such as 12 and 125,
// giving _12_125, make a swap visible. Level 0 is written out like the others.
TEST_F(FireBStatsEvents, ModuleCardNamesCarryTheCardLevelThenTheQuants) {
  EXPECT_EQ(Sent([] { FireBStats::Modul_UpCard(3, 50); }), Names{"SQ_Modul_UpCard_3_50"});
  EXPECT_EQ(Sent([] { FireBStats::Modul_UpCard(0, 7); }), Names{"SQ_Modul_UpCard_0_7"});
  EXPECT_EQ(Sent([] { FireBStats::Modul_UpCard(12, 125); }), Names{"SQ_Modul_UpCard_12_125"});
}

TEST_F(FireBStatsEvents, LegendaryNamesFollowTheLocationAndAnUnknownOneSendsNothing) {
  using L = Enums::Locations;
  // One location with the base names of its three operations: hiring, one upgrade and the upgrade
  // to the maximum. The quants are appended to each, so hiring in the reactor for 40 gives
  // SQ_ByLegendary_Reactor_40.
  struct Case {
    L location;
    const char *hire, *up, *upMax;
  };
  const Case table[] = {
      {L::reactor, "SQ_ByLegendary_Reactor", "SQ_Up_Legendary_Reactor", "SQ_Up_Legendary_Reactor_MAX"},
      {L::scientist, "SQ_ByLegendary_Sciense", "SQ_Up_Legendary_Sciense", "SQ_Up_Legendary_Sciense_MAX"},
      {L::collider, "SQ_ByLegendary_Collider", "SQ_Up_Legendary_Collider", "SQ_Up_Legendary_Collider_MAX"},
      {L::dataCentr, "SQ_ByLegendary_DataCentr", "SQ_Up_Legendary_DataCentr", "SQ_Up_Legendary_DataCentr_MAX"},
      {L::energoCard, "SQ_ByLegendary_Modules", "SQ_Up_Legendary_Modules", "SQ_Up_Legendary_Modules_MAX"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.hire);
    EXPECT_EQ(Sent([&] { FireBStats::Hire_Legendary(c.location, 40); }), Names{std::string(c.hire) + "_40"});
    EXPECT_EQ(Sent([&] { FireBStats::UP_Legendary(c.location, 15); }), Names{std::string(c.up) + "_15"});
    // Exactly one event for every location, the data centre included.
    EXPECT_EQ(Sent([&] { FireBStats::UP_Legendary_MAX(c.location, 100); }), Names{std::string(c.upMax) + "_100"});
  }
  // The casts make values that match none of the five locations above. They must send nothing at
  // all, not a name with the location part missing.
  for (int bad : {-1, 5, 99}) {
    const auto location = static_cast<L>(bad);
    EXPECT_EQ(Sent([&] { FireBStats::Hire_Legendary(location, 40); }), Names{}) << bad;
    EXPECT_EQ(Sent([&] { FireBStats::UP_Legendary(location, 40); }), Names{}) << bad;
    EXPECT_EQ(Sent([&] { FireBStats::UP_Legendary_MAX(location, 40); }), Names{}) << bad;
  }
}

// The flag is stored under the event's own name, with that name as its value. The first call finds
// no key, sends the event and stores the flag; the second finds the key and stays silent.
TEST_F(FireBStatsEvents, FirstTimeStepsAreSentOncePerInstallation) {
  const std::pair<void (*)(), const char*> table[] = {
      {&FireBStats::ShowFirstReward, "Show_First_Reward"},
      {&FireBStats::PressLearningBttn, "Press_Learnig_First_Location"},
      {&FireBStats::ExitToGameFromLearning, "Exit_First_Learn"},
  };
  for (const auto& [op, name] : table) {
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(name));
    EXPECT_EQ(Sent(op), Names{name});
    EXPECT_EQ(Engine::PlayerPrefs::GetString(name), name);
    EXPECT_EQ(Sent(op), Names{});
  }
  // Each flag is its own: a store holding only one of them still lets the others through.
  Engine::PlayerPrefs::DeleteAll();
  // Writing the flag by hand stands for an earlier run, so the exit step is silent although it was
  // never called on this store.
  Engine::PlayerPrefs::SetString("Exit_First_Learn", "Exit_First_Learn");
  EXPECT_EQ(Sent(&FireBStats::ExitToGameFromLearning), Names{});
  EXPECT_EQ(Sent(&FireBStats::PressLearningBttn), Names{"Press_Learnig_First_Location"});
}

// Steps of five up to 60, then of ten up to 140, with 3 in front and only 200 and 300 after that:
// level 65 sends nothing, level 70 sends AtomMaxLvl_70. The loop also runs through -1 and 0 and
// far past the last milestone.
TEST_F(FireBStatsEvents, AtomLevelMilestonesOnlyAtTheListedLevels) {
  const int milestones[] = {3,  5,  10, 15, 20,  25,  30,  35,  40,  45,  50, 55,
                            60, 70, 80, 90, 100, 110, 120, 130, 140, 200, 300};
  int sent = 0;
  for (int lvl = -1; lvl <= 2359; ++lvl) {
    const Names got = Sent([&] { StaticsTime::MaxAtomLvl(lvl); });
    const bool listed = std::find(std::begin(milestones), std::end(milestones), lvl) != std::end(milestones);
    // IsMilestone and the sending function are checked side by side, so the two cannot drift apart
    // unnoticed.
    EXPECT_EQ(StaticsTime::IsMilestone(lvl), listed) << lvl;
    if (listed) {
      EXPECT_EQ(got, Names{"AtomMaxLvl_" + std::to_string(lvl)});
      ++sent;
    } else {
      EXPECT_EQ(got, Names{}) << lvl;
    }
  }
  // Counts the events really sent, so the loop cannot pass by skipping listed levels, and a level
  // entered twice in the list would make no difference to the total.
  EXPECT_EQ(sent, 23);
  EXPECT_EQ(Sent([] { StaticsTime::MaxAtomLvl(141); }), Names{});
}

// ---- features sending their events --------------------------------------------------------------

class FeatureAnalytics : public ::testing::Test {
 protected:
  // Only the service is replaced here, not the store. This runs before the test body builds its
  // scene, so events sent while a scene starts are recorded as well.
  FeatureAnalytics() { Engine::Analytics::SetService(analytics); }
  ~FeatureAnalytics() override { Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>()); }
  // Returns everything since the last clear and, unlike Sent, does not clear the list itself.
  Names Events() const {
    Names names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    return names;
  }
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
};

TEST_F(FeatureAnalytics, LearningPanelReportsTheFirstOpeningAndTheFirstExitOnly) {
  HubScene s;
  s.panels->baselearningPanel = s.Panel("baselearningPanel");
  s.panels->getlearningPrisePanel = s.Panel("getlearningPrisePanel");
  // Both panels start closed, so the first call in the loop is a real opening.
  s.panels->baselearningPanel->SetActive(false);
  s.panels->getlearningPrisePanel->SetActive(false);
  s.Begin();
  // Three rounds of opening and closing leave one event of each kind, in that order; the later
  // rounds are silent.
  for (int i = 0; i < 3; ++i) {
    s.panels->OpenLearningPanel();
    s.panels->CloseLearningPanal();
  }
  EXPECT_EQ(Events(), (Names{"Press_Learnig_First_Location", "Exit_First_Learn"}));
}

TEST_F(FeatureAnalytics, NoOpeningEventOnceTheLearningPanelWasOpenedBefore) {
  // An installation whose tutorial already stored "Lrng2OpenPanel" before the events existed.
  HubScene s;
  s.panels->baselearningPanel = s.Panel("baselearningPanel");
  s.panels->getlearningPrisePanel = s.Panel("getlearningPrisePanel");
  // This key belongs to the tutorial and is not the event's own flag, yet it alone is enough to
  // keep the opening event back. It is set before Begin, so the scene starts as on an installation
  // that has it.
  Engine::PlayerPrefs::SetString("Lrng2OpenPanel", "Lrng2OpenPanel");
  s.Begin();
  s.panels->OpenLearningPanel();
  EXPECT_EQ(Events(), Names{});
}

// Two atoms of level n merge into one of level n + 1. The milestone is reported only if that level
// is above the highest so far and is on the milestone list; each row breaks one condition or meets
// both.
TEST_F(FeatureAnalytics, MergingIntoANewHighestLevelReportsTheMilestones) {
  FieldScene f;
  f.Start();
  struct Case {
    int highest, merged;  // highest level before, the pair's level
    Names sent;
  };
  const Case cases[] = {
      {1, 2, {"AtomMaxLvl_3"}},  // 2 + 1 = 3: a new highest milestone
      {3, 3, {}},                // 4: new, but no milestone
      {9, 9, {"AtomMaxLvl_10"}},
      {20, 9, {}},               // 10 again, below the highest: nothing of the new-highest road
      {139, 139, {"AtomMaxLvl_140"}},
      {140, 140, {}},            // 141
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.merged);
    f.mn->maxAtomsLVL = c.highest;
    f.Layout({c.merged, c.merged});
    FieldScene::Rolls({false, false, false, false});
    // Cleared after the field is laid out, so only the merge itself is counted.
    analytics->events.clear();
    // The first press selects an atom and the second merges it into the other slot, which is why
    // the result is looked for in slot 1.
    f.slot[0]->PressSlot();
    f.slot[1]->PressSlot();
    ASSERT_EQ(f.Level(1), c.merged + 1);
    Names milestones;
    // A merge may send other events too. The prefix test, rfind at position 0, keeps only the
    // milestone names.
    for (const std::string& n : Events())
      if (n.rfind("AtomMaxLvl_", 0) == 0) milestones.push_back(n);
    EXPECT_EQ(milestones, c.sent);
  }
}

// Both ways of merging send the same milestone, but on different sides of maxAtom_Event. A handler
// of that event which looks at the analytics therefore sees different states after a tap and after
// a drag.
TEST_F(FeatureAnalytics, ATapSendsTheMilestoneBeforeTheNewLevelEventADragAfterIt) {
  FieldScene f;
  f.Start();
  // The milestones sent by the time the new-level event is raised.
  Names atEvent;
  // The probe copies the list of sent names at the moment the event is raised; comparing that copy
  // with the final list tells which came first.
  EventMaster::maxAtom_Event.Add(this, "probe", [this, &atEvent] { atEvent = Events(); });
  const Names milestone{"AtomMaxLvl_3"};

  f.mn->maxAtomsLVL = 1;
  f.Layout({2, 2});
  FieldScene::Rolls({false, false, false, false});
  analytics->events.clear();
  f.slot[0]->PressSlot();
  f.slot[1]->PressSlot();
  ASSERT_EQ(f.mn->maxAtomsLVL, 3);
  EXPECT_EQ(atEvent, milestone) << "tap: the milestone goes first";

  // The highest level goes back to 1, so that level 3 counts as new a second time.
  f.mn->maxAtomsLVL = 1;
  f.Layout({2, 2});
  FieldScene::Rolls({false, false, false, false});
  analytics->events.clear();
  f.fake->fakeDragOdj->transform.localPosition = {100.0f, 100.0f, 0.0f};
  const Engine::Vector2 from = f.ScreenAt(f.SlotPos(0)), to = f.ScreenAt(f.SlotPos(1));
  f.slot[0]->OnBeginDrag(from);
  // The pointer goes from slot 0 to slot 1 in screen coordinates, and the drag ends at the place
  // of its last move.
  for (Engine::Vector2 p : {from, to, to}) f.slot[0]->OnDrag(p);
  f.slot[0]->OnEndDrag(to);
  ASSERT_EQ(f.mn->maxAtomsLVL, 3);
  // Before the drag atEvent still held the tap's milestone. An empty list here thus also proves
  // that the event was raised again.
  EXPECT_EQ(atEvent, Names{}) << "drag: the event goes first";
  EXPECT_EQ(Events(), milestone);
  // The probe refers to a local variable, so it has to leave the static event before the test
  // returns.
  EventMaster::maxAtom_Event.Remove(this, "probe");
}

}  // namespace
