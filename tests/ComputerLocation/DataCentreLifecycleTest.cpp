// Start, reload and full reset of the data centre on the save record, through the loader where
// the loader runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "DataCentreScene.h"
#include "Main_Singlton/Loader.h"

namespace {

using DataCentreTest::DataCentreRecord;
using DataCentreTest::GameScene;
using DataCentreTest::SmallScene;
using DataCentreTest::Store;
using DataCentreTest::Warnings;
using Engine::PlayerPrefs;

// Each of the nine line arrays is the record's own object, of nine entries.
void ExpectRecordArrays(const ComputerLineProgress& c, const SaveMain& r) {
  // The handles are compared, not the contents: a copy with equal values would fail. Sharing is
  // what lets a change in the model reach the record without copying back.
  EXPECT_EQ(c.current_Lvl, r.current_Lvl);
  EXPECT_EQ(c.profit_Bust, r.profit_Bust);
  EXPECT_EQ(c.cost_Bust, r.cost_Bust);
  EXPECT_EQ(c.speed_Bust, r.speed_Bust);
  EXPECT_EQ(c.timeFil_Now, r.timeFill_Now);
  EXPECT_EQ(c.limitProgressLvl, r.limitProgressLvl);
  EXPECT_EQ(c.gold_profit_Bust, r.goldTranzistor_profit_Bust);
  EXPECT_EQ(c.gold_cost_Bust, r.goldTranzistor_cost_Bust);
  EXPECT_EQ(c.gold_speed_Bust, r.goldTranzistor_speed_Bust);
  for (const auto* a : {c.profit_Bust.get(), c.cost_Bust.get(), c.speed_Bust.get(), c.timeFil_Now.get()})
    EXPECT_EQ(a->size(), 9u);
}

// Lines as a new game has them.
void ExpectNewLines(const ComputerLineProgress& c) {
  EXPECT_EQ(c.allOpenLine, 1);
  EXPECT_EQ(c.allOpenTechnology, 0);
  EXPECT_EQ(c.gettingTechnoPoints, 0);
  EXPECT_EQ(*c.current_Lvl, std::vector<int>(9, 0));
  EXPECT_EQ(*c.limitProgressLvl, std::vector<int>(9, 0));
  EXPECT_EQ(*c.timeFil_Now, std::vector<double>(9, 0.0));
  // A boost multiplies, so its neutral value is 1; the gold bonus is added to the boost, so its
  // neutral value is 0.
  for (const auto* boost : {c.profit_Bust.get(), c.cost_Bust.get(), c.speed_Bust.get()})
    EXPECT_EQ(*boost, std::vector<double>(9, 1.0));
  for (const auto* gold : {c.gold_profit_Bust.get(), c.gold_cost_Bust.get(), c.gold_speed_Bust.get()})
    EXPECT_EQ(*gold, std::vector<double>(9, 0.0));
  EXPECT_EQ(c.speed_Now[0], 5.0);
  EXPECT_EQ(c.profit_Now[0], 4.0);
  // One open line paying 4 flops every 5 s: 4 / 5 = 0.8.
  EXPECT_EQ(c.flops_speed, 0.8);
}

// Each test begins on an empty in-memory store, so no record carries over from the test before.
class DataCentreLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

TEST_F(DataCentreLifecycle, ANewGameStartsWithOneLineAndOneHandDistribution) {
  // The reward multipliers are given values other than 1 so that the checks below can tell a reset
  // at start from values that were 1 all along.
  GameScene g([](MainScene&) {
    RewardBlockCompLine::profitBonusRwrd = 10;
    RewardBlockCompLine::speedBonusRwrd = 5;
  });
  const ComputerLineProgress& c = g.comp();
  ExpectRecordArrays(c, g.record());
  ExpectNewLines(c);
  // The one-time grant with no restarts behind it: 0 + 1 = 1.
  EXPECT_EQ(c.handleDistrb_Current, 1);
  EXPECT_TRUE(c.give_Player_HandleDistib);
  EXPECT_EQ(RewardBlockCompLine::profitBonusRwrd, 1);
  EXPECT_EQ(RewardBlockCompLine::speedBonusRwrd, 1);
  EXPECT_EQ(DataBaseComputer::instance->technologyCost, DataBaseComputer::instance->technologyCost_Base);
  // The two upgrades start from different levels, -1 and 0, and a full reset has to restore the
  // same pair.
  EXPECT_EQ(c.upPrgs.energy_UpTecno_Lv, -1);
  EXPECT_EQ(c.upPrgs.autoMerge_UpTechno_Lv, 0);
}

TEST_F(DataCentreLifecycle, TheOneTimeGrantOfHandDistributions) {
  struct Case {
    bool granted;
    int restarts, stored, expected;
  };
  // Not yet granted: one per restart plus one, whatever was stored; granted: kept.
  const Case cases[] = {{false, 3, 9, 4}, {false, 0, 0, 1}, {true, 3, 9, 9}, {true, 0, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.granted << " " << k.restarts << " " << k.stored);
    // A fresh store per case keeps the previous case's record out of this one.
    PlayerPrefs::UseMemoryStore();
    SaveMain r = DataCentreRecord();
    r.give_Player_HandleDistib = k.granted;
    r.allCompleted = k.restarts;
    r.handleDistrb_Current = k.stored;
    Store(r);
    GameScene g;
    EXPECT_EQ(g.comp().handleDistrb_Current, k.expected);
    // The flag is set after start in each case, so the next start keeps the stored count and does
    // not grant again.
    EXPECT_TRUE(g.comp().give_Player_HandleDistib);
  }

  // A reload from the cloud never grants.
  PlayerPrefs::UseMemoryStore();
  // This scene starts on the empty store; the record with the flag unset is stored afterwards, so
  // LoadGame is what reads it. Start would have made 3 + 1 = 4 of it, while the reload keeps 9 and
  // leaves the flag unset.
  GameScene g;
  SaveMain r = DataCentreRecord();
  r.give_Player_HandleDistib = false;
  r.allCompleted = 3;
  r.handleDistrb_Current = 9;
  Store(r);
  Loader::loader->LoadGame();
  EXPECT_EQ(g.comp().handleDistrb_Current, 9);
  EXPECT_FALSE(g.comp().give_Player_HandleDistib);
}

// What start and reload make of the same record.
void ExpectDataCentreRecord(const ComputerLineProgress& c) {
  EXPECT_EQ(c.allOpenLine, 4);
  EXPECT_EQ(c.allCompleted, 1);
  EXPECT_EQ(c.flops, 5.0e6);
  EXPECT_EQ(c.MainTechoPoints, 7);
  EXPECT_EQ(c.MainTechoPoints_Achive, 30);
  EXPECT_EQ(c.upPrgs.energy_UpTecno_Lv, 4);
  EXPECT_EQ(c.upPrgs.autoMerge_UpTechno_Lv, 3);
  // Milestone 2, transistor 3 + gold 2, level 30.
  EXPECT_EQ(c.profit_Now[0], 4.0 * 15 * 5 * 31);
  EXPECT_EQ(c.speed_Now[1], 7.5);
  EXPECT_EQ(c.speed_Now[2], 5.0);
  // The single-precision 1.32 widened to double, as the tables hold it. The record has one
  // completed cycle, and the factor enters once: 250 / 2 = 125, and 125 x 1.32 is about 165.
  const double growth = 1.3200000524520874;
  EXPECT_EQ(c.costFlops_Now[1], growth * (250.0 / 2));
  EXPECT_EQ(c.costFlops_Now[3], growth * (2470000.0 / 2));
  EXPECT_EQ(c.costAntimater_Now[0], 2.0f);
  // The sum covers the four open lines and adds them in line order; the comparison is exact, so
  // another order could differ in the last digit.
  EXPECT_EQ(c.flops_speed, c.profit_Now[0] / c.speed_Now[0] + c.profit_Now[1] / c.speed_Now[1] +
                               c.profit_Now[2] / c.speed_Now[2] + c.profit_Now[3] / c.speed_Now[3]);
}

TEST_F(DataCentreLifecycle, StartAndReloadWorkOnTheRecordsOwnArrays) {
  Store(DataCentreRecord());
  GameScene g;
  ComputerLineProgress& c = g.comp();
  ExpectRecordArrays(c, g.record());
  ExpectDataCentreRecord(c);

  // The saved timer goes on: 1.5 s of line 0's 5 s are filled.
  const double before = c.flops;
  for (int i = 0; i < 180; ++i) {
    g.clock->Advance(0.02);
    g.scene->Frame();
  }
  EXPECT_EQ(c.flops, before + c.profit_Now[0]);

  // A reload takes the new record's arrays and its values.
  const int* oldLevels = c.current_Lvl->data();
  Store(DataCentreRecord());
  Loader::loader->LoadGame();
  ExpectRecordArrays(c, g.record());
  EXPECT_NE(c.current_Lvl->data(), oldLevels);
  ExpectDataCentreRecord(c);
  EXPECT_EQ((*c.timeFil_Now)[0], 1.5);
}

TEST_F(DataCentreLifecycle, ADamagedRecordStartsWithLinesThatRun) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  SaveMain r = DataCentreRecord();
  // Counts beyond either end are clamped: 12 lines become 9, 20 technologies become 8, and -4
  // points become 0.
  r.allOpenLine = 12;
  r.allOpenTechnology = 20;
  r.gettingTechnoPoints = -4;
  *r.current_Lvl = {777, -5, 3};
  *r.limitProgressLvl = {200, -1, 1, 0, 0, 0, 0, 0, 0};
  *r.profit_Bust = {0, nan, -3, 1, 1, 1, 1, 1, 1};
  r.cost_Bust->clear();
  *r.speed_Bust = {0, inf, 2};
  *r.timeFill_Now = {nan, -1, 0, 0, 0, 0, 0, 0, 0};
  *r.goldTranzistor_profit_Bust = {-2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Store(r);
  // Created before the scene, because the repair warning is raised while the scene starts.
  Warnings warnings;
  GameScene g;
  ComputerLineProgress& c = g.comp();
  // The repaired arrays are still the record's own, so the next save writes the repaired values.
  ExpectRecordArrays(c, g.record());

  EXPECT_EQ(c.allOpenLine, 9);
  EXPECT_EQ(c.allOpenTechnology, 8);
  EXPECT_EQ(c.gettingTechnoPoints, 0);
  // Level 777 is cut to the highest, 499, and -5 is raised to 0; the three-entry array is filled
  // up to nine with zeros.
  EXPECT_EQ(*c.current_Lvl, (std::vector<int>{499, 0, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*c.cost_Bust, std::vector<double>(9, 1.0));
  // Zero and infinity become the neutral 1, the valid 2 stays, and the absent entries are filled
  // with 1. A zero boost would otherwise leave the line without a usable fill time.
  EXPECT_EQ(*c.speed_Bust, (std::vector<double>{1, 1, 2, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ((*c.profit_Bust)[0], 1.0);
  EXPECT_EQ((*c.profit_Bust)[1], 1.0);
  EXPECT_EQ((*c.profit_Bust)[2], 1.0);
  // The eleven entries are cut to nine, and the negative bonus becomes 0.
  EXPECT_EQ((*c.gold_profit_Bust), std::vector<double>(9, 0.0));
  EXPECT_EQ((*c.timeFil_Now)[0], 0.0);
  EXPECT_EQ((*c.timeFil_Now)[1], 0.0);
  // A milestone outside the table counts as the one the level has reached.
  EXPECT_EQ(c.profit_Now[0], 4 * 2.1375e21 * 1 * 500);
  EXPECT_EQ(c.profit_Now[1], 271.0);
  EXPECT_NE(warnings.text().find("repaired"), std::string::npos);

  // Six seconds of steps. Flops must rise above the stored 5.0e6, which shows that the repaired
  // lines really fill and do not merely hold finite numbers.
  for (int i = 0; i < 300; ++i) {
    g.clock->Advance(0.02);
    g.scene->Frame();
  }
  EXPECT_TRUE(std::isfinite(c.flops));
  EXPECT_GT(c.flops, 5.0e6);
  EXPECT_TRUE(std::isfinite(c.flops_speed));
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_TRUE(std::isfinite(c.speed_Now[i]) && c.speed_Now[i] > 0) << i;
    EXPECT_TRUE(std::isfinite(c.costFlops_Now[i])) << i;
  }
}

TEST_F(DataCentreLifecycle, AFullResetLocksTheDataCentreAndItOpensAgainAsNew) {
  Store(DataCentreRecord());
  GameScene g;
  ComputerLineProgress& c = g.comp();
  // Holding the handles keeps the old arrays alive, so a new array cannot land at the same address
  // and pass for the old one.
  const SaveMain::Shared<int> levels = c.current_Lvl;
  const SaveMain::Shared<double> gold = c.gold_profit_Bust;

  Loader::loader->RestartGame();

  // Written in place: the record and the model still share the very arrays.
  ExpectRecordArrays(c, g.record());
  EXPECT_EQ(c.current_Lvl, levels);
  EXPECT_EQ(c.gold_profit_Bust, gold);
  ExpectNewLines(c);
  EXPECT_EQ(c.MainTechoPoints, 0);
  EXPECT_EQ(c.MainTechoPoints_Achive, 0);
  EXPECT_EQ(c.allCompleted, 0);
  EXPECT_EQ(c.flops, 0.0);
  EXPECT_EQ(c.handleDistrb_Current, 1);
  EXPECT_EQ(c.upPrgs.energy_UpTecno_Lv, -1);
  EXPECT_EQ(c.upPrgs.autoMerge_UpTechno_Lv, 0);
  EXPECT_EQ(g.record().energy_UpTecno_Lv, -1);
  EXPECT_FALSE(DataBaseResearh::instance->compLineResearched);

  // Locked: nothing is produced.
  for (int i = 0; i < 300; ++i) {
    g.clock->Advance(0.02);
    g.scene->Frame();
  }
  EXPECT_EQ(c.flops, 0.0);

  // Opened anew, line 0 pays 4 flops every 5 s.
  DataBaseResearh::instance->compLineResearched = true;
  // 250 steps of the single-precision 0.02 add up to just under 5 s, so the fill needs the 251st.
  // A second fill is almost 5 s away, which makes exactly 4 flops the expected sum.
  for (int i = 0; i < 251; ++i) {
    g.clock->Advance(0.02);
    g.scene->Frame();
  }
  EXPECT_EQ(c.flops, 4.0);
}

TEST_F(DataCentreLifecycle, TheResetStepOnItsOwn) {
  // Never opened: nothing changes.
  {
    SmallScene s([](SaveMain& r) { *r.current_Lvl = {7, 0, 0, 0, 0, 0, 0, 0, 0}; });
    // The lock is what ResetAllGame looks at: with the data centre not researched it leaves
    // levels, flops and points alone.
    s.research->compLineResearched = false;
    s.comp->flops = 99;
    s.comp->MainTechoPoints = 5;
    s.comp->ResetAllGame();
    EXPECT_EQ((*s.comp->current_Lvl)[0], 7);
    EXPECT_EQ(s.comp->flops, 99.0);
    EXPECT_EQ(s.comp->MainTechoPoints, 5);
  }
  // Opened: the techno upgrades go back to a new game in the record at once, and nothing earned
  // is kept.
  SmallScene s([](SaveMain& r) {
    r.energy_UpTecno_Lv = 40;
    r.autoMerge_UpTechno_Lv = 12;
    r.drawingCost_UpTecno_Lv = 3;
    *r.goldTranzistor_speed_Bust = {4, 0, 0, 0, 0, 0, 0, 0, 0};
  });
  ComputerLineProgress& c = *s.comp;
  // Confirms that the record's upgrades reached the model, so that the -1 expected below is a real
  // change.
  ASSERT_EQ(c.upPrgs.energy_UpTecno_Lv, 40);
  c.MainTechoPoints_Achive = 80;
  c.allCompleted = 6;
  c.flops = 1e30;
  c.ResetAllGame();
  // The record is read straight after the reset, with no save in between.
  EXPECT_EQ(s.record().energy_UpTecno_Lv, -1);
  EXPECT_EQ(s.record().autoMerge_UpTechno_Lv, 0);
  EXPECT_EQ(s.record().drawingCost_UpTecno_Lv, -1);
  // Level -1 stands for no upgrade: the factor is the neutral 1.
  EXPECT_EQ(c.upPrgs.energy_UpTecno, 1.0);
  ExpectRecordArrays(c, s.record());
  ExpectNewLines(c);
  EXPECT_EQ(c.MainTechoPoints_Achive, 0);
  // The base price with no restart growth: the six completed cycles set above no longer count.
  EXPECT_EQ(c.costFlops_Now[0], 3.0);
  EXPECT_EQ(DataBaseComputer::instance->technologyCost, DataBaseComputer::instance->technologyCost_Base);
  // The reset locks the data centre again, so calling it a second time would change nothing, as in
  // the first case.
  EXPECT_FALSE(s.research->compLineResearched);
}

}  // namespace
