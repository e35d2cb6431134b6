// The save record's JSON form: names and order, exact read-back of every value, texts written by
// the original game, the refusal of texts that are no JSON object and the repair of values the
// game cannot hold (the whole table of repairs is SaveRepairTest.cpp). Then the packers and
// unpackers on small fixtures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Json/JsonFields.h"
#include "Medals/MedalsIcon.h"
#include "SaveTestSupport.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Scientist.h"

namespace {

using Engine::PlayerPrefs;
using SaveTest::LateGameRecord;
using SaveTest::LogCapture;
using ::testing::HasSubstr;

// The saved form's member names, in order, as every copy ever written has them; new members
// only ever come last.
const std::vector<std::string> kFieldNames = {
    "quant", "quantAchive", "scoreAll", "scoreAll_Pow", "scoreAll_Value", "scoreNow", "scoreNow_Pow",
    "scoreNow_Value", "antimatterScore", "neitrinoScore", "atomLvlNow", "tapsAll", "tapsAll_Achive", "autoMerging",
    "maxAtomsLVL", "maxAtomsLVL_Now", "weghtprestigeIncrease", "sciensStatus", "allAtomsCreated_Achive",
    "timeInGame_Achive", "prestigeScore_Achive", "antimatterScore_Achive", "coughtParticle_Achive",
    "resetPrestige_Achive", "bonus_Legendary_Sciens", "bonus_Legendary_Reactor", "atomsNumber",
    "reactorResearchOpen", "rodProdLvl", "actionCount", "ReactorLvl", "maxLvlReactorUp", "reactorFilling_Bonus_Lvl",
    "createSpeedUP_Lv", "twoAtomsChanceUP_Lv", "atomPlusOneLvlUP_Lv", "offlineUP_Lv", "amnimaterBoost_Lv",
    "mergeAtomPlusUPNew_Lv", "morePreatigeUP_Lv", "weightPerstigeUP_Lv", "rwrdEnergyBonusUP_Lv", "energyTimer",
    "antimaterTimer", "creatorTimer", "scienceLockOpen", "knowledge", "knowledgeAchive",
    "antimaterMiningLvl_Research", "antimaterOfflineLvl_Research", "autoMergingLvl_Research", "moreKnowLvl_Research",
    "offlineKnowLvl_Research", "slotUp_Research", "reactorLvl_Research", "reactorMaxExzo_Research",
    "neitrinoLvl_Research", "studySpeedLvl_Research", "byCardsSlots", "aiOpenStatus", "colliderOpen",
    "carriageCollLvl_Research", "antCollLvl_Research", "particlCollLvl_Research", "firstMedal_lvl", "secondMedal_lvl",
    "thirdedal_lvl", "fourthMedal_lvl", "compLine_Profit_lvl", "compLine_Prestige_lvl", "compLine_Offline_lvl",
    "disc_StartGeneratorCard_lvl", "more_fragments_lvl", "more_Drawing_lvl", "MainTechoPoints", "MainTechoPoints_Ach",
    "compLineResearched", "allCompleted", "allOpenLine", "allOpenTechnology", "gettingTechnoPoints", "technoResurs",
    "current_Lvl", "profit_Bust", "cost_Bust", "speed_Bust", "timeFill_Now", "limitProgressLvl",
    "goldTranzistor_profit_Bust", "goldTranzistor_cost_Bust", "goldTranzistor_speed_Bust", "goldBilet",
    "getingLastBonusDataBase", "handleDistrb_Current", "give_Player_HandleDistib", "energy_UpTecno_Lv",
    "knowledge_UpTecno_Lv", "neitrino_UpTecno_Lv", "antimater_UpTecno_Lv", "autoMerge_UpTechno_Lv",
    "trapCollider_UpTecno_Lv", "chargeCollider_UpTecno_Lv", "cardGenerationSpeed_UpTecno_Lv",
    "drawingCost_UpTecno_Lv", "dateSV", "rodsNumber", "openSlotsForRods", "photoScient", "lvlScient", "knowScient",
    "timerRewScient", "scinsNum", "timerStudy", "legendVariant", "legendLevel", "legendStudyTimer",
    "bonus_Legendary_Collider", "colliderMultiplier", "colliderAttempt", "colliderBoxAntimaterNow", "trapStatus",
    "levelVolumeTraps", "profitTraps", "allRecievedMedals", "timerMedals", "quaUses", "workingTimer", "neironReady",
    "all_ordered_Neiron", "all_ordered_Quant_Neiron", "neiron_in_Porduct", "val_Now_NeironCreated",
    "all_fillings_AILine", "neironWorksAt_AILine", "fillingNow_AILine", "timerGitf_Anitmater", "timerGitf_Quants",
    "cardGeneratorOpen", "allCardDrawing", "drawingGets_lvl", "generatrProgress", "bySlotForEnergoCard", "cardLvl",
    "cardBonusQuanity", "firstCardBonusValue", "seciondCardBonusValue", "thirdCardBonusValue", "startGen_TotalVal",
    "startGen_Drawing_Cost", "discount_StartGenAntimater", "time_generation", "totalCreatedCards",
    "already_Purchased", "quaDrawingByNow", "newCardLvl", "newCardBonusQuanity", "newCardBonusValue",
    "saveOnlineFirst", "saveOnlineFirst_BonusForProgress", "historyParticipations_Online", "onlineBonuses",
    "idPlayer", "playerName", "player_ServerId", "getPrizeForEvent", "getParticipationPoints", "mainOnlineScore",
    "eventNumber", "curentTimeToEnd", "univerSlotBought"};

// The names come back in document order, so comparing them with kFieldNames checks the order as
// well as the spelling.
std::vector<std::string> Members(const std::string& text) {
  std::vector<std::string> names;
  // The written order, which a parsed Document does not keep.
  const Engine::Json::ordered_json j = Engine::Json::ordered_json::parse(text);
  for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
  return names;
}

// Bits are compared because == is too coarse here: it calls -0.0f and 0.0f equal, and it calls a
// NaN unequal to itself. The float and double overloads compare a value at the width of its own
// field.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SaveMainJson, MembersAreTheSavedFormsNamesInItsOrder) {
  // This stops the test when a member was added to the record but not to the list above, or the
  // other way round, before the long name lists are compared.
  ASSERT_EQ(kFieldNames.size(), static_cast<size_t>(SaveMain::fieldCount));
  // The blank record and the filled one must give the same names, because an empty array or text
  // is still written as a member and is not left out.
  EXPECT_EQ(Members(SaveMain{}.ToJson()), kFieldNames);
  EXPECT_EQ(Members(LateGameRecord().ToJson()), kFieldNames);
}

TEST(SaveMainJson, ANewRecordHasTheGamesDefaults) {
  const SaveMain r;
  EXPECT_EQ(*r.reactorFilling_Bonus_Lvl, std::vector<int>(6, 0));
  EXPECT_EQ(*r.current_Lvl, std::vector<int>(9, 0));
  EXPECT_EQ(*r.profit_Bust, std::vector<double>(9, 1.0));
  EXPECT_EQ(*r.cost_Bust, std::vector<double>(9, 1.0));
  EXPECT_EQ(*r.speed_Bust, std::vector<double>(9, 1.0));
  // The loop holds pointers to the fields, so the first star in the check reaches the field and
  // the second reaches the array the field holds.
  for (const auto* zeros : {&r.timeFill_Now, &r.goldTranzistor_profit_Bust, &r.goldTranzistor_cost_Bust,
                            &r.goldTranzistor_speed_Bust})
    EXPECT_EQ(**zeros, std::vector<double>(9, 0.0));
  EXPECT_EQ(*r.limitProgressLvl, std::vector<int>(9, 0));
  // These techno levels start at -1, which stands for unbought. Level 0 is a different state, so a
  // zero-initialised record would be wrong here.
  for (int level : {r.energy_UpTecno_Lv, r.knowledge_UpTecno_Lv, r.neitrino_UpTecno_Lv, r.antimater_UpTecno_Lv,
                    r.trapCollider_UpTecno_Lv, r.chargeCollider_UpTecno_Lv, r.cardGenerationSpeed_UpTecno_Lv,
                    r.drawingCost_UpTecno_Lv})
    EXPECT_EQ(level, -1);
  // This techno level starts at 0, unlike the eight above, so it cannot join their loop.
  EXPECT_EQ(r.autoMerge_UpTechno_Lv, 0);
  EXPECT_TRUE(r.byCardsSlots.empty());
  EXPECT_TRUE(r.dateSV.empty());
  // Check applies the same rules as the read, so a default outside its own range would show up
  // here as a repair.
  EXPECT_TRUE(r.Check().empty());
}

// Writing what was read gives the same text: since the text of a value is unique, every value
// read back is the one written.
TEST(SaveMainJson, ALateGameReadsBackToTheSameValues) {
  const std::string text = LateGameRecord().ToJson();
  SaveMain read;
  std::vector<std::string> problems;
  // The read returns true even when it had to repair values, so the list of problems must be
  // checked separately.
  ASSERT_TRUE(SaveMain::FromJson(text, read, &problems));
  EXPECT_THAT(problems, ::testing::IsEmpty());  // every value is one the game can hold
  EXPECT_THAT(LateGameRecord().Check(), ::testing::IsEmpty());
  EXPECT_EQ(read.ToJson(), text);
  // Equal texts cannot show a loss that the first write already made, since the second write would
  // repeat it. These two members are therefore compared with the values that went in.
  EXPECT_EQ(read.playerName, "Мария");
  EXPECT_EQ(read.saveOnlineFirst, LateGameRecord().saveOnlineFirst);
}

// Two tests share this record. The plain record reader must give back all of it, while the game's
// own read must replace the NaN, both infinities and the largest int in quant. A value added here
// changes what both tests expect.
SaveMain ExtremeNumbers() {
  SaveMain r;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  r.scoreNow_Value = nan;  // a big number whose mantissa went wrong
  r.scoreAll_Value = inf;
  // The lowest int is kept in this field, while the highest int in quant is repaired: the limits
  // belong to the field, not to the type.
  r.scoreAll_Pow = std::numeric_limits<int>::min();
  // Minus zero equals zero under ==, so a lost sign shows only in the bit comparison.
  r.antimatterScore = -0.0f;
  r.knowledge = std::numeric_limits<float>::denorm_min();
  r.knowledgeAchive = std::numeric_limits<float>::max();
  r.prestigeScore_Achive = 7.038531e-26f;  // its shortest text sits on a float midpoint
  r.technoResurs = std::numeric_limits<double>::denorm_min();
  r.colliderMultiplier = std::numeric_limits<double>::max();
  r.bonus_Legendary_Collider = -std::numeric_limits<double>::infinity();
  r.quant = std::numeric_limits<int>::max();
  // 2.0e-308 lies below the smallest normal double, about 2.2e-308, so it is stored as a
  // subnormal. A reader that flushes such values to zero would fail here.
  r.fillingNow_AILine = {0.1, 1.0 / 3.0, 2.0e-308};
  return r;
}

// The JSON form itself loses nothing: read back by the plain record reader, every number has
// its bits again, the non-finite ones included.
TEST(SaveMainJson, ExtremeNumbersReadBackBitForBit) {
  const SaveMain r = ExtremeNumbers();
  const std::string text = r.ToJson();
  // JSON has no number for NaN or the infinities, so they are written as quoted names, and the
  // reader has to accept those names in number fields.
  EXPECT_THAT(text, HasSubstr("\"scoreNow_Value\":\"NaN\""));
  EXPECT_THAT(text, HasSubstr("\"scoreAll_Value\":\"Infinity\""));
  EXPECT_THAT(text, HasSubstr("\"bonus_Legendary_Collider\":\"-Infinity\""));

  SaveMain read;
  const auto parsed = Engine::Json::Parse(text);
  ASSERT_TRUE(parsed);
  // ReadRecord turns the names back into non-finite numbers and applies none of the game's limits.
  // That is the difference from FromJson in the next test.
  ASSERT_THAT(Engine::Json::ReadRecord(*parsed, read), ::testing::IsEmpty());
  // A NaN is tested by kind, as the word in the text does not carry its payload bits.
  EXPECT_TRUE(std::isnan(read.scoreNow_Value));
  EXPECT_TRUE(SameBits(read.scoreAll_Value, r.scoreAll_Value));
  EXPECT_EQ(read.scoreAll_Pow, std::numeric_limits<int>::min());
  // The first pair is spelled out because the list's element type is deduced from it; the braces
  // after it just fill that type.
  for (auto [a, b] : {std::pair{read.antimatterScore, r.antimatterScore}, {read.knowledge, r.knowledge},
                      {read.knowledgeAchive, r.knowledgeAchive}, {read.prestigeScore_Achive, r.prestigeScore_Achive}})
    EXPECT_TRUE(SameBits(a, b)) << a << " vs " << b;
  EXPECT_TRUE(SameBits(read.technoResurs, r.technoResurs));
  EXPECT_TRUE(SameBits(read.colliderMultiplier, r.colliderMultiplier));
  EXPECT_TRUE(SameBits(read.bonus_Legendary_Collider, r.bonus_Legendary_Collider));
  EXPECT_EQ(read.quant, r.quant);
  // The size is asserted first because the loop below indexes three entries and would otherwise
  // run past a shorter array.
  ASSERT_EQ(read.fillingNow_AILine.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(SameBits(read.fillingNow_AILine[i], r.fillingNow_AILine[i]));
}

// The game's read keeps every extreme value it can hold, bit for bit, and repairs the others:
// the non-finite numbers and a count at the end of the int.
TEST(SaveMainJson, TheGamesReadKeepsExtremeNumbersItCanHoldAndRepairsTheOthers) {
  const SaveMain r = ExtremeNumbers();
  SaveMain read;
  std::vector<std::string> repairs;
  // Four values here are beyond what the game holds, yet the read succeeds: a bad value costs its
  // own field and not the record.
  ASSERT_TRUE(SaveMain::FromJson(r.ToJson(), read, &repairs));
  // The lines are matched in any order, so the test does not tie down the order in which fields
  // are checked. The found value appears as in the JSON, which is why the non-finite ones are in
  // quotes and 2147483647 is not.
  EXPECT_THAT(repairs, ::testing::UnorderedElementsAre("scoreAll_Value: found \"Infinity\", used 0",
                                                       "scoreNow_Value: found \"NaN\", used 0",
                                                       "quant: found 2147483647, used 0",
                                                       "bonus_Legendary_Collider: found \"-Infinity\", used 0"));
  EXPECT_EQ(read.scoreNow_Value, 0.0f);
  EXPECT_EQ(read.scoreAll_Value, 0.0f);
  EXPECT_EQ(read.quant, 0);
  EXPECT_EQ(read.bonus_Legendary_Collider, 0.0);  // the load rule makes it 100
  // The power keeps the lowest int although the mantissa beside it was reset, so the two halves of
  // a big number are repaired independently.
  EXPECT_EQ(read.scoreAll_Pow, std::numeric_limits<int>::min());
  for (auto [a, b] : {std::pair{read.antimatterScore, r.antimatterScore}, {read.knowledge, r.knowledge},
                      {read.knowledgeAchive, r.knowledgeAchive}, {read.prestigeScore_Achive, r.prestigeScore_Achive}})
    EXPECT_TRUE(SameBits(a, b)) << a << " vs " << b;
  EXPECT_TRUE(SameBits(read.technoResurs, r.technoResurs));
  // The largest double passes because this field is a double. The repair for being too large for a
  // float does not apply to it.
  EXPECT_TRUE(SameBits(read.colliderMultiplier, r.colliderMultiplier));
  ASSERT_EQ(read.fillingNow_AILine.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(SameBits(read.fillingNow_AILine[i], r.fillingNow_AILine[i]));
  // Check on the unrepaired record must report the same lines as the read did, so the two cannot
  // drift apart in their rules or their wording.
  EXPECT_THAT(r.Check(), ::testing::UnorderedElementsAreArray(repairs));
}

TEST(SaveMainJson, NestedTextsStayEscapedStrings) {
  SaveMain r;
  r.onlineBonuses = R"({"energy_Timer":5})";
  // The trailing line feed is a real control character here. JSON does not allow one inside a
  // string, so the writer must turn it into a backslash and an n.
  r.historyParticipations_Online = "{\"events\":[]}\n";
  const std::string text = r.ToJson();
  // The expected texts are raw strings, so the backslashes in them are characters that must stand
  // in the saved form.
  EXPECT_THAT(text, HasSubstr(R"("onlineBonuses":"{\"energy_Timer\":5}")"));
  EXPECT_THAT(text, HasSubstr(R"("historyParticipations_Online":"{\"events\":[]}\n")"));
  const auto j = Engine::Json::Parse(text);
  // A nested record must stay a string and not become a JSON object, because the field is a text
  // that its owner parses later.
  EXPECT_TRUE((*j)["onlineBonuses"].is_string());
  SaveMain read;
  ASSERT_TRUE(SaveMain::FromJson(text, read));
  EXPECT_EQ(read.onlineBonuses, r.onlineBonuses);
  EXPECT_EQ(read.historyParticipations_Online, r.historyParticipations_Online);
}

TEST(SaveMainJson, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  SaveMain read;
  ASSERT_TRUE(SaveMain::FromJson(
      R"({"quant":5,"aMemberFromTheFuture":{"x":[1,2]},"profit_Bust":[2.5],"dateSV":[2023,1,2,3,4,5]})", read));
  EXPECT_EQ(read.quant, 5);
  // A saved array replaces the default as a whole: the single 2.5 stays a single entry and is not
  // padded to nine with ones.
  EXPECT_EQ(*read.profit_Bust, std::vector<double>{2.5});
  EXPECT_EQ(*read.cost_Bust, std::vector<double>(9, 1.0));
  // A missing level must stay at the record's -1. Clearing absent members to zero would change it
  // to another level.
  EXPECT_EQ(read.energy_UpTecno_Lv, -1);
  EXPECT_EQ(read.dateSV, (std::vector<int>{2023, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(read.atomsNumber.empty());
}

// As the original game's writer puts it: compact, floats in their shortest round-trip form with
// exponents written "E+"/"E-", doubles at full precision, whole floats with ".0", members in
// field order, the nested texts escaped.
TEST(SaveMainJson, ATextOfTheOriginalWriterLoads) {
  const std::string original =
      R"({"quant":250,"quantAchive":910,"scoreAll":0.0,"scoreAll_Pow":412,"scoreAll_Value":4.1234565,)"
      R"("scoreNow":0.0,"scoreNow_Pow":411,"scoreNow_Value":9.999999,"antimatterScore":1.2345678E+15,)"
      R"("neitrinoScore":3.5E-05,"atomLvlNow":354,"tapsAll":17,"maxAtomsLVL":401,"sciensStatus":12,)"
      R"("atomsNumber":[400,399,-1,398,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15],"reactorFilling_Bonus_Lvl":[1,0,0,0,2,0],)"
      R"("knowledge":0.1,"byCardsSlots":[true,false,false],"technoResurs":1.7976931348623157E+308,)"
      R"("profit_Bust":[1.0,1.1,1.2100000000000002,1.0,1.0,1.0,1.0,1.0,1.0],"dateSV":[2023,11,2,23,59,58],)"
      R"("knowScient":[12.5,0.333333343,-1.0E-10],"colliderMultiplier":1.0E+25,"trapStatus":[true,true,false],)"
      R"("onlineBonuses":"{\"antimater_inc_Timer\":30,\"antimater_WorkNum\":1}","playerName":"Jo\u00e3o",)"
      R"("curentTimeToEnd":-5})";
  SaveMain r;
  std::vector<std::string> problems;
  // The repair line prints the parsed number in this writer's form, so the text's -1.0E-10 is
  // reported as -1e-10.
  ASSERT_TRUE(SaveMain::FromJson(original, r, &problems));
  // A knowledge profit below zero is none; everything else is a value the game can hold.
  EXPECT_THAT(problems, ::testing::ElementsAre("knowScient[2]: found -1e-10, used 0"));
  EXPECT_EQ(r.quant, 250);
  EXPECT_EQ(r.scoreAll_Pow, 412);
  // Exact equality is fair for these floats, because a shortest round-trip text must lead back to
  // the very same float as the literal.
  EXPECT_EQ(r.scoreAll_Value, 4.1234565f);
  EXPECT_EQ(r.scoreNow_Value, 9.999999f);
  EXPECT_EQ(r.antimatterScore, 1.2345678e15f);
  EXPECT_EQ(r.neitrinoScore, 3.5e-5f);
  EXPECT_EQ(r.knowledge, 0.1f);
  // This is the largest finite double; a reader that rounds it up would give infinity, which would
  // then be repaired to 0.
  EXPECT_EQ(r.technoResurs, 1.7976931348623157e308);
  EXPECT_EQ((*r.profit_Bust)[2], 1.2100000000000002);
  EXPECT_EQ(r.knowScient, (std::vector<float>{12.5f, 0.333333343f, 0.0f}));
  EXPECT_EQ(r.colliderMultiplier, 1.0e25);
  // The third entry is -1, the mark of an empty slot, so it is a valid value and all twenty
  // entries stay.
  EXPECT_EQ(r.atomsNumber.size(), 20u);
  EXPECT_EQ(r.byCardsSlots, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(r.trapStatus, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(r.onlineBonuses, R"({"antimater_inc_Timer":30,"antimater_WorkNum":1})");
  // The escape sits in a raw string, so the reader receives a backslash, a u and four hex digits
  // and must decode them to UTF-8.
  EXPECT_EQ(r.playerName, "João");
  // A negative value is accepted in this field, although most counts and timers below zero are
  // reset to 0.
  EXPECT_EQ(r.curentTimeToEnd, -5);
  EXPECT_EQ(*r.cost_Bust, std::vector<double>(9, 1.0));  // not in the old text
}

// One refused text: a label for the failure trace, the text itself, and a part of the first
// problem reported. Matching just a part leaves the rest of the message, such as a parser's own
// detail, free to change.
struct BadText {
  const char* what;
  std::string text;
  const char* problemMentions;
};

// Only a text that does not parse as a JSON object is refused.
TEST(SaveMainJson, TextsThatAreNoJsonObjectAreRefusedAndChangeNothing) {
  const std::string late = LateGameRecord().ToJson();
  const std::vector<BadText> cases = {
      {"empty", "", "not JSON"},
      {"cut off", late.substr(0, late.size() / 2), "not JSON"},
      {"not an object", "[1,2,3]", "not a JSON object"},
      {"a string", "\"SVM\"", "not a JSON object"},
  };
  for (const BadText& c : cases) {
    SCOPED_TRACE(c.what);
    // The target starts as a full late game and not as a blank record, so a read that clears it or
    // fills some fields before refusing the text changes its JSON and is caught.
    SaveMain out = LateGameRecord();
    const std::string before = out.ToJson();
    std::vector<std::string> problems;
    EXPECT_FALSE(SaveMain::FromJson(c.text, out, &problems));
    // This must stop the case, since calling front on an empty vector is undefined.
    ASSERT_FALSE(problems.empty());
    EXPECT_THAT(problems.front(), HasSubstr(c.problemMentions));
    EXPECT_EQ(out.ToJson(), before);
  }
}

// One damaged value: a label, the member as a JSON name and value without the outer braces, and
// the exact line the read must report.
struct RepairedText {
  const char* what;
  std::string member;
  // The one repair made.
  const char* repair;
};

// The values of the texts that the record once refused as a whole are repaired one by one; the
// rest of the record (here quantAchive) loads as saved.
TEST(SaveMainJson, ValuesTheGameCannotHoldAreRepairedOneByOne) {
  // What is used depends on the damage. A level outside its table goes to the nearest end: 2360
  // becomes 2359 and -3 becomes 0. A fraction loses its part after the point, so 1.5 gives 1. A
  // value of the wrong kind or beyond 32 bits takes the default, which for an atom slot is -1 and
  // not 0.
  const std::vector<RepairedText> cases = {
      {"int as text", R"("quant":"12")", R"(quant: found "12", used 0)"},
      {"int beyond 32 bits", R"("quant":3000000000)", "quant: found 3000000000, used 0"},
      {"fraction in an int", R"("tapsAll":1.5)", "tapsAll: found 1.5, used 1"},
      {"mantissa as text", R"("scoreNow_Value":"lots")", R"(scoreNow_Value: found "lots", used 0)"},
      {"string as number", R"("idPlayer":5)", R"(idPlayer: found 5, used "")"},
      {"array as text", R"("dateSV":"2024-01-01")", R"(dateSV: found "2024-01-01", used the default of 0 entries)"},
      {"bad array element", R"("atomsNumber":[1,"x"])", R"(atomsNumber[1]: found "x", used -1)"},
      {"atom level past the last", R"("atomsNumber":[0,1,2360])", "atomsNumber[2]: found 2360, used 2359"},
      {"atom level below empty", R"("atomsNumber":[-2])", "atomsNumber[0]: found -2, used -1"},
      {"rod level past the top", R"("rodsNumber":[37])", "rodsNumber[0]: found 37, used 36"},
      {"reactor level", R"("ReactorLvl":25)", "ReactorLvl: found 25, used 24"},
      {"creation level", R"("atomLvlNow":-1)", "atomLvlNow: found -1, used 0"},
      {"highest level", R"("maxAtomsLVL":99999)", "maxAtomsLVL: found 99999, used 2359"},
      {"energy shop past its table", R"("createSpeedUP_Lv":51)", "createSpeedUP_Lv: found 51, used 50"},
      {"negative shop level", R"("weightPerstigeUP_Lv":-3)", "weightPerstigeUP_Lv: found -3, used 0"},
      {"research past its table", R"("slotUp_Research":10)", "slotUp_Research: found 10, used 9"},
      {"negative research level", R"("neitrinoLvl_Research":-1)", "neitrinoLvl_Research: found -1, used 0"},
      {"techno level below unbought", R"("energy_UpTecno_Lv":-2)", "energy_UpTecno_Lv: found -2, used -1"},
      {"legendary level", R"("legendLevel":[1,50])", "legendLevel[1]: found 50, used 49"},
      {"trap volume level", R"("levelVolumeTraps":[28])", "levelVolumeTraps[0]: found 28, used 27"},
      {"medal count", R"("allRecievedMedals":6)", "allRecievedMedals: found 6, used 5"},
  };
  for (const RepairedText& c : cases) {
    SCOPED_TRACE(c.what);
    SaveMain out;
    std::vector<std::string> repairs;
    // For the first case the text becomes {"quant":"12","quantAchive":77}. The second member
    // follows the damaged one, so the test also shows that reading goes on after a repair.
    ASSERT_TRUE(SaveMain::FromJson("{" + c.member + R"(,"quantAchive":77})", out, &repairs));
    // ElementsAre allows exactly one line, so a repair that touches or reports a second field
    // fails.
    EXPECT_THAT(repairs, ::testing::ElementsAre(c.repair));
    EXPECT_EQ(out.quantAchive, 77);
    // A repaired record must pass its own check; otherwise the next save and load would repair it
    // again.
    EXPECT_THAT(out.Check(), ::testing::IsEmpty());
  }
}

// Values that a load rule handles are the load rule's: they read as saved.
TEST(SaveMainJson, ValuesTheLoadRulesHandleAreLeftToThem) {
  // These look wrong on purpose: a status of -1, the 30th of February, a nested text that is not
  // JSON. A repair line for any of them would mean that the read had stepped in ahead of the load
  // rule.
  for (const char* text : {R"({"sciensStatus":43})", R"({"sciensStatus":-1})", R"({"dateSV":[]})",
                           R"({"dateSV":[2024,2,30,0,0,0]})", R"({"onlineBonuses":"not json"})",
                           R"({"curentTimeToEnd":-5})", R"({"bonus_Legendary_Sciens":0})"}) {
    SaveMain r;
    std::vector<std::string> problems;
    EXPECT_TRUE(SaveMain::FromJson(text, r, &problems)) << text;
    EXPECT_THAT(problems, ::testing::IsEmpty()) << text;
  }
}

// ---- packers and unpackers -------------------------------------------------------------------

class SaveMainArrays : public ::testing::Test {
 protected:
  void SetUp() override {
    // A memory store keeps these tests off the machine's real preferences.
    PlayerPrefs::UseMemoryStore();
    // The unpackers do nothing when no saved game is stored under this key. An empty object is
    // enough, because the tests put their arrays straight into the record.
    PlayerPrefs::SetString("SVM", "{}");
    scene_ = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
  }
  void TearDown() override { scene_.reset(); }

  // Builds a scene object with one component and hands back a plain pointer. The tests do not
  // delete it, and it must not be used after TearDown has reset the scene.
  template <class T>
  T* Make(const char* name) {
    return scene_->CreateObject(name)->AddComponent<T>();
  }
  // The variant equals the index, so s[2] is also the scientist of variant 2, and each one has a
  // study slot of its own.
  std::vector<Scientist*> Scientists(int n) {
    std::vector<Scientist*> out;
    for (int i = 0; i < n; ++i) {
      Scientist* s = Make<Scientist>("Scientist");
      s->scienstVariant = i;
      s->univerSlot = Make<UniversSlots>("Univer");
      out.push_back(s);
    }
    return out;
  }

  std::unique_ptr<Engine::Scene> scene_;
};

TEST_F(SaveMainArrays, FourSavedLegendsWithFiveSeatsLoadTheFourAndAnEmptyFifth) {
  LogCapture log;
  std::vector<LegendaryScientist*> legends;
  for (int i = 0; i < 5; ++i) legends.push_back(Make<LegendaryScientist>("Legend"));
  SaveMain r;
  // The three arrays run in parallel, one entry for each seat: seat 0 has variant 3, level 10 and
  // no study time. They hold four entries for five seats, so the unpacker must extend them before
  // it reads the fifth.
  r.legendVariant = {3, 1, 4, 0};
  r.legendLevel = {10, -1, 7, 2};
  r.legendStudyTimer = {0, 0, 90, -5};
  r.GetLegendScientist(legends);
  // The message is logged once, for the one seat that had no saved entry.
  EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "Enter to Reset Leg Enegro"), 1);
  // The record itself is extended, with -1 for the missing seat in both arrays, and the four saved
  // entries keep their places.
  EXPECT_EQ(r.legendLevel, (std::vector<int>{10, -1, 7, 2, -1}));
  EXPECT_EQ(r.legendVariant, (std::vector<int>{3, 1, 4, 0, -1}));
  EXPECT_EQ(legends[0]->levelNow, 10);
  EXPECT_EQ(legends[0]->variant, 3);
  EXPECT_EQ(legends[1]->levelNow, -1);
  EXPECT_EQ(legends[2]->timerStudy, 90);
  // The saved -5 loads as 0, so a legend does not start with a negative study time.
  EXPECT_EQ(legends[3]->timerStudy, 0);
  EXPECT_EQ(legends[4]->levelNow, -1);
}

TEST_F(SaveMainArrays, SavedStudyTimersOfOnePerScientistSurviveTheOldFormsFixUp) {
  std::vector<Scientist*> s = Scientists(3);
  SaveMain r;
  r.timerStudy = {0, 600, 45};  // written by the current save; scinsNum is never written
  r.GetStudyScientist(s);
  // The empty array is filled with -1 for each scientist, and that must leave the timers alone:
  // they are then read by position, so 600 goes to scientist 1 and 45 to scientist 2.
  EXPECT_EQ(r.scinsNum, (std::vector<int>{-1, -1, -1}));
  EXPECT_FALSE(s[0]->Studying());
  EXPECT_EQ(s[1]->univerSlot->timer, 600);
  EXPECT_EQ(s[2]->univerSlot->timer, 45);
  // The slot must also be marked as filling; the timer is not the whole state of a running study.
  EXPECT_TRUE(s[2]->univerSlot->filling);
}

TEST_F(SaveMainArrays, TheOldStudyFormFindsScientistsByVariant) {
  std::vector<Scientist*> s = Scientists(3);
  SaveMain r;
  r.scinsNum = {2, 7, -1};  // variant 7 does not sit in the lab
  // The timers belong to the entries of scinsNum. Entry 0 gives 500 to variant 2, entry 1 names
  // variant 7 and its 20 goes to nobody, and entry 2 is -1 and has no timer beside it, so the
  // shorter array must not be read there.
  r.timerStudy = {500, 20};
  r.GetStudyScientist(s);
  EXPECT_EQ(s[2]->univerSlot->timer, 500);
  // Reading by position would have put the 500 on this scientist instead.
  EXPECT_FALSE(s[0]->Studying());
  EXPECT_FALSE(s[1]->Studying());
}

TEST_F(SaveMainArrays, StudyTimersAreSavedNeverBelowZero) {
  std::vector<Scientist*> s = Scientists(3);
  s[0]->univerSlot->timer = -4;
  s[1]->univerSlot->timer = 30;
  SaveMain r;
  r.SetStudyScientist(s);
  // The -4 is saved as 0 and the 30 as it is. The third slot's timer was not set and is saved as
  // 0, so the array still has one entry per scientist.
  EXPECT_EQ(r.timerStudy, (std::vector<int>{0, 30, 0}));
}

TEST_F(SaveMainArrays, MedalTimersAreSavedForTheReceivedMedalsOnly) {
  std::vector<MedalsIcon*> medals;
  for (int i = 0; i < 5; ++i) {
    MedalsIcon* m = Make<MedalsIcon>("Medal");
    m->reloadTimer = 100 + i;
    m->numberUses = i;
    m->workingTimer = 10 * i;
    medals.push_back(m);
  }
  SaveMain r;
  // Two medals are received, so the values of the first two are stored and the other three places
  // are 0, although those icons carry timers of 102 to 104. The arrays keep five entries whatever
  // the count is.
  r.SetMEdals(medals, 2);
  EXPECT_EQ(r.timerMedals, (std::vector<int>{100, 101, 0, 0, 0}));
  EXPECT_EQ(r.quaUses, (std::vector<int>{0, 1, 0, 0, 0}));
  EXPECT_EQ(r.workingTimer, (std::vector<int>{0, 10, 0, 0, 0}));

  // Loading: nothing without received medals; empty arrays become zeros first.
  for (MedalsIcon* m : medals) m->reloadTimer = 7;
  SaveMain empty;
  // With a count of 0 the call leaves the icons alone, so the 7 set above stays.
  empty.GetMedals(medals, 0);
  EXPECT_EQ(medals[0]->reloadTimer, 7);
  // With any medal received, the empty arrays are first made five zeros and then unpacked. The
  // last icon goes from 7 to 0 as well, although just three medals count as received.
  empty.GetMedals(medals, 3);
  EXPECT_EQ(empty.timerMedals, std::vector<int>(5, 0));
  EXPECT_EQ(medals[4]->reloadTimer, 0);
}

TEST_F(SaveMainArrays, UnpackersDoNothingWithoutASavedGame) {
  // Removes the key that SetUp stored, so the record has timers to unpack but there is no saved
  // game behind them.
  PlayerPrefs::DeleteKey("SVM");
  std::vector<Scientist*> s = Scientists(2);
  s[0]->univerSlot->timer = 0;
  SaveMain r;
  // Either of these timers would start a study if it were unpacked.
  r.timerStudy = {100, 100};
  r.GetStudyScientist(s);
  EXPECT_FALSE(s[0]->Studying());
  // The step that fills this array with -1 must be skipped too: the test for a saved game comes
  // before any change to the record.
  EXPECT_TRUE(r.scinsNum.empty());
}

}  // namespace
