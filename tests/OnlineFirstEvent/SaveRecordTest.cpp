// The online event's save record: its defaults, its text both ways, the repairs of a damaged
// stored text and the event prestige's reset of its values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Debug.h"
#include "Engine/Json/Json.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using Record = SaveData_OnlineFirst;

// The sink is global and holds a pointer to this object. Copying is therefore deleted, and the
// destructor removes the sink before the lines go away. Only one instance should live at a time,
// since a second replaces the sink of the first and clears it on its own end.
class Warnings {
 public:
  Warnings() {
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      // The line arrives as a view, so it is stored as a string of its own and stays readable
      // after the logging call returns. Other levels are left out, so tests can count warnings
      // exactly.
      if (level == Engine::Debug::Level::Warning) lines.emplace_back(line);
    });
  }
  ~Warnings() { Engine::Debug::SetSink({}); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  bool Any(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// Every member of the text, as the JSON reader sees it.
Engine::Json::Document Parsed(const Record& r) {
  std::optional<Engine::Json::Document> d = Engine::Json::Parse(r.ToJson());
  EXPECT_TRUE(d && d->is_object());
  // A failed parse is reported by the check above, and the empty object lets the caller go on to
  // its own checks without dereferencing an empty optional.
  return d ? *d : Engine::Json::Document::object();
}

// The order of this list is itself checked against the text, so a new field has to be entered here
// at the place where it is written.
const char* const kKeys[] = {
    "score_Mev", "score_Rate", "bullet_Num", "bullet_Rwrd_Time", "bullet_Quant_Time", "gun_lvl",
    "crit_Chance_CurrentLVL", "crit_Power_CurrentLVL", "doubleHit_CurrentLVL", "accuracy_CurrentLVL",
    "destroy_CurrentLVL", "gun_lvl_UPBYTOQAUNTS", "crit_Chance_CurrentLVL_UPBYTOQAUNTS",
    "crit_Power_CurrentLVL_UPBYTOQAUNTS", "doubleHit_CurrentLVL_UPBYTOQAUNTS",
    "accuracy_CurrentLVL_UPBYTOQAUNTS", "destroy_CurrentLVL_UPBYTOQAUNTS", "freeShots_Counter", "blockLvl",
    "current_filling", "allFillingBlocks", "progress_Mev", "progress_Rate", "valueInCell", "legendaryOpen",
    "upCell_Lvl", "moreMev_Lvl", "rate_Lvl", "upCell_Lvl_for_Quant", "moreMev_Lvl_for_Quant",
    "rate_Lvl_for_Quant", "timerAutoFire", "timerAutoGet", "infinityBonusTime", "playerInRate",
    "prestigeScore_Speed", "prestigeScore_MeV", "allFiilingCells", "valueForCollect", "visualOption",
    "showVisualPanel", "autoNextBlock", "lockQuantUpgrade", "lockQuantScientist", "offlinePrestige_LVL",
    "prestigeSpeed_LVL", "gunSpeedBonus_LVL", "timerPrestige", "rwwrx5_SpeedTimer", "rwwrx5_MevTimer",
    "rwwrx5_PrestigeTimer",
};

TEST(SaveRecord, TheTextHoldsTheFiftyOneFieldsInTheirOrder) {
  const std::string text = Record().ToJson();
  // The ordered form keeps the members as they stand in the text. A form that sorts its keys would
  // hide a change of order.
  std::optional<Engine::Json::ordered_json> ordered;
  // A parse error leaves the optional empty, and the assertion after the block reports it as an
  // ordinary failure.
  try {
    ordered = Engine::Json::ordered_json::parse(text);
  } catch (...) {
  }
  ASSERT_TRUE(ordered && ordered->is_object());
  std::vector<std::string> keys;
  for (auto it = ordered->begin(); it != ordered->end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, std::vector<std::string>(std::begin(kKeys), std::end(kKeys)));
}

TEST(SaveRecord, ANewRecordHasTheDefaultsOfAFreshEvent) {
  const Engine::Json::Document d = Parsed(Record());
  // What is not 0 or false.
  const struct {
    // Only the exceptions are listed; a key that is absent from this table must be 0 or false.
    const char* key;
    Engine::Json::Document value;
  } notZero[] = {
      {"gun_lvl", 1},
      {"prestigeScore_Speed", 1},
      {"prestigeScore_MeV", 1},
      {"lockQuantUpgrade", true},
      {"lockQuantScientist", true},
      {"offlinePrestige_LVL", -1},
      {"prestigeSpeed_LVL", -1},
      {"gunSpeedBonus_LVL", -1},
  };
  for (const char* key : kKeys) {
    SCOPED_TRACE(key);
    // This has to stop the test, because the lookup on the next line needs the key to exist.
    ASSERT_TRUE(d.contains(key));
    const Engine::Json::Document& v = d.at(key);
    Engine::Json::Document expected = 0;
    if (v.is_boolean()) expected = false;
    for (const auto& n : notZero)
      if (std::string_view(n.key) == key) expected = n.value;
    if (std::string_view(key) == "valueInCell") {
      ASSERT_TRUE(v.is_array());
      EXPECT_EQ(v.size(), 20u);
      for (const auto& cell : v) EXPECT_EQ(cell.get<double>(), 0.0);
    } else if (v.is_number()) {
      // Numbers are compared as doubles, so the integer 1 in the table matches a float field
      // whatever way the text writes it.
      EXPECT_EQ(v.get<double>(), expected.get<double>());
    } else {
      EXPECT_EQ(v, expected);
    }
  }
  // Integer fields are written as integers, the 64-bit one included.
  EXPECT_TRUE(d.at("allFiilingCells").is_number_integer());
  // A 64-bit count written as a floating-point number would lose exactness above 2^53, so the kind
  // of number matters and not only its value.
  EXPECT_TRUE(d.at("gun_lvl").is_number_integer());
}

// Each field set to a value no default has and within every range check.
Record EveryFieldSet() {
  // Besides the round trip, this record is the starting point of the prestige test, which relies
  // on the quant-bought levels 26 to 31 and 38 to 40 all being different: a level copied from the
  // wrong field is then noticed.
  Record r;
  r.score_Mev = 1.5e300;
  r.score_Rate = 0.0100000001;
  r.bullet_Num = 3;
  r.bullet_Rwrd_Time = 11;
  r.bullet_Quant_Time = 12;
  r.gun_lvl = 19999;
  r.crit_Chance_CurrentLVL = 21;
  r.crit_Power_CurrentLVL = 22;
  r.doubleHit_CurrentLVL = 23;
  r.accuracy_CurrentLVL = 24;
  r.destroy_CurrentLVL = 25;
  r.gun_lvl_UPBYTOQAUNTS = 26;
  r.crit_Chance_CurrentLVL_UPBYTOQAUNTS = 27;
  r.crit_Power_CurrentLVL_UPBYTOQAUNTS = 28;
  r.doubleHit_CurrentLVL_UPBYTOQAUNTS = 29;
  r.accuracy_CurrentLVL_UPBYTOQAUNTS = 30;
  r.destroy_CurrentLVL_UPBYTOQAUNTS = 31;
  r.freeShots_Counter = 32;
  // Block level 171, like the 20 filled cells and the bonus level 4 below, is the upper edge of
  // its range, so it must load without a repair and without a warning.
  r.blockLvl = 171;
  r.current_filling = 33;
  r.allFillingBlocks = 20;
  r.progress_Mev = 34.25;
  r.progress_Rate = 0.1f;
  // Thirds have no exact binary form, so these values come back unchanged only if the text carries
  // enough digits for a float.
  for (int i = 0; i < 20; ++i) (*r.valueInCell)[i] = 0.5f + static_cast<float>(i) / 3.0f;
  r.legendaryOpen = true;
  r.upCell_Lvl = 35;
  r.moreMev_Lvl = 36;
  r.rate_Lvl = 37;
  r.upCell_Lvl_for_Quant = 38;
  r.moreMev_Lvl_for_Quant = 39;
  r.rate_Lvl_for_Quant = 40;
  r.timerAutoFire = 41;
  r.timerAutoGet = 42;
  r.infinityBonusTime = true;
  r.playerInRate = true;
  r.prestigeScore_Speed = 1.1f;
  r.prestigeScore_MeV = 2.2f;
  // 2^40 does not fit in 32 bits, so a count that passes through an int32 on the way would be
  // caught.
  r.allFiilingCells = int64_t{1} << 40;
  r.valueForCollect = 3.3f;
  r.visualOption = 1;
  r.showVisualPanel = true;
  r.autoNextBlock = true;
  r.lockQuantUpgrade = false;
  r.lockQuantScientist = false;
  r.offlinePrestige_LVL = 4;
  // Level 0 is a real change here, because an unbought track stands at -1.
  r.prestigeSpeed_LVL = 0;
  r.gunSpeedBonus_LVL = 2;
  r.timerPrestige = 43;
  r.rwwrx5_SpeedTimer = 44;
  r.rwwrx5_MevTimer = 45;
  r.rwwrx5_PrestigeTimer = 46;
  return r;
}

TEST(SaveRecord, EveryFieldComesBackFromItsText) {
  const Record set = EveryFieldSet();
  const Engine::Json::Document written = Parsed(set);
  const Engine::Json::Document fresh = Parsed(Record());
  // The fixture really moves every field away from its default.
  for (const char* key : kKeys) EXPECT_NE(written.at(key), fresh.at(key)) << key;

  Warnings warnings;
  const Record read = Record::FromJson(set.ToJson());
  EXPECT_TRUE(warnings.lines.empty());
  // Same text, so the same value in every field, bit for bit.
  EXPECT_EQ(read.ToJson(), set.ToJson());
  // This value differs from 0.01 by one part in 10^8, which is finer than a float can hold, so it
  // survives only if the score stays a double all the way.
  EXPECT_EQ(read.score_Rate, 0.0100000001);
  EXPECT_EQ(read.progress_Rate, 0.1f);
  EXPECT_EQ(read.allFiilingCells, int64_t{1} << 40);
  EXPECT_EQ(*read.valueInCell, *set.valueInCell);
}

TEST(SaveRecord, AnEmptyTextIsAFreshEventWithoutAWord) {
  Warnings warnings;
  // An empty text means that nothing was stored yet. That is a normal state, unlike a damaged
  // text, and so it must not raise a warning.
  EXPECT_EQ(Record::FromJson("").ToJson(), Record().ToJson());
  EXPECT_TRUE(warnings.lines.empty());
}

TEST(SaveRecord, AStoredTextThatIsNoObjectGivesAFreshRecordAndAWarning) {
  const char* const cases[] = {
      "{\"score_Mev\":5",        // cut off
      "garbage",                 // no JSON at all
      "[1,2,3]",                 // JSON, but no object
      "\"{\\\"score_Mev\\\":5}\"",  // an object written as a string
      "null",
      "17",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // The collector is made anew for each text, so the count of one warning below belongs to this
    // text alone.
    Warnings warnings;
    const Record r = Record::FromJson(text);
    EXPECT_EQ(r.ToJson(), Record().ToJson());
    // The warning is needed because the record alone cannot tell a lost event from a new one: both
    // have the default values.
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_TRUE(warnings.Any("SaveData_OnlineFirst: "));
    EXPECT_TRUE(warnings.Any("the event starts afresh"));
  }
}

// Each bad member stands between two good ones, so the test shows that loading goes on after the
// fault as well as before it. Values are not converted: \"7\" is no 7, 1.5 is not cut to 1, and
// one wrong element makes the whole cell list fall back to its default.
TEST(SaveRecord, AMemberOfTheWrongTypeKeepsItsDefaultAndTheOthersLoad) {
  const struct {
    const char* member;
    const char* value;
  } cases[] = {
      {"gun_lvl", "\"7\""},
      {"score_Mev", "true"},
      {"lockQuantUpgrade", "0"},
      {"allFiilingCells", "1.5"},
      {"timerPrestige", "4294967296"},  // beyond int32
      {"prestigeScore_Speed", "{}"},
      {"valueInCell", "[1, \"x\", 3]"},
      {"valueInCell", "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.value);
    Warnings warnings;
    const std::string text =
        std::string("{\"score_Rate\":9.5,\"") + c.member + "\":" + c.value + ",\"rwwrx5_PrestigeTimer\":12}";
    const Record r = Record::FromJson(text);
    Record expected;
    expected.score_Rate = 9.5;
    expected.rwwrx5_PrestigeTimer = 12;
    EXPECT_EQ(r.ToJson(), expected.ToJson());
    // 4294967296 is 2^32 and would wrap to 0 in an int32, which is also the timer's default. Only
    // the warning shows that the value was refused and not wrapped.
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_TRUE(warnings.Any(c.member));
    EXPECT_TRUE(warnings.Any("the default is kept"));
  }
}

TEST(SaveRecord, AnOlderTextWithoutSomeKeysKeepsTheirDefaults) {
  Warnings warnings;
  // A missing key and an unknown key are both accepted in silence, so texts with a different set
  // of fields still load.
  const Record r = Record::FromJson("{\"score_Mev\":5,\"unknownKey\":[1]}");
  Record expected;
  expected.score_Mev = 5;
  EXPECT_EQ(r.ToJson(), expected.ToJson());
  EXPECT_TRUE(warnings.lines.empty());
}

TEST(SaveRecord, ValuesThatIndexTablesAreBroughtIntoRange) {
  const struct {
    const char* member;
    const char* stored;
    // The pointer to member lets each row name the field to read back, so one loop covers fields
    // of the same type.
    int32_t Record::* field;
    int32_t loaded;
  } cases[] = {
      {"blockLvl", "500", &Record::blockLvl, 171},
      {"blockLvl", "-3", &Record::blockLvl, 0},
      {"gun_lvl", "0", &Record::gun_lvl, 1},
      {"gun_lvl", "-8", &Record::gun_lvl, 1},
      {"bullet_Num", "4", &Record::bullet_Num, 3},
      {"bullet_Num", "-1", &Record::bullet_Num, 0},
      {"allFillingBlocks", "21", &Record::allFillingBlocks, 20},
      {"allFillingBlocks", "-1", &Record::allFillingBlocks, 0},
      {"offlinePrestige_LVL", "5", &Record::offlinePrestige_LVL, 4},
      {"prestigeSpeed_LVL", "-2", &Record::prestigeSpeed_LVL, -1},
      {"gunSpeedBonus_LVL", "99", &Record::gunSpeedBonus_LVL, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.stored);
    Warnings warnings;
    const Record r = Record::FromJson(std::string("{\"") + c.member + "\":" + c.stored + "}");
    // A value outside its range moves to the nearest edge and not to the default: a block level of
    // 500 loads as 171, and a bonus level of 99 as 4, where the default would be -1.
    EXPECT_EQ(r.*c.field, c.loaded);
    ASSERT_EQ(warnings.lines.size(), 1u);
    // The warning quotes the stored number, which is otherwise lost once the field is repaired.
    EXPECT_TRUE(warnings.Any(std::string(c.member) + ": " + c.stored + " is out of range"));
  }
  // The edges themselves are sound.
  Warnings warnings;
  const Record edges = Record::FromJson(
      "{\"blockLvl\":171,\"gun_lvl\":1,\"bullet_Num\":3,\"allFillingBlocks\":20,\"offlinePrestige_LVL\":-1,"
      "\"prestigeSpeed_LVL\":4}");
  EXPECT_EQ(edges.blockLvl, 171);
  EXPECT_EQ(edges.prestigeSpeed_LVL, 4);
  EXPECT_TRUE(warnings.lines.empty());
}

TEST(SaveRecord, TheCellValuesAlwaysHoldOneValuePerCell) {
  const struct {
    const char* what;
    std::string stored;
    std::vector<float> loaded;
    bool warned;
  } cases[] = {
      {"short: the missing cells are empty", "[1,2,3]",
       {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
      {"long: the extra values are dropped",
       "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22]",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, true},
      {"null: all empty", "null", std::vector<float>(20, 0.0f), true},
      {"twenty", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7.5]",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.5f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Warnings warnings;
    const Record r = Record::FromJson("{\"valueInCell\":" + c.stored + "}");
    // The stored null must not end up as a null pointer, and the next line dereferences it.
    ASSERT_NE(r.valueInCell, nullptr);
    // A list of the wrong length keeps what can be used: [1,2,3] fills the first three cells and
    // the other 17 become 0. This differs from a list with an element of the wrong type, which is
    // dropped as a whole.
    EXPECT_EQ(*r.valueInCell, c.loaded);
    EXPECT_EQ(warnings.Any("valueInCell"), c.warned);
  }
}

TEST(SaveRecord, RecordsDoNotShareTheirCellValuesByDefault) {
  Record a;
  Record b;
  (*a.valueInCell)[0] = 3.0f;
  // The cell values are held through a pointer, so each new record needs a vector of its own; with
  // a common one the 3 written to the first record would appear here.
  EXPECT_EQ((*b.valueInCell)[0], 0.0f);
}

TEST(SaveRecordPrestige, TheRunStartsOverAndKeepsWhatQuantsBoughtAndTheRating) {
  for (const Record::PrestigeCashing into : {Record::PrestigeCashing::Speed, Record::PrestigeCashing::MeV}) {
    const bool speed = into == Record::PrestigeCashing::Speed;
    SCOPED_TRACE(speed ? "into gun speed" : "into MeV");
    const Record before = EveryFieldSet();
    Record r = before;
    // Copying a shared pointer does not copy the vector behind it. Without a vector of its own, r
    // could change the values of before as well, and the last check would compare a vector with
    // itself.
    r.valueInCell = std::make_shared<std::vector<float>>(*before.valueInCell);
    r.PrestigeReset(into);

    // The expected record starts as a full copy, and only the fields that the reset touches are
    // changed. Comparing the two texts then also proves that every other field, such as the rating
    // score, the bonus levels and the boost timers, is left alone.
    Record expected = before;
    expected.valueInCell = r.valueInCell;
    expected.score_Mev = 0;
    expected.gun_lvl = 26;  // the lower of 19999 and the 26 bought with quants
    expected.crit_Chance_CurrentLVL = 27;
    expected.crit_Power_CurrentLVL = 28;
    expected.doubleHit_CurrentLVL = 29;
    expected.accuracy_CurrentLVL = 30;
    expected.destroy_CurrentLVL = 31;
    expected.blockLvl = 0;
    expected.current_filling = 0;
    expected.allFillingBlocks = 0;
    expected.progress_Mev = 0;
    expected.progress_Rate = 0;
    expected.upCell_Lvl = 38;
    expected.moreMev_Lvl = 39;
    expected.rate_Lvl = 40;
    // The sum is formed in float from the same two values, because 4.4f written out could differ
    // in its last bit and so in the text.
    if (speed) expected.prestigeScore_Speed = 1.1f + 3.3f;
    else expected.prestigeScore_MeV = 2.2f + 3.3f;
    expected.allFiilingCells = 0;
    expected.valueForCollect = 0;
    expected.timerPrestige = 0;
    EXPECT_EQ(r.ToJson(), expected.ToJson());
    // The cell values stay as they were read.
    EXPECT_EQ(*r.valueInCell, *before.valueInCell);
  }
}

// The cases fit one rule for the gun: the lower of the level reached and the levels bought with
// quants, but at least 1. 40 and 0 give 1, 5 and 9 give 5, 40 and 3 give 3. The scientist falls
// back from 7 to his quant-bought 2 only when he is hired.
TEST(SaveRecordPrestige, TheGunLevelAndTheScientistFollowTheirRules) {
  const struct {
    const char* what;
    int32_t gunLvl;
    int32_t gunByQuants;
    bool hired;
    int32_t expectedGun;
    int32_t expectedUpCell;
  } cases[] = {
      {"nothing bought with quants: level 1", 40, 0, true, 1, 2},
      {"more bought with quants than reached: the level stays", 5, 9, true, 5, 2},
      {"scientist not hired: his levels stay", 40, 3, false, 3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Record r;
    r.gun_lvl = c.gunLvl;
    r.gun_lvl_UPBYTOQAUNTS = c.gunByQuants;
    r.legendaryOpen = c.hired;
    r.upCell_Lvl = 7;
    r.upCell_Lvl_for_Quant = 2;
    r.PrestigeReset(Record::PrestigeCashing::MeV);
    EXPECT_EQ(r.gun_lvl, c.expectedGun);
    EXPECT_EQ(r.upCell_Lvl, c.expectedUpCell);
  }
}

// The threshold is tested on the sum after cashing, and 10 itself counts: 1 + 8.5 = 9.5 makes no
// offer, 1 + 9 = 10 does. A multiplier already at 12 makes the offer with 0 points, but only when
// the points go into speed.
TEST(SaveRecordPrestige, TheGroupDisplayIsOfferedOnceTheSpeedMultiplierReachesTen) {
  const struct {
    float speed;
    float points;
    Record::PrestigeCashing into;
    bool offered;
  } cases[] = {
      {1.0f, 8.5f, Record::PrestigeCashing::Speed, false},
      {1.0f, 9.0f, Record::PrestigeCashing::Speed, true},
      {12.0f, 0.0f, Record::PrestigeCashing::Speed, true},
      {12.0f, 5.0f, Record::PrestigeCashing::MeV, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " + " << c.points);
    Record r;
    r.prestigeScore_Speed = c.speed;
    r.valueForCollect = c.points;
    r.PrestigeReset(c.into);
    EXPECT_EQ(r.showVisualPanel, c.offered);
  }
  // Once made, the offer is never taken back.
  Record r;
  // Cashing into MeV does not make the offer by itself, so a flag still set afterwards was kept
  // and not set again.
  r.showVisualPanel = true;
  r.PrestigeReset(Record::PrestigeCashing::MeV);
  EXPECT_TRUE(r.showVisualPanel);
}

// The manager with the main scene: what it stores and what it reads back.
struct ManagerScene : MainSceneHarness {
  MnPr_OnlineFirst* manager = nullptr;

  explicit ManagerScene(const std::string& stored) {
    RegisterGameStatics();
    // The memory store and the saved text must be in place before the scene is built and begun, so
    // that the start of the game finds this save.
    Engine::PlayerPrefs::UseMemoryStore();
    SaveMain r;
    // The event record travels as a text inside the main save's own text. Damage to the inner text
    // therefore leaves the outer one readable.
    r.saveOnlineFirst = stored;
    // An arbitrary amount outside the event, used to show that the main save was really loaded.
    r.quant = 321;
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    BuildMain();
    manager = hub->mnPr_Online1;
    Begin();
  }
};

TEST(SaveRecordManager, WhileTheEventRunsTheSaveWritesTheRecordAndOtherwiseKeepsTheStoredText) {
  Record stored;
  stored.score_Mev = 77;
  stored.blockLvl = 12;
  ManagerScene s(stored.ToJson());
  // Not played on this device yet: the stored text passes through.
  EXPECT_FALSE(s.manager->eventWork);
  // SaveData must not write the manager's record at this point: the event has not started, and its
  // untouched values would replace the stored progress of 77 MeV and block 12.
  EXPECT_EQ(s.manager->SaveData(), stored.ToJson());

  // Starting the block is what turns the stored text into the record; the two checks after it see
  // the loaded values.
  s.manager->StartBlock();
  EXPECT_EQ(s.manager->saveDataOnlineFirst.score_Mev, 77);
  EXPECT_EQ(s.manager->saveDataOnlineFirst.blockLvl, 12);
  // The rating is changed in the live static value and not in the record, so finding 4.5 in the
  // save shows that saving gathers the current values first.
  MnPr_OnlineFirst::score_MevPlus = 4.5;
  s.hub->save->SaveMn();
  Record expected = stored;
  expected.score_Rate = 4.5;
  EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst, expected.ToJson());

  // A new event: a fresh record, and nothing stored until the event runs again.
  s.manager->EndEvent_ResetData();
  EXPECT_EQ(s.manager->saveDataOnlineFirst.ToJson(), Record().ToJson());
  // The result is an empty text and not the text of a fresh record, so the next load takes the
  // silent path of an event that was never stored.
  EXPECT_EQ(s.manager->SaveData(), "");
  s.hub->save->SaveMn();
  EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst, "");
}

TEST(SaveRecordManager, AnUnreadableStoredEventStartsAfreshAndTheRestOfTheSaveLoads) {
  // The collector is made before the scene so that it is already listening when the stored event
  // is read.
  Warnings warnings;
  ManagerScene s("{\"score_Mev\":");
  // The quants come from the same save as the broken event text, so the fault must stay confined
  // to the event.
  EXPECT_EQ(s.hub->save->SVM.quant, 321);
  s.manager->StartBlock();
  EXPECT_TRUE(s.manager->eventWork);
  EXPECT_EQ(s.manager->saveDataOnlineFirst.ToJson(), Record().ToJson());
  EXPECT_TRUE(warnings.Any("the event starts afresh"));
  // The next save replaces the damaged text with a readable one.
  s.hub->save->SaveMn();
  // The save holds the full text of a default record, because the event is running now and the
  // damaged text is no longer passed through.
  EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst, Record().ToJson());
}

}  // namespace
