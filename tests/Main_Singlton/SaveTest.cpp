// The local save in the main scene: load rules and migrations, the mended faults, unreadable
// records (texts that are no JSON object), the focus record and the application notifications. A "restart" is a second scene
// over the same settings store; destroying a scene without the quit notification is a kill.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "Engine/Json/JsonFields.h"
#include "Reactor/ReactorProgress.h"
#include "SaveTestSupport.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;
using SaveTest::GameScene;
using SaveTest::LateGameRecord;
using SaveTest::LogCapture;
using SaveTest::StoredRecord;
using ::testing::HasSubstr;

const DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

void Store(const SaveMain& r) { PlayerPrefs::SetString("SVM", r.ToJson()); }

std::vector<std::string> KeysStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& k : PlayerPrefs::Store()->Keys())
    if (k.compare(0, prefix.size(), prefix) == 0) out.push_back(k);
  return out;
}

std::vector<int> FieldLevels(const GameScene& g) {
  std::vector<int> levels;
  for (const Atom* a : g.hub().allSlots->atoms) levels.push_back(a->number);
  return levels;
}

void ExpectLarge(LargeNum n, float val, int pow) {
  EXPECT_EQ(n.vaL, val);
  EXPECT_EQ(n.poW, pow);
}

class SaveGame : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

// ---- load rules and migrations ---------------------------------------------------------------

struct EnergyCase {
  const char* what;
  double scoreAll, scoreNow;
  float allValue, nowValue;
  LargeNum expectAll, expectNow;
};

// The doubles of old records are taken once; kept in the record they came back the next time the
// run's energy was zero: after every prestige and every full reset.
TEST_F(SaveGame, OldDoubleEnergyIsTakenOnceAndNeverComesBack) {
  const std::vector<EnergyCase> cases = {
      {"record from before big numbers", 123.0, 50.0, 0.0f, 0.0f, LargeNum(123.0), LargeNum(50.0)},
      {"record with both forms", 123.0, 50.0, 5.0f, 2.0f, LargeNum(5.0f, 0), LargeNum(2.0f, 0)},
  };
  for (const EnergyCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::UseMemoryStore();
    SaveMain r;
    r.scoreAll = c.scoreAll;
    r.scoreNow = c.scoreNow;
    r.scoreAll_Value = c.allValue;
    r.scoreNow_Value = c.nowValue;
    Store(r);
    {
      GameScene g(kStart);
      ExpectLarge(g.mn().enegry_scoreAll, c.expectAll.vaL, c.expectAll.poW);
      ExpectLarge(g.mn().enegry_scoreNow, c.expectNow.vaL, c.expectNow.poW);
      g.save().SaveMn();
      const SaveMain saved = StoredRecord();
      EXPECT_EQ(saved.scoreAll, 0.0);
      EXPECT_EQ(saved.scoreNow, 0.0);
      EXPECT_EQ(saved.scoreAll_Value, c.expectAll.vaL);
      EXPECT_EQ(saved.scoreAll_Pow, c.expectAll.poW);
      EXPECT_EQ(saved.scoreNow_Value, c.expectNow.vaL);
      EXPECT_EQ(saved.scoreNow_Pow, c.expectNow.poW);

      g.mn().Restart_Prestige();
      g.save().SaveMn();
    }
    GameScene next(kStart);
    ExpectLarge(next.mn().enegry_scoreAll, 0.0f, 0);
    ExpectLarge(next.mn().enegry_scoreNow, 0.0f, 0);
  }
}

TEST_F(SaveGame, ZeroBonusesLoadAsNeutralValues) {
  SaveMain r;
  r.bonus_Legendary_Sciens = 0;
  r.bonus_Legendary_Reactor = 40;
  r.colliderMultiplier = 0;
  r.bonus_Legendary_Collider = 0;
  Store(r);
  GameScene g(kStart);
  EXPECT_EQ(g.mn().bonus_Legendary_Sciens, 100);
  EXPECT_EQ(g.mn().bonus_Legendary_Reactor, 40);
  EXPECT_EQ(g.mn().colliderMultiplier, 1.0);
  EXPECT_EQ(g.mn().bonus_Legendary_Collider, 100.0);
  EXPECT_EQ(g.save().SVM.colliderMultiplier, 1.0);
  EXPECT_EQ(g.save().SVM.bonus_Legendary_Collider, 100.0);
  EXPECT_EQ(g.save().SVM.bonus_Legendary_Sciens, 0);  // the record keeps its own value
}

TEST_F(SaveGame, TechnoLevelsOfAClosedDataCentreAreSavedAsUnbought) {
  SaveMain r = LateGameRecord();
  r.compLineResearched = false;
  Store(r);
  GameScene g(kStart);
  g.save().SaveMn();
  const SaveMain saved = StoredRecord();
  for (int level : {saved.energy_UpTecno_Lv, saved.knowledge_UpTecno_Lv, saved.neitrino_UpTecno_Lv,
                    saved.antimater_UpTecno_Lv, saved.trapCollider_UpTecno_Lv, saved.chargeCollider_UpTecno_Lv,
                    saved.cardGenerationSpeed_UpTecno_Lv, saved.drawingCost_UpTecno_Lv})
    EXPECT_EQ(level, -1);
  EXPECT_EQ(saved.autoMerge_UpTechno_Lv, 0);
}

TEST_F(SaveGame, TheModuleGeneratorsTechnoLevelsNeedItsLocation) {
  SaveMain r = LateGameRecord();
  r.cardGeneratorOpen = false;
  Store(r);
  GameScene g(kStart);
  EXPECT_EQ(g.save().SVM.cardGenerationSpeed_UpTecno_Lv, -1);
  EXPECT_EQ(g.save().SVM.drawingCost_UpTecno_Lv, -1);
  EXPECT_EQ(g.save().SVM.energy_UpTecno_Lv, 40);
}

TEST_F(SaveGame, PlayersFromBeforeGoldTicketsGetThemOncePerInstallation) {
  SaveMain r;
  r.goldTranzistor_profit_Bust->clear();
  r.allCompleted = 7;
  Store(r);
  {
    GameScene g(kStart);
    EXPECT_EQ(GoldTranzistorPanel::goldBilet, 7);
    EXPECT_EQ(PlayerPrefs::GetString(Save::goldCardKey), Save::goldCardKey);
  }
  Store(r);
  GameScene again(kStart);
  EXPECT_EQ(GoldTranzistorPanel::goldBilet, 0);
}

TEST_F(SaveGame, EnergyShopLevelsAreSavedWithinTheirTables) {
  GameScene g(kStart);
  UpgradeMoney& up = *g.hub().upgradeMoney;
  up.createSpeedUP_Lv = 80;
  up.twoAtomsChanceUP_Lv = 75;
  up.atomPlusOneLvlUP_Lv = 51;
  g.save().SaveMn();
  bool ok = false;
  const SaveMain saved = StoredRecord(&ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(saved.createSpeedUP_Lv, 50);
  EXPECT_EQ(saved.twoAtomsChanceUP_Lv, 75);
  EXPECT_EQ(saved.atomPlusOneLvlUP_Lv, 50);
}

// The data centre's techno levels are its own fields of the record: the save carries whatever
// the upgrades wrote there.
TEST_F(SaveGame, TechnoUpgradesWriteTheirLevelsIntoTheRecord) {
  GameScene g(kStart);
  UpTechnoProgress& up = g.hub().computerLinePr->upPrgs;
  up.energy_UpTecno_Lv = 5;
  up.autoMerge_UpTechno_Lv = 3;
  up.drawingCost_UpTecno_Lv = 2;
  up.SaveProgress();
  g.save().SaveMn();
  const SaveMain saved = StoredRecord();
  EXPECT_EQ(saved.energy_UpTecno_Lv, 5);
  EXPECT_EQ(saved.autoMerge_UpTechno_Lv, 3);
  EXPECT_EQ(saved.drawingCost_UpTecno_Lv, 2);
  EXPECT_EQ(saved.knowledge_UpTecno_Lv, -1);
}

TEST_F(SaveGame, RankNumbersOutsideTheRanksLeaveTheRank) {
  GameScene g(kStart);
  for (auto [number, expected] : {std::pair{0, 0}, {42, 42}, {43, 1}, {-1, 1}, {1000, 1}}) {
    g.mn().scienistStatusNow = MnPr::SceinistStatus::Student;
    SaveMain::ScienistStatus(number);
    EXPECT_EQ(g.mn().ScientistRank(), expected) << number;
  }
}

TEST_F(SaveGame, ALateGameComesBackWhole) {
  const SaveMain late = LateGameRecord();
  Store(late);
  GameScene g(kStart);
  MnPr& mn = g.mn();
  EXPECT_EQ(mn.quant, 12345);
  ExpectLarge(mn.enegry_scoreNow, late.scoreNow_Value, late.scoreNow_Pow);
  EXPECT_EQ(mn.maxAtomsLVL, 1530);
  EXPECT_EQ(mn.timeInGame_Achive, 3600000);
  EXPECT_EQ(mn.ScientistRank(), 31);
  EXPECT_EQ(FieldLevels(g), late.atomsNumber);
  EXPECT_EQ(AtomCreater::atomQua, 17);
  EXPECT_EQ(DataBaseResearh::instance->reactor_lvl, 150);
  EXPECT_EQ(ReactorProgress::ReactorLvl, 17);
  EXPECT_EQ(g.hub().computerLinePr->flops, late.technoResurs);
  EXPECT_EQ(AuthentificoationForOnline::playerName, "Мария");
  ASSERT_TRUE(g.save().dateTime_Exit.has_value());
  EXPECT_EQ(*g.save().dateTime_Exit, (DateTime{2024, 5, 17, 13, 45, 9, 0}));

  // Saved again at once, the record is the one loaded but for what the start recomputes or
  // stamps: the save's time, the neutrino weight (worked out at every start), the online
  // bonus lines (written back in their full form), the module generation, shortened by the
  // weeks away, the gift countdowns, the scientists' doublings (a restored one counts its first
  // second at once) and the older study list (one empty entry per seat).
  g.save().SaveMn();
  const auto before = *Engine::Json::Parse(late.ToJson());
  const auto after = *Engine::Json::Parse(PlayerPrefs::GetString("SVM"));
  std::vector<std::string> changed;
  for (auto it = before.begin(); it != before.end(); ++it)
    if (after.at(it.key()) != it.value()) changed.push_back(it.key());
  EXPECT_THAT(changed,
              ::testing::UnorderedElementsAre("dateSV", "weghtprestigeIncrease", "onlineBonuses", "time_generation",
                                              "timerGitf_Quants", "timerGitf_Anitmater", "timerRewScient",
                                              "scinsNum"));
  for (size_t i = 0; i < late.timerRewScient.size(); ++i)
    EXPECT_EQ(after.at("timerRewScient").at(i), std::max(0, late.timerRewScient[i] - 1)) << i;
  EXPECT_EQ(after.at("scinsNum").size(), late.timerStudy.size());
  for (const auto& v : after.at("scinsNum")) EXPECT_EQ(v, -1);
  // The shop's gift countdowns have gone on by the start's first tick.
  EXPECT_EQ(after.at("timerGitf_Quants"), late.timerGitf_Quants - 1);
  EXPECT_EQ(after.at("timerGitf_Anitmater"), late.timerGitf_Anitmater - 1);
}

struct FieldCase {
  const char* what;
  std::vector<int> saved;
  // The warning that tells of the other slot count.
  const char* warning;
};

TEST_F(SaveGame, AFieldSavedWithAnotherSlotCountIsAppliedSafely) {
  std::vector<int> longer;
  for (int i = 0; i < 25; ++i) longer.push_back(100 + i);
  // Saved entries beyond the field are cut when the record is read; slots beyond the saved
  // ones stay empty.
  const std::vector<FieldCase> cases = {
      {"more slots than the field", longer, "atomsNumber: found an array of 25 entries, used the first 20 entries"},
      {"fewer slots", {5, -1, 7}, "slots"},
      {"none", {}, "slots"}};
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::UseMemoryStore();
    SaveMain r;
    r.atomsNumber = c.saved;
    Store(r);
    LogCapture log;
    GameScene g(kStart);
    const std::vector<int> levels = FieldLevels(g);
    ASSERT_EQ(levels.size(), 20u);
    int filled = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i], i < c.saved.size() ? c.saved[i] : -1) << i;
      if (levels[i] >= 0) ++filled;
    }
    EXPECT_EQ(AtomCreater::atomQua, filled);
    EXPECT_EQ(log.Warnings(c.warning), 1);
  }
}

// ---- unreadable records ----------------------------------------------------------------------

// Only a text that is no JSON object is unreadable; a record with values out of range is
// repaired instead (SaveRepairTest.cpp).
TEST_F(SaveGame, AnUnreadableRecordIsKeptAsideAndTheGameStartsNew) {
  const std::string late = LateGameRecord().ToJson();
  for (const std::string& bad : {std::string("{\"quant\":12,\"atomsNumber\":[1,2"), std::string("\xff\xfe garbage"),
                                 std::string(R"([{"quant":5,"atomsNumber":[5000]}])"),
                                 late.substr(0, late.size() - 1)}) {
    SCOPED_TRACE(bad.substr(0, 40));
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::SetString("SVM", bad);
    LogCapture log;
    GameScene g(kStart);
    const std::string aside = "SVM.broken-20240601-100000";
    EXPECT_EQ(PlayerPrefs::GetString(aside), bad);
    EXPECT_EQ(log.Errors(aside), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("SVM"));
    EXPECT_EQ(g.mn().maxAtomsLVL, 0);
    EXPECT_EQ(g.mn().quant, 0);
    EXPECT_EQ(FieldLevels(g)[0], 0);
    EXPECT_EQ(FieldLevels(g)[2], -1);

    g.Ticks(30);
    bool ok = false;
    StoredRecord(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(PlayerPrefs::GetString(aside), bad);
  }
}

// A start killed after keeping the text aside but before removing it finds it again: one copy.
TEST_F(SaveGame, AnUnreadableRecordIsKeptAsideOnce) {
  const std::string bad = "{\"quant\":";
  PlayerPrefs::SetString("SVM.broken-20240101-000000", bad);
  PlayerPrefs::SetString("SVM", bad);
  { GameScene g(kStart); }
  EXPECT_EQ(KeysStartingWith(Save::brokenKeyPrefix), std::vector<std::string>{"SVM.broken-20240101-000000"});
  EXPECT_FALSE(PlayerPrefs::HasKey("SVM"));
}

TEST_F(SaveGame, ARecordWithoutAUsableSaveTimeLoads) {
  const std::vector<std::pair<const char*, std::vector<int>>> cases = {
      {"no date", {}}, {"30 February", {2024, 2, 30, 1, 1, 1}}, {"three fields", {2024, 1, 2}}};
  for (const auto& [what, date] : cases) {
    SCOPED_TRACE(what);
    PlayerPrefs::UseMemoryStore();
    SaveMain r = LateGameRecord();
    r.dateSV = date;
    Store(r);
    LogCapture log;
    GameScene g(kStart);
    EXPECT_EQ(g.mn().maxAtomsLVL, 1530);
    EXPECT_FALSE(g.save().dateTime_Exit.has_value());
    EXPECT_EQ(log.Warnings("dateSV"), 1);
  }
}

// ---- focus -----------------------------------------------------------------------------------

TEST_F(SaveGame, FocusRecordHoldsTheLastLossAndIsReadOnReturn) {
  Store(LateGameRecord());
  GameScene g(kStart);
  const DateTime saved{2024, 5, 17, 13, 45, 9, 0};

  g.scene->SendApplicationFocus(true);  // the first focus of a start
  EXPECT_FALSE(PlayerPrefs::HasKey("svF"));
  EXPECT_EQ(*g.save().dateTime_Exit, saved);

  g.scene->SendApplicationFocus(false);
  EXPECT_EQ(PlayerPrefs::GetString("svF"), R"({"dt":[2024,6,1,10,0,0]})");
  g.Step(10.0);
  g.scene->SendApplicationFocus(false);
  EXPECT_EQ(g.save().FocusCount(), 2);
  g.scene->SendApplicationFocus(true);
  EXPECT_EQ(*g.save().dateTime_Exit, (DateTime{2024, 6, 1, 10, 0, 10, 0}));
}

TEST_F(SaveGame, AMalformedFocusRecordLeavesTheTimeAwayAsItWas) {
  Store(LateGameRecord());
  GameScene g(kStart);
  g.scene->SendApplicationFocus(false);
  const DateTime lost = *g.save().dateTime_Exit;
  for (const char* bad : {"", "not json", "[2024,6,1,10,0,0]", R"({"dt":[2024,6,1]})", R"({"dt":"today"})",
                          R"({"dt":[2024,13,1,0,0,0]})", R"({"dt":[2024,6,1,10,0,1.5]})"}) {
    SCOPED_TRACE(bad);
    PlayerPrefs::SetString("svF", bad);
    LogCapture log;
    g.scene->SendApplicationFocus(true);
    EXPECT_EQ(*g.save().dateTime_Exit, lost);
    EXPECT_EQ(log.Warnings("svF"), 1);
  }
}

// ---- notifications ---------------------------------------------------------------------------

TEST_F(SaveGame, TheTickPauseAndQuitWriteTheSave) {
  GameScene g(kStart);
  g.Ticks(29);
  EXPECT_FALSE(PlayerPrefs::HasKey("SVM"));
  g.Ticks(1);
  EXPECT_EQ(StoredRecord().timeInGame_Achive, 30);

  g.Ticks(3);
  g.scene->SendApplicationPause(true);
  EXPECT_EQ(StoredRecord().timeInGame_Achive, 33);
  g.scene->SendApplicationPause(false);
  g.Ticks(4);
  EXPECT_EQ(StoredRecord().timeInGame_Achive, 33);  // resuming writes nothing
  g.scene->SendApplicationQuit();
  EXPECT_EQ(StoredRecord().timeInGame_Achive, 37);
}

}  // namespace
