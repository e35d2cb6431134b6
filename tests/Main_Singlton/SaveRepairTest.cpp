// A damaged saved game is repaired field by field, never thrown away: each value the game cannot
// hold (a level past its table, a negative count, a non-finite or too large number, a value of
// the wrong kind, an array longer than its owner's table) is brought back by its load rule or
// clamped or reset, and logged with the field, the value found and the value used; everything
// else loads as saved. The six hand-edited values that reached undefined behaviour are loaded
// through the real game scene, which then plays on (a sanitizer build catches what is left).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Card_Generator/CardProgress.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/UpTechnoProgress.h"
#include "Engine/Json/JsonFields.h"
#include "Main_Singlton/DataBase.h"
#include "Medals/DataMedals.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ReactorProgress.h"
#include "SaveTestSupport.h"
#include "Sciens/AI/AI.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::PlayerPrefs;
using J = Engine::Json::ordered_json;
using SaveTest::GameScene;
using SaveTest::LateGameRecord;
using SaveTest::LogCapture;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const Engine::DateTime kStart{2024, 6, 1, 10, 0, 0, 0};
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The late-game record as JSON, with one member replaced.
J LateWith(const std::string& field, const J& value) {
  J j = Engine::Json::WriteRecord(LateGameRecord());
  j[field] = value;
  return j;
}

// Members whose values differ, in the first's order.
std::vector<std::string> DifferentMembers(const J& a, const J& b) {
  std::vector<std::string> out;
  for (auto it = a.begin(); it != a.end(); ++it)
    if (!b.contains(it.key()) || b.at(it.key()) != it.value()) out.push_back(it.key());
  return out;
}

J Repeat(const J& value, int n) {
  J a = J::array();
  for (int i = 0; i < n; ++i) a.push_back(value);
  return a;
}

std::string Text(std::size_t bytes) { return std::string(bytes, 'x'); }

// ---- the record: one field damaged, everything else as saved -----------------------------------

struct RepairCase {
  const char* what;
  const char* field;
  J found;
  // The field's value after the read.
  J used;
  std::vector<std::string> repairs;
};

std::vector<RepairCase> RepairCases() {
  const UpTechnoProgress techno;
  const std::string energyTop = std::to_string(techno.energy_UpTecno_Icn.size());
  J lateAtoms = Engine::Json::WriteRecord(LateGameRecord())["atomsNumber"];
  J longCards = Repeat(0.5, 40);
  longCards[0] = "NaN";
  J cutCards = Repeat(0.5, 33);
  cutCards[0] = 0;
  J longLevels = J::array({600, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
  J profits = J::parse(R"([0, -1, "NaN", 1.5, 2.25, 3.375, 5.0625, 7.59375, 11.390625])");
  J scientistLevels = Engine::Json::WriteRecord(LateGameRecord())["lvlScient"];
  scientistLevels[0] = 100;
  J repairedScientists = scientistLevels;
  repairedScientists[0] = 24;
  J manyAtoms = Repeat(5, 100000);

  return {
      // Levels past their tables: clamped into them (a saved 12 starts as 9).
      {"slot-up research 12", "slotUp_Research", 12, 9, {"slotUp_Research: found 12, used 9"}},
      {"a medal level of 9", "firstMedal_lvl", 9, 7, {"firstMedal_lvl: found 9, used 7"}},
      {"drawing research at the end of the int", "more_Drawing_lvl", kIntMax, 99,
       {"more_Drawing_lvl: found 2147483647, used 99"}},
      {"reactor level", "ReactorLvl", 30, 24, {"ReactorLvl: found 30, used 24"}},
      {"highest atom level", "maxAtomsLVL", 5000, 2359, {"maxAtomsLVL: found 5000, used 2359"}},
      {"techno level", "energy_UpTecno_Lv", 9999, std::stoi(energyTop),
       {"energy_UpTecno_Lv: found 9999, used " + energyTop}},
      {"gift countdown past the gift time", "timerGitf_Quants", 100000, 600,
       {"timerGitf_Quants: found 100000, used 600"}},
      {"card level", "cardLvl", J::array({99, 9, -7}), J::array({14, 9, -1}),
       {"cardLvl[0]: found 99, used 14", "cardLvl[2]: found -7, used -1"}},
      {"scientist level", "lvlScient", scientistLevels, repairedScientists, {"lvlScient[0]: found 100, used 24"}},
      {"line level", "current_Lvl", J::array({600, 110, 100, 90, 80, 70, 60, 50, 40}),
       J::array({499, 110, 100, 90, 80, 70, 60, 50, 40}), {"current_Lvl[0]: found 600, used 499"}},
      // A milestone outside its table is the one its line's level has reached.
      {"milestone", "limitProgressLvl", J::array({200, 4, 4, 3, 3, 3, 3, 3, 2}), J::array({4, 4, 4, 3, 3, 3, 3, 3, 2}),
       {"limitProgressLvl[0]: found 200, used 4"}},

      // Counts and timers: one below zero or at the end of the int is reset.
      {"negative quants", "quant", -5, 0, {"quant: found -5, used 0"}},
      {"negative quant neurons", "all_ordered_Quant_Neiron", kIntMin, 0,
       {"all_ordered_Quant_Neiron: found -2147483648, used 0"}},
      {"more quant neurons than neurons", "all_ordered_Quant_Neiron", 9999, 5000,
       {"all_ordered_Quant_Neiron: found 9999, used 5000 (all_ordered_Neiron)"}},
      {"time in game at the end of the int", "timeInGame_Achive", kIntMax, 0,
       {"timeInGame_Achive: found 2147483647, used 0"}},
      {"restarts at the end of the int", "allCompleted", kIntMax, 0, {"allCompleted: found 2147483647, used 0"}},
      {"a count beyond 32 bits", "autoMerging", std::int64_t{1000000000000}, 0,
       {"autoMerging: found 1000000000000, used 0"}},
      {"six reactor bonus counts of 1e9", "reactorFilling_Bonus_Lvl", Repeat(1000000000, 6), Repeat(25, 6),
       {"reactorFilling_Bonus_Lvl[0]: found 1000000000, used 25", "reactorFilling_Bonus_Lvl[1]: found 1000000000, used 25",
        "reactorFilling_Bonus_Lvl[2]: found 1000000000, used 25", "reactorFilling_Bonus_Lvl[3]: found 1000000000, used 25",
        "reactorFilling_Bonus_Lvl[4]: found 1000000000, used 25",
        "reactorFilling_Bonus_Lvl[5]: found 1000000000, used 25"}},

      // Amounts: non-finite, too large for a float, or negative.
      {"antimatter not a number", "antimatterScore", "NaN", 0, {R"(antimatterScore: found "NaN", used 0)"}},
      {"flops infinite", "technoResurs", "Infinity", 0, {R"(technoResurs: found "Infinity", used 0)"}},
      {"knowledge too large for a float", "knowledge", 1e300, 0, {"knowledge: found 1e+300, used 0"}},
      {"antimatter below zero", "antimatterScore", std::int64_t{-3539607552}, 0,
       {"antimatterScore: found -3539607552, used 0"}},
      // Zero is what the load rule makes 1.
      {"collider multiplier below zero", "colliderMultiplier", -1, 0, {"colliderMultiplier: found -1, used 0"}},
      {"transistor boosts that cannot divide", "profit_Bust", profits,
       J::parse("[1, 1, 1, 1.5, 2.25, 3.375, 5.0625, 7.59375, 11.390625]"),
       {"profit_Bust[0]: found 0, used 1", "profit_Bust[1]: found -1, used 1", R"(profit_Bust[2]: found "NaN", used 1)"}},

      // Values of the wrong kind: the default.
      {"taps as a text", "tapsAll", "lots", 0, {R"(tapsAll: found "lots", used 0)"}},
      {"a name as a number", "playerName", 5, "", {R"(playerName: found 5, used "")"}},
      {"a card slot flag as a text", "byCardsSlots", J::parse(R"([true, "x", false])"), J::array({true, false, false}),
       {R"(byCardsSlots[1]: found "x", used false)"}},
      {"an online record far too long", "onlineBonuses", Text(2 << 20), "",
       {R"(onlineBonuses: found a text of 2097152 bytes, used "")"}},

      // Arrays longer than their owners' tables: cut to them.
      {"ten thousand times the field", "atomsNumber", manyAtoms, Repeat(5, 20),
       {"atomsNumber: found an array of 100000 entries, used the first 20 entries"}},
      {"reactor counts past the six bonuses", "reactorFilling_Bonus_Lvl", J::array({3, 2, 4, 1, 2, 5, 7, 7}),
       J::array({3, 2, 4, 1, 2, 5}), {"reactorFilling_Bonus_Lvl: found an array of 8 entries, used the first 6 entries"}},
      {"more lines than the data centre", "current_Lvl", longLevels, J::array({499, 110, 100, 90, 80, 70, 60, 50, 40}),
       {"current_Lvl: found an array of 12 entries, used the first 9 entries", "current_Lvl[0]: found 600, used 499"}},
      {"card values past the 33 kinds", "firstCardBonusValue", longCards, cutCards,
       {"firstCardBonusValue: found an array of 40 entries, used the first 33 entries",
        R"(firstCardBonusValue[0]: found "NaN", used 0)"}},
      {"legendary seats past the five", "legendLevel", J::array({49, 30, 12, -1, 5, 7, 8}), J::array({49, 30, 12, -1, 5}),
       {"legendLevel: found an array of 7 entries, used the first 5 entries"}},
      {"traps past the sixteen", "trapStatus", Repeat(true, 100000), Repeat(true, 16),
       {"trapStatus: found an array of 100000 entries, used the first 16 entries"}},
      {"a save time of seven numbers", "dateSV", J::array({2024, 5, 17, 13, 45, 9, 0}),
       J::array({2024, 5, 17, 13, 45, 9}), {"dateSV: found an array of 7 entries, used the first 6 entries"}},
      {"the reserved array", "bySlotForEnergoCard", J::array({true}), J::array(),
       {"bySlotForEnergoCard: found an array of 1 entry, used the first 0 entries"}},
  };
}

TEST(SaveRepair, EachValueOutOfRangeIsRepairedAloneAndLogged) {
  for (const RepairCase& c : RepairCases()) {
    SCOPED_TRACE(c.what);
    SaveMain read;
    std::vector<std::string> repairs;
    ASSERT_TRUE(SaveMain::FromJson(Engine::Json::Dump(LateWith(c.field, c.found)), read, &repairs));
    EXPECT_THAT(repairs, ElementsAreArray(c.repairs));
    // Everything else is the late game as saved; the field holds the value used.
    EXPECT_THAT(DifferentMembers(Engine::Json::WriteRecord(read), LateWith(c.field, c.used)), IsEmpty());
    // What was read is a record the game can hold.
    EXPECT_THAT(read.Check(), IsEmpty());
  }
}

// A record damaged in many fields at once: each is repaired, each repair is one line, and the
// repairs together are what the record's own check reports.
TEST(SaveRepair, ManyDamagedFieldsAreRepairedTogether) {
  J j = Engine::Json::WriteRecord(LateGameRecord());
  std::vector<std::string> expected;
  for (const RepairCase& c : RepairCases()) {
    if (j[c.field] != Engine::Json::WriteRecord(LateGameRecord())[c.field]) continue;  // one case per field
    // A milestone is repaired from its line's level, which another case damages.
    if (std::string(c.field) == "limitProgressLvl") continue;
    j[c.field] = c.found;
    expected.insert(expected.end(), c.repairs.begin(), c.repairs.end());
  }
  SaveMain read;
  std::vector<std::string> repairs;
  ASSERT_TRUE(SaveMain::FromJson(Engine::Json::Dump(j), read, &repairs));
  EXPECT_THAT(repairs, ::testing::UnorderedElementsAreArray(expected));
  EXPECT_EQ(read.scoreNow_Value, LateGameRecord().scoreNow_Value);
  EXPECT_EQ(read.scoreNow_Pow, LateGameRecord().scoreNow_Pow);
  EXPECT_EQ(read.neitrinoScore, LateGameRecord().neitrinoScore);
  EXPECT_THAT(read.Check(), IsEmpty());
}

// The record's tables are its owners' ones, as the game scene builds them.
TEST(SaveRepair, TheRecordsTablesAreItsOwners) {
  PlayerPrefs::UseMemoryStore();
  EXPECT_EQ(SaveMain::fieldSlots, MainScene::slotCount);
  GameScene g(kStart);
  EXPECT_EQ(g.hub().allSlots->atoms.size(), static_cast<size_t>(SaveMain::fieldSlots));
  // The milestone levels the repair reads a milestone from (level 120 is milestone 4).
  const DataBaseComputer* db = DataBaseComputer::instance;
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->limit_points, (std::vector<int>{0, 9, 24, 49, 99, 199, 299, 399, 499}));
  EXPECT_EQ(db->startProfit.size(), static_cast<size_t>(SaveMain::lineCount));
}

// ---- through the game scene ----------------------------------------------------------------------

struct SceneCase {
  const char* what;
  // Members replaced in the late-game record.
  std::vector<std::pair<const char*, J>> damage;
  // Lines each logged once ("Save: the saved game under "SVM" was repaired: " + line, or the
  // owner's own error for the nested online record).
  std::vector<std::string> logged;
  // What the game holds after the load and after some seconds of play.
  void (*check)(GameScene& g);
};

const std::string kRepaired = "Save: the saved game under \"SVM\" was repaired: ";

std::vector<SceneCase> SceneCases() {
  return {
      {"slot-up research 12 and a medal level of 9",
       {{"slotUp_Research", 12}, {"firstMedal_lvl", 9}},
       {kRepaired + "slotUp_Research: found 12, used 9", kRepaired + "firstMedal_lvl: found 9, used 7"},
       [](GameScene&) {
         EXPECT_EQ(DataBaseResearh::instance->slotUp_lvl, 9);
         EXPECT_EQ(DataBaseResearh::instance->firstMedal_lvl, 7);
       }},
      {"time in game at the end of the int",
       {{"timeInGame_Achive", kIntMax}},
       {kRepaired + "timeInGame_Achive: found 2147483647, used 0"},
       [](GameScene& g) { EXPECT_EQ(g.mn().timeInGame_Achive, 40); }},
      {"six reactor bonus counts of 1e9",
       {{"reactorFilling_Bonus_Lvl", Repeat(1000000000, 6)}},
       {kRepaired + "reactorFilling_Bonus_Lvl[0]: found 1000000000, used 25",
        kRepaired + "reactorFilling_Bonus_Lvl[5]: found 1000000000, used 25"},
       [](GameScene& g) {
         EXPECT_EQ(*ReactorProgress::reactorlvls_ToFilling, std::vector<int>(6, 25));
         EXPECT_EQ(ReactorProgress::antimaterBust_Reactor, 300.0f);
         // Antimatter only grows while the game plays.
         EXPECT_GT(g.mn().antimatterScore, LateGameRecord().antimatterScore);
       }},
      {"drawing research at the end of the int",
       {{"more_Drawing_lvl", kIntMax}},
       {kRepaired + "more_Drawing_lvl: found 2147483647, used 99"},
       [](GameScene& g) {
         EXPECT_EQ(DataBaseResearh::instance->more_Drawing_lvl, 99);
         g.hub().cardProgress->DrawingBox();
         EXPECT_GE(g.hub().cardProgress->box_FiveLvl, 99 * DataBaseResearh::instance->more_Drawing_Inc + 5);
       }},
      {"data-centre restarts at the end of the int",
       {{"allCompleted", kIntMax}},
       {kRepaired + "allCompleted: found 2147483647, used 0"},
       [](GameScene& g) { EXPECT_EQ(g.hub().computerLinePr->allCompleted, 0); }},
      {"quant neurons at the bottom of the int",
       {{"all_ordered_Quant_Neiron", kIntMin}},
       {kRepaired + "all_ordered_Quant_Neiron: found -2147483648, used 0"},
       [](GameScene& g) {
         const NeironPrinter& p = g.hub().ai->neironPrinter;
         EXPECT_EQ(p.all_ordered_Quant_Neiron, 0);
         EXPECT_EQ(p.all_ordered_Antimater_Neiron, LateGameRecord().all_ordered_Neiron);
       }},
      {"an online bonus timer of 1e300",
       {{"onlineBonuses", R"({"antimater_inc_Timer":1e300,"antimater_WorkNum":1,"energy_Timer":90,"energy_WorkNum":0})"}},
       {"BonusForOnlinePoints: saved antimater_inc_Timer 1e+300 is outside its range; the line is idle"},
       [](GameScene&) {
         EXPECT_EQ(BonusForOnlinePoints::antimater_inc_Timer, 0);
         EXPECT_EQ(BonusForOnlinePoints::antimater_WorkNum, -1);
         EXPECT_EQ(BonusForOnlinePoints::antimater_inc_Multip, 1.0f);
         // The other line of the same record runs on.
         EXPECT_EQ(BonusForOnlinePoints::energy_Timer, 50);
       }},
      {"negative counts, a non-finite amount and arrays past their tables",
       {{"quant", -5}, {"knowledge", "Infinity"}, {"atomsNumber", Repeat(1400, 100000)}, {"trapStatus", Repeat(true, 5000)}},
       {kRepaired + "quant: found -5, used 0", kRepaired + R"(knowledge: found "Infinity", used 0)",
        kRepaired + "atomsNumber: found an array of 100000 entries, used the first 20 entries",
        kRepaired + "trapStatus: found an array of 5000 entries, used the first 16 entries"},
       [](GameScene& g) {
         EXPECT_EQ(g.mn().quant, 0);
         EXPECT_TRUE(std::isfinite(g.mn().knowledge));
         for (const Atom* a : g.hub().allSlots->atoms) EXPECT_GE(a->number, 1400);
       }},
  };
}

TEST(SaveRepairScene, ADamagedSaveLoadsRepairedKeepsTheRestAndPlaysOn) {
  const SaveMain late = LateGameRecord();
  std::vector<SceneCase> cases = SceneCases();
  // All of them at once.
  SceneCase all{"all of them at once", {}, {}, [](GameScene&) {}};
  for (const SceneCase& c : cases) {
    all.damage.insert(all.damage.end(), c.damage.begin(), c.damage.end());
    all.logged.insert(all.logged.end(), c.logged.begin(), c.logged.end());
  }
  cases.push_back(all);

  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::UseMemoryStore();
    J j = Engine::Json::WriteRecord(late);
    for (const auto& [field, value] : c.damage) j[field] = value;
    PlayerPrefs::SetString("SVM", Engine::Json::Dump(j));
    LogCapture log;
    GameScene g(kStart);

    // Nothing was set aside, and the rest of the game is the one saved.
    for (const std::string& key : PlayerPrefs::Store()->Keys()) EXPECT_NE(key.rfind(Save::brokenKeyPrefix, 0), 0u) << key;
    EXPECT_EQ(g.mn().enegry_scoreNow.vaL, late.scoreNow_Value);
    EXPECT_EQ(g.mn().enegry_scoreNow.poW, late.scoreNow_Pow);
    EXPECT_EQ(g.mn().maxAtomsLVL, late.maxAtomsLVL);
    EXPECT_EQ(g.mn().quantAchive, late.quantAchive);
    EXPECT_EQ(ReactorProgress::ReactorLvl, late.ReactorLvl);
    EXPECT_EQ(DataBaseResearh::instance->reactor_lvl, late.reactorLvl_Research);
    EXPECT_EQ(g.hub().computerLinePr->flops, late.technoResurs);
    EXPECT_EQ(AuthentificoationForOnline::playerName, late.playerName);
    for (const std::string& line : c.logged) {
      EXPECT_EQ(log.Count(Engine::Debug::Level::Warning, line) + log.Errors(line), 1) << line;
    }

    // Some seconds of play, through a save.
    g.Ticks(40);
    bool ok = false;
    std::vector<std::string> problems;
    const SaveMain stored = SaveTest::StoredRecord(&ok, &problems);
    ASSERT_TRUE(ok);
    EXPECT_THAT(problems, IsEmpty());  // the game writes back a record it can hold
    EXPECT_EQ(stored.maxAtomsLVL, late.maxAtomsLVL);
    c.check(g);
  }
}

// A cloud copy whose game holds values out of range loads repaired, as the local save does; the
// running game is replaced by it.
TEST(SaveRepairScene, ACloudCopyWithValuesOutOfRangeLoadsRepaired) {
  PlayerPrefs::UseMemoryStore();
  GameScene g(kStart);
  g.save()._formater = std::make_unique<SaveTest::TestPayloadFormat>();
  SaveCloudGoogle p;
  p.SVM = Engine::Json::Dump(LateWith("slotUp_Research", 12));
  g.save().biteDatas = *SaveTest::TestPayloadFormat().Write(p, nullptr);
  LogCapture log;
  ASSERT_TRUE(g.save().DeserData());
  EXPECT_EQ(log.Warnings(kRepaired + "slotUp_Research: found 12, used 9"), 1);
  EXPECT_EQ(DataBaseResearh::instance->slotUp_lvl, 9);
  EXPECT_EQ(g.mn().maxAtomsLVL, LateGameRecord().maxAtomsLVL);
  EXPECT_EQ(g.mn().enegry_scoreNow.poW, LateGameRecord().scoreNow_Pow);
  g.Ticks(5);
}

// ---- the online bonus record, read by its owner -------------------------------------------------

struct OnlineCase {
  const char* what;
  const char* text;
  int32_t timer, workNum;
  float multAfter;
  int errors;
};

TEST(SaveRepair, TheOnlineBonusRecordTakesOnlyValuesInRange) {
  const std::vector<OnlineCase> cases = {
      {"as written", R"({"energy_Timer":90,"energy_WorkNum":2,"knowledge_MultAfter":1.5})", 90, 2, 1.5f, 0},
      {"a timer of 1e300", R"({"energy_Timer":1e300,"energy_WorkNum":2})", 0, -1, 1.0f, 1},
      {"a timer below zero", R"({"energy_Timer":-5,"energy_WorkNum":1})", 0, -1, 1.0f, 1},
      {"a timer past the int", R"({"energy_Timer":4294967296,"energy_WorkNum":1})", 0, -1, 1.0f, 1},
      {"a fraction of a second", R"({"energy_Timer":1.5,"energy_WorkNum":1})", 0, -1, 1.0f, 1},
      {"a running level past the int", R"({"energy_Timer":60,"energy_WorkNum":-1e20})", 0, -1, 1.0f, 1},
      {"a running level past the table", R"({"energy_Timer":60,"energy_WorkNum":3})", 0, -1, 1.0f, 1},
      {"a factor that is not finite", R"({"energy_Timer":60,"energy_WorkNum":0,"knowledge_MultAfter":"NaN"})", 60, 0,
       1.0f, 1},
      {"a factor too large for a float", R"({"energy_Timer":60,"energy_WorkNum":0,"knowledge_MultAfter":1e300})", 60,
       0, 1.0f, 1},
  };
  for (const OnlineCase& c : cases) {
    SCOPED_TRACE(c.what);
    BonusForOnlinePoints::ResetStatics();
    LogCapture log;
    EXPECT_TRUE(BonusForOnlinePoints::LoadDataToJson(c.text));
    EXPECT_EQ(BonusForOnlinePoints::energy_Timer, c.timer);
    EXPECT_EQ(BonusForOnlinePoints::energy_WorkNum, c.workNum);
    EXPECT_EQ(BonusForOnlinePoints::knowledge_MultAfter, c.multAfter);
    EXPECT_EQ(log.Errors("BonusForOnlinePoints"), c.errors);
  }
  BonusForOnlinePoints::ResetStatics();
  // Deeper than the engine's reader allows: refused, as any text that does not read.
  EXPECT_FALSE(BonusForOnlinePoints::LoadDataToJson(std::string(100000, '[')));
}

}  // namespace
