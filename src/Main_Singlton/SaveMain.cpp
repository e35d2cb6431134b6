#include "Main_Singlton/SaveMain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "Atoms/Atom.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/Trap.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/UpTechnoProgress.h"
#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalsIcon.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"
#include "Sciens/AI/DataBaseAI.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Scientist.h"
#include "Shop/GiftShops.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

// Top levels the game can reach. A value beyond them was not written by the game.
constexpr int kLastAtomLevel = DataBase::maxAtomLvl - 1;
constexpr int kLastRodLevel = DataBaseReactor::rodLevels - 1;
constexpr int kLastTrapVolumeLevel = DataBaseCollider::lastVolumeLevel;
// The lab: 18 portraits of scientists with levels 0 to 24, nine legends.
constexpr int kPortraits = 18;
constexpr int kScientistLevels = 25;
constexpr int kLegends = 9;

static_assert(SaveMain::rodSlots * DataBaseReactor::rodLevels == DataBaseReactor::maxLvl_Eczo,
              "the reactor is full when every slot holds a rod of the top level");
static_assert(SaveMain::reactorBonuses == ReactorProgress::all_reactor_Bonus_Quantity);
static_assert(SaveMain::medalCount == DataMedals::medalCount);
static_assert(SaveMain::aiLines == DataBaseAI::lineCount);
static_assert(SaveMain::cardSlots == CardProgress::cardSlots);
static_assert(SaveMain::cardValues == DataBaseCardGenerator::quaDifferentBonuses);
static_assert(SaveMain::lineCount == DataBaseComputer::MaxQua_Lines);

bool HasSave() { return Engine::PlayerPrefs::HasKey("SVM"); }

template <class T>
T At(const std::vector<T>& v, size_t i, T fallback) {
  return i < v.size() ? v[i] : fallback;
}

void Warn(const std::string& what) { Engine::Debug::LogWarning("Save: " + what); }

// ---- the repair ------------------------------------------------------------------------------

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTop = SaveMain::countTop;

// What a value outside its range becomes.
enum class Outside { Clamp, Reset };

// The range of one field, or of each entry of an array field. Numbers outside it (or beyond
// the field's type) are clamped or reset to the default (the fresh record's value; fill for an
// array's entries); a number that is not finite, and a value of the wrong kind, is reset. An
// array keeps at most `longest` entries, a text at most `longest` bytes (a longer text is
// reset: cut, it would no longer be what its owner wrote).
struct Rule {
  double lo = -kInf;
  double hi = kInf;
  Outside below = Outside::Clamp;
  Outside above = Outside::Clamp;
  double fill = 0;
  std::size_t longest = std::numeric_limits<std::size_t>::max();
};

Rule Reset(Rule r) {
  r.below = r.above = Outside::Reset;
  return r;
}
// Values of a table (levels, indices, flags): clamped into it.
Rule Between(double lo, double hi) { return Rule{lo, hi}; }
// A level of a table of `levels` levels (0 .. levels).
Rule Level(int levels) { return Between(0, levels); }
// Counters, timers and amounts have no table: one below 0 or beyond what any game reaches
// (near the end of an int, for the counters) is reset to its default.
Rule Count() { return Reset(Between(0, kTop)); }
Rule Amount() { return Reset(Between(0, kInf)); }
Rule Array(std::size_t longest, Rule each = {}, double fill = 0) {
  each.longest = longest;
  each.fill = fill;
  return each;
}
Rule Text(std::size_t longest) {
  Rule r;
  r.longest = longest;
  return r;
}

// The nested JSON texts of the online records and the player's own names.
constexpr std::size_t kLongestText = std::size_t{1} << 20;
constexpr std::size_t kLongestName = 256;

// The number of levels of the 23 research branches.
constexpr std::pair<const char*, int> kResearchLevels[] = {
    {"antimaterMiningLvl_Research", 200}, {"antimaterOfflineLvl_Research", 175},
    {"autoMergingLvl_Research", 100},     {"moreKnowLvl_Research", 61},
    {"offlineKnowLvl_Research", 175},     {"slotUp_Research", 9},
    {"reactorLvl_Research", 200},         {"neitrinoLvl_Research", 200},
    {"studySpeedLvl_Research", 42},       {"carriageCollLvl_Research", DataBaseResearh::carriageMaxLvl},
    {"antCollLvl_Research", 80},          {"particlCollLvl_Research", 80},
    {"firstMedal_lvl", 7},                {"secondMedal_lvl", 7},
    {"thirdedal_lvl", 7},                 {"fourthMedal_lvl", 7},
    {"reactorMaxExzo_Research", 11},      {"compLine_Profit_lvl", 200},
    {"compLine_Prestige_lvl", 200},       {"compLine_Offline_lvl", 43},
    {"disc_StartGeneratorCard_lvl", 200}, {"more_fragments_lvl", 99},
    {"more_Drawing_lvl", 99}};

using Rules = std::unordered_map<std::string_view, Rule>;

// The record's field names, and those of its arrays.
struct FieldNames {
  std::vector<std::string_view> names, arrays;
  template <class T>
  void operator()(std::string_view name, T&) {
    names.push_back(name);
    if constexpr (Engine::Json::detail::IsVector<T>::value || Engine::Json::detail::IsSharedVector<T>::value)
      arrays.push_back(name);
  }
};

const Rules& FieldRules() {
  static const Rules rules = [] {
    Rules r;
    for (const char* name : {"quant", "quantAchive", "tapsAll", "tapsAll_Achive", "autoMerging",
                             "weghtprestigeIncrease", "allAtomsCreated_Achive", "timeInGame_Achive",
                             "coughtParticle_Achive", "resetPrestige_Achive", "actionCount", "MainTechoPoints",
                             "MainTechoPoints_Ach", "allCompleted", "goldBilet", "handleDistrb_Current",
                             "neironReady", "all_ordered_Neiron", "all_ordered_Quant_Neiron", "neiron_in_Porduct",
                             "startGen_TotalVal", "startGen_Drawing_Cost", "totalCreatedCards",
                             "already_Purchased", "quaDrawingByNow", "mainOnlineScore",
                             // The boosts' seconds left: a negative time is no boost (the load rule).
                             "energyTimer", "antimaterTimer", "creatorTimer",
                             // Seconds left of the generation: 0 and below mean it does not run.
                             "time_generation"})
      r[name] = Count();
    // Amounts: never below 0 and finite.
    for (const char* name : {"scoreAll", "scoreNow", "antimatterScore", "neitrinoScore", "prestigeScore_Achive",
                             "antimatterScore_Achive", "knowledge", "knowledgeAchive", "technoResurs",
                             "colliderAttempt", "colliderBoxAntimaterNow", "val_Now_NeironCreated",
                             "allCardDrawing", "generatrProgress"})
      r[name] = Amount();
    // Mantissas of the big numbers: any finite value.
    r["scoreAll_Value"] = r["scoreNow_Value"] = Rule{};
    // Zero stands for "never set" and becomes 100 (1 for the multiplier) by the load rules, so
    // a value below zero reads as that zero.
    r["bonus_Legendary_Sciens"] = r["bonus_Legendary_Reactor"] = Count();
    r["bonus_Legendary_Collider"] = r["colliderMultiplier"] = Amount();
    // A divisor of the start price; zero and below become 1 when the generator starts.
    r["discount_StartGenAntimater"] = Amount();

    r["atomLvlNow"] = r["maxAtomsLVL"] = r["maxAtomsLVL_Now"] = Level(kLastAtomLevel);
    r["atomsNumber"] = Array(SaveMain::fieldSlots, Between(-1, kLastAtomLevel), -1);
    r["rodProdLvl"] = Level(DataBaseReactor::prodLevels - 1);
    r["ReactorLvl"] = Level(ReactorProgress::lastReactorLvl);
    // Each bonus is chosen at most once per reactor level.
    r["reactorFilling_Bonus_Lvl"] = Array(SaveMain::reactorBonuses, Level(ReactorProgress::lastReactorLvl + 1));
    r["rodsNumber"] = Array(SaveMain::rodSlots, Between(-1, kLastRodLevel), -1);
    // A slot is open exactly when its entry is 1.
    r["openSlotsForRods"] = Array(SaveMain::rodSlots, Reset(Between(0, 1)));

    // Shop levels: the saved energy-shop levels never pass their tables' last index; the other
    // shops may stand one past their last price (the line is complete).
    r["createSpeedUP_Lv"] = Level(UpgradeMoney::createSpeedLength - 1);
    r["twoAtomsChanceUP_Lv"] = Level(UpgradeMoney::twoAtomsLength - 1);
    r["atomPlusOneLvlUP_Lv"] = Level(UpgradeMoney::atomPlusOneLength - 1);
    r["offlineUP_Lv"] = Level(UpgForAntimater::offlineLength);
    r["amnimaterBoost_Lv"] = Level(UpgForAntimater{}.antimatterBust_maxLvl);
    r["mergeAtomPlusUPNew_Lv"] = Level(UpgForAntimater::mergeAtomPlusLength);
    r["morePreatigeUP_Lv"] = Level(UpgForAntimater::morePreatigeLength);
    r["weightPerstigeUP_Lv"] = Level(UpgForAntimater::weightPerstigeLength);
    r["rwrdEnergyBonusUP_Lv"] = Level(UpForReward{}.maxLvl);

    // Research: 0 up to the branch's number of levels. Slot-up and the medals are clamped the
    // same way by the research model's start (a saved 12 starts as 9).
    for (const auto& [name, levels] : kResearchLevels) r[name] = Level(levels);

    // The data centre.
    r["allOpenLine"] = Level(DataBaseComputer::MaxQua_Lines);
    r["allOpenTechnology"] = r["gettingTechnoPoints"] = Level(DataBaseComputer::MaxQua_Reseach);
    r["current_Lvl"] = Array(SaveMain::lineCount, Level(DataBaseComputer::MaxLvl_UPComputer - 1));
    // A boost divides or multiplies: one that is not above zero is new again.
    const Rule boost = Reset(Between(std::numeric_limits<double>::denorm_min(), kInf));
    r["profit_Bust"] = r["cost_Bust"] = r["speed_Bust"] = Array(SaveMain::lineCount, boost, 1.0);
    r["timeFill_Now"] = Array(SaveMain::lineCount, Amount());
    r["goldTranzistor_profit_Bust"] = r["goldTranzistor_cost_Bust"] = r["goldTranzistor_speed_Bust"] =
        Array(SaveMain::lineCount, Amount());
    // A milestone outside 0..8 is read as the one its line's level has reached (after reading).
    r["limitProgressLvl"] = Array(SaveMain::lineCount);
    // Techno upgrades: -1 (not bought) up to one past the last entry of each table.
    static const UpTechnoProgress tables;
    auto techno = [](const auto& table, int lowest) { return Between(lowest, static_cast<double>(table.size())); };
    r["energy_UpTecno_Lv"] = techno(tables.energy_UpTecno_Icn, -1);
    r["knowledge_UpTecno_Lv"] = techno(tables.knowledge_UpTecno_Icn, -1);
    r["neitrino_UpTecno_Lv"] = techno(tables.neitrino_UpTecno_Icn, -1);
    r["antimater_UpTecno_Lv"] = techno(tables.antimater_UpTecno_Icn, -1);
    r["autoMerge_UpTechno_Lv"] = techno(tables.autoMerge_UpTechno_Icn, 0);
    r["trapCollider_UpTecno_Lv"] = techno(tables.trapCollider_UpTecno_Icn, -1);
    r["chargeCollider_UpTecno_Lv"] = techno(tables.chargeCollider_UpTecno_Icn, -1);
    r["cardGenerationSpeed_UpTecno_Lv"] = techno(tables.cardGenerationSpeed_UpTecno_Inc, -1);
    r["drawingCost_UpTecno_Lv"] = techno(tables.drawingCost_UpTecno_Inc, -1);

    // The save time: six numbers; whether they are a date, the load decides.
    r["dateSV"] = Array(SaveMain::dateFields);

    // Scientists: 18 portraits (-1 on an empty seat), levels 0 to 24 (-1 not hired).
    r["photoScient"] = r["scinsNum"] = Array(SaveMain::scientistSeats, Between(-1, kPortraits - 1), -1);
    r["lvlScient"] = Array(SaveMain::scientistSeats, Between(-1, kScientistLevels - 1), -1);
    r["knowScient"] = Array(SaveMain::scientistSeats, Amount());
    r["timerRewScient"] = r["timerStudy"] = Array(SaveMain::scientistSeats, Count());
    r["univerSlotBought"] = Array(SaveMain::scientistSeats);
    // Legendary seats: nine legends (-1 empty), levels 0 to 49 (-1 not hired).
    r["legendVariant"] = Array(SaveMain::legendarySeats, Between(-1, kLegends - 1), -1);
    r["legendLevel"] = Array(SaveMain::legendarySeats, Between(-1, DataBaseSciens::legendaryLevels - 1), -1);
    r["legendStudyTimer"] = Array(SaveMain::legendarySeats, Count());

    // The collider's traps and the medals.
    r["trapStatus"] = Array(SaveMain::trapCount);
    r["levelVolumeTraps"] = Array(SaveMain::trapCount, Level(kLastTrapVolumeLevel));
    r["profitTraps"] = Array(SaveMain::trapCount, Amount());
    r["allRecievedMedals"] = Level(SaveMain::medalCount);
    r["timerMedals"] = r["quaUses"] = r["workingTimer"] = Array(SaveMain::medalCount, Count());

    // The AI lab's lines.
    r["all_fillings_AILine"] = r["neironWorksAt_AILine"] = Array(SaveMain::aiLines, Count());
    r["fillingNow_AILine"] = Array(SaveMain::aiLines, Amount());

    // The gifts: ready below 0, and a time above the gift time starts over (its full time).
    r["timerGitf_Anitmater"] = r["timerGitf_Quants"] = Level(GiftShops::gitfTime_Base);

    // The module generator: a drawing per five atom levels reached.
    r["drawingGets_lvl"] = Level(DataBase::maxAtomLvl / DataBaseCardGenerator::atomQua_ToGetDrawings);
    const int mostKinds = *std::max_element(DataBaseCardGenerator::bonusQuanityInCard.begin(),
                                            DataBaseCardGenerator::bonusQuanityInCard.end());
    // Reserved: always empty.
    r["bySlotForEnergoCard"] = Array(0);
    r["byCardsSlots"] = Array(SaveMain::cardSlots);
    r["cardLvl"] = Array(SaveMain::cardSlots, Between(-1, DataBaseCardGenerator::maxLvl_energo_Card - 1), -1);
    r["cardBonusQuanity"] = Array(SaveMain::cardSlots, Level(mostKinds));
    r["newCardLvl"] = Between(-1, DataBaseCardGenerator::maxLvl_energo_Card - 1);
    r["newCardBonusQuanity"] = Level(mostKinds);
    for (const char* name : {"firstCardBonusValue", "seciondCardBonusValue", "thirdCardBonusValue", "newCardBonusValue"})
      r[name] = Array(SaveMain::cardValues);

    // Texts.
    for (const char* name : {"saveOnlineFirst", "saveOnlineFirst_BonusForProgress", "historyParticipations_Online",
                             "onlineBonuses"})
      r[name] = Text(kLongestText);
    r["idPlayer"] = r["playerName"] = Text(kLongestName);
    // Not listed (any value of its type): the exponents of the big numbers, sciensStatus (a
    // number outside the 43 ranks leaves the rank, the load rule), player_ServerId,
    // eventNumber, curentTimeToEnd and the flags.

    // A rule under a name the record does not have would guard nothing, and an array without
    // one could be of any length.
    FieldNames fields;
    SaveMain().JsonFields(fields);
    for (const auto& [name, rule] : r)
      if (std::find(fields.names.begin(), fields.names.end(), name) == fields.names.end())
        throw std::logic_error("SaveMain: a repair rule for \"" + std::string(name) + "\", which is no field");
    for (std::string_view name : fields.arrays)
      if (!r.contains(name)) throw std::logic_error("SaveMain: the array \"" + std::string(name) + "\" has no rule");
    return r;
  }();
  return rules;
}

// ---- texts of values, for the repair lines

std::string Entries(std::size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

template <class J>
std::string Found(const J& j) {
  if (j.is_number() || j.is_boolean() || j.is_null()) return Engine::Json::Dump(j);
  if (j.is_string()) {
    const std::string& s = j.template get_ref<const std::string&>();
    constexpr std::size_t shown = 40;
    if (s.size() <= shown) return Engine::Json::Dump(j);
    return "a text of " + std::to_string(s.size()) + " bytes";
  }
  if (j.is_array()) return "an array of " + Entries(j.size());
  return "an object";
}

std::string Used(bool v) { return v ? "true" : "false"; }
std::string Used(int v) { return std::to_string(v); }
// The shortest text that reads back to the number (0, 1.5, 1e+20).
template <class F>
std::string Shortest(F v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("?");
}
std::string Used(float v) { return Shortest(v); }
std::string Used(double v) { return Shortest(v); }
std::string Used(const std::string& v) {
  if (v.empty()) return "\"\"";
  return Engine::Json::Dump(Engine::Json::ordered_json(v));
}

// Reads one object into a fresh record, field by field, repairing what the game cannot hold.
// J is a Document as parsed, or an ordered_json as just written (for Check).
template <class J>
class RepairingReader {
 public:
  RepairingReader(const J& object, std::vector<std::string>& repairs) : object_(object), repairs_(repairs) {}

  template <class T>
  void operator()(std::string_view name, T& field) {
    const auto it = object_.find(name);
    if (it == object_.end()) return;
    const Rules& rules = FieldRules();
    const auto rule = rules.find(name);
    Read(std::string(name), *it, field, rule == rules.end() ? Rule{} : rule->second);
  }

 private:
  void Repaired(const std::string& path, const std::string& found, const std::string& used) {
    repairs_.push_back(path + ": found " + found + ", used " + used);
  }

  // A number into the rule's range; nothing when it must be reset.
  static std::optional<double> Ranged(double v, const Rule& rule) {
    if (std::isnan(v)) return std::nullopt;
    if (v < rule.lo) return rule.below == Outside::Clamp ? std::optional<double>(rule.lo) : std::nullopt;
    if (v > rule.hi) return rule.above == Outside::Clamp ? std::optional<double>(rule.hi) : std::nullopt;
    return v;
  }

  // Integers: any JSON number, cut to a whole number, into the rule's range and the int's.
  std::optional<int> Int(const J& j, const Rule& rule) {
    std::optional<double> d;
    if (j.is_number_integer() && !j.is_number_unsigned()) {
      d = static_cast<double>(j.template get<std::int64_t>());
    } else if (j.is_number_unsigned()) {
      d = static_cast<double>(j.template get<std::uint64_t>());
    } else if (j.is_number_float()) {
      d = std::trunc(j.template get<double>());
    }
    if (!d) return std::nullopt;
    Rule r = rule;
    r.lo = std::max(r.lo, static_cast<double>(std::numeric_limits<int>::min()));
    r.hi = std::min(r.hi, static_cast<double>(std::numeric_limits<int>::max()));
    const std::optional<double> v = Ranged(*d, r);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
  }

  // Floats read as the shortest text was written (TryToFloat), so every value keeps its bits;
  // a finite number beyond the float range is too large (above its range), not infinite.
  std::optional<float> Float(const J& j, const Rule& rule) {
    const std::optional<float> f = Engine::Json::TryToFloat(j);
    if (!f) return std::nullopt;
    double v = *f;
    if (std::isinf(v) && j.is_number()) v = Engine::Json::TryToDouble(j).value_or(v);
    if (!std::isfinite(v)) return std::nullopt;
    Rule r = rule;
    r.lo = std::max(r.lo, -static_cast<double>(std::numeric_limits<float>::max()));
    r.hi = std::min(r.hi, static_cast<double>(std::numeric_limits<float>::max()));
    const std::optional<double> ranged = Ranged(v, r);
    if (!ranged) return std::nullopt;
    // In range: the float as read, bit for bit (-0 included).
    return *ranged == v ? *f : static_cast<float>(*ranged);
  }

  std::optional<double> Double(const J& j, const Rule& rule) {
    const std::optional<double> d = Engine::Json::TryToDouble(j);
    if (!d || !std::isfinite(*d)) return std::nullopt;
    return Ranged(*d, rule);
  }

  // One value; nothing when it is to be reset.
  template <class T>
  std::optional<T> Value(const J& j, const Rule& rule) {
    if constexpr (std::same_as<T, bool>) {
      if (j.is_boolean()) return j.template get<bool>();
      return std::nullopt;
    } else if constexpr (std::same_as<T, int>) {
      return Int(j, rule);
    } else if constexpr (std::same_as<T, float>) {
      return Float(j, rule);
    } else if constexpr (std::same_as<T, double>) {
      return Double(j, rule);
    } else if constexpr (std::same_as<T, std::string>) {
      if (!j.is_string()) return std::nullopt;
      const std::string& s = j.template get_ref<const std::string&>();
      if (s.size() > rule.longest) return std::nullopt;
      return s;
    } else {
      static_assert(sizeof(T) == 0, "a field type the record does not have");
    }
  }

  // Whether the value read is the one the text holds, for the repair line.
  template <class T>
  static bool Same(const J& j, const T& v) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
      return true;  // read only when of the right kind, and then as it is
    } else if constexpr (std::same_as<T, int>) {
      if (j.is_number_integer() && !j.is_number_unsigned()) return j.template get<std::int64_t>() == v;
      if (j.is_number_unsigned()) return v >= 0 && j.template get<std::uint64_t>() == static_cast<std::uint64_t>(v);
      return j.is_number_float() && j.template get<double>() == static_cast<double>(v);
    } else if constexpr (std::same_as<T, float>) {
      const std::optional<float> f = Engine::Json::TryToFloat(j);
      return f && std::memcmp(&*f, &v, sizeof v) == 0;
    } else {
      const std::optional<double> d = Engine::Json::TryToDouble(j);
      return d && std::memcmp(&*d, &v, sizeof v) == 0;
    }
  }

  template <class T>
  void ReadScalar(const std::string& path, const J& j, T& field, const Rule& rule, const T& fallback) {
    std::optional<T> v = Value<T>(j, rule);
    if (!v) {
      Repaired(path, Found(j), Used(fallback));
      field = fallback;
      return;
    }
    if (!Same(j, *v)) Repaired(path, Found(j), Used(*v));
    field = std::move(*v);
  }

  template <class E>
  void ReadArray(const std::string& path, const J& j, std::vector<E>& field, const Rule& rule) {
    if (j.is_null()) {
      field.clear();
      return;
    }
    if (!j.is_array()) {
      Repaired(path, Found(j), "the default of " + Entries(field.size()));
      return;  // the fresh record's default
    }
    const std::size_t n = std::min(j.size(), rule.longest);
    if (n < j.size()) Repaired(path, Found(j), "the first " + Entries(n));
    std::vector<E> read(n);
    const E fill = static_cast<E>(rule.fill);
    for (std::size_t i = 0; i < n; ++i) {
      E element{};
      ReadScalar(path + "[" + std::to_string(i) + "]", j[i], element, rule, fill);
      read[i] = element;
    }
    field = std::move(read);
  }

  template <class T>
  void Read(const std::string& path, const J& j, T& field, const Rule& rule) {
    if constexpr (Engine::Json::detail::IsVector<T>::value) {
      ReadArray(path, j, field, rule);
    } else if constexpr (Engine::Json::detail::IsSharedVector<T>::value) {
      if (!field) field = std::make_shared<typename T::element_type>();
      ReadArray(path, j, *field, rule);
    } else {
      const T fallback = field;
      ReadScalar(path, j, field, rule, fallback);
    }
  }

  const J& object_;
  std::vector<std::string>& repairs_;
};

// Rules between fields, after every field is read.
void RepairAcrossFields(SaveMain& r, std::vector<std::string>& repairs) {
  // A milestone outside the table is the one its line's level has reached.
  if (r.limitProgressLvl && r.current_Lvl) {
    std::vector<int>& milestones = *r.limitProgressLvl;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
      int& m = milestones[i];
      if (m >= 0 && m <= DataBaseComputer::MAxLimitLvl) continue;
      const int used = DataBaseComputer::MilestoneAt(At(*r.current_Lvl, i, 0));
      repairs.push_back("limitProgressLvl[" + std::to_string(i) + "]: found " + std::to_string(m) + ", used " +
                        std::to_string(used));
      m = used;
    }
  }
  // Neurons bought with quants are some of all the neurons ordered.
  if (r.all_ordered_Quant_Neiron > r.all_ordered_Neiron) {
    repairs.push_back("all_ordered_Quant_Neiron: found " + std::to_string(r.all_ordered_Quant_Neiron) +
                      ", used " + std::to_string(r.all_ordered_Neiron) + " (all_ordered_Neiron)");
    r.all_ordered_Quant_Neiron = r.all_ordered_Neiron;
  }
}

template <class J>
std::vector<std::string> ReadRepaired(const J& object, SaveMain& record) {
  std::vector<std::string> repairs;
  RepairingReader<J> reader(object, repairs);
  record.JsonFields(reader);
  RepairAcrossFields(record, repairs);
  return repairs;
}

}  // namespace

// ---- JSON ------------------------------------------------------------------------------------

std::string SaveMain::ToJson() const { return Engine::Json::Dump(Engine::Json::WriteRecord(*this)); }

bool SaveMain::FromJson(std::string_view text, SaveMain& out, std::vector<std::string>* problems) {
  std::string parseError;
  auto parsed = Engine::Json::Parse(text, &parseError);
  std::vector<std::string> found;
  bool ok = false;
  if (!parsed) {
    found.push_back("not JSON: " + parseError);
  } else if (!parsed->is_object()) {
    found.push_back("not a JSON object");
  } else {
    SaveMain read;
    found = ReadRepaired(*parsed, read);
    out = std::move(read);
    ok = true;
  }
  if (problems) *problems = std::move(found);
  return ok;
}

std::vector<std::string> SaveMain::Check() const {
  SaveMain read;
  return ReadRepaired(Engine::Json::WriteRecord(*this), read);
}

// ---- packers ---------------------------------------------------------------------------------

void SaveMain::SetAtoms(std::span<Atom* const> atoms) {
  atomsNumber.assign(atoms.size(), -1);
  for (size_t i = 0; i < atoms.size(); ++i)
    if (atoms[i]) atomsNumber[i] = atoms[i]->number;
}

void SaveMain::SetRods(std::span<UraniumRod* const> rods) {
  rodsNumber.assign(rods.size(), -1);
  for (size_t i = 0; i < rods.size(); ++i)
    if (rods[i]) rodsNumber[i] = rods[i]->number;
}

void SaveMain::SetOpenSlotRod(std::span<SlotForMerge* const> slots) {
  openSlotsForRods.assign(slots.size(), 0);
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] && slots[i]->worked_ReactorSlot) openSlotsForRods[i] = 1;
}

void SaveMain::GetOpenSlot_Reactor(std::span<SlotForMerge* const> slots) {
  if (!HasSave()) return;
  if (openSlotsForRods.empty()) SetOpenSlotRod(slots);
  const size_t n = std::min(slots.size(), openSlotsForRods.size());
  for (size_t i = 0; i < n; ++i) {
    if (!slots[i]) continue;
    slots[i]->worked_ReactorSlot = openSlotsForRods[i] == 1;
    slots[i]->AppointData_Reactor();
  }
}

void SaveMain::SetHireScientist(std::span<Scientist* const> scientists) {
  const size_t n = scientists.size();
  photoScient.assign(n, 0);
  lvlScient.assign(n, -1);
  knowScient.assign(n, 0.0f);
  timerRewScient.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const Scientist* s = scientists[i];
    if (!s) continue;
    photoScient[i] = s->scienstVariant;
    lvlScient[i] = s->levelNow;
    knowScient[i] = s->knowlgeProfit;
    timerRewScient[i] = s->timer_RwrBonus;
  }
}

void SaveMain::SetStudyScientist(std::span<Scientist* const> scientists) {
  timerStudy.assign(scientists.size(), 0);
  for (size_t i = 0; i < scientists.size(); ++i) {
    const Scientist* s = scientists[i];
    if (s && s->univerSlot) timerStudy[i] = std::max(0, s->univerSlot->timer);
  }
}

void SaveMain::SetUniverSlots(std::span<Scientist* const> scientists) {
  univerSlotBought.assign(scientists.size(), false);
  for (size_t i = 0; i < scientists.size(); ++i) {
    const Scientist* s = scientists[i];
    if (s && s->univerSlot) univerSlotBought[i] = s->univerSlot->bought;
  }
}

void SaveMain::SetLegendaryScientist(std::span<LegendaryScientist* const> legends) {
  const size_t n = legends.size();
  legendVariant.assign(n, 0);
  legendLevel.assign(n, -1);
  legendStudyTimer.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const LegendaryScientist* l = legends[i];
    if (!l) continue;
    legendVariant[i] = l->variant;
    legendLevel[i] = l->levelNow;
    legendStudyTimer[i] = l->timerStudy;
  }
}

void SaveMain::SetTrapsData(std::span<Trap* const> traps) {
  const size_t n = traps.size();
  trapStatus.assign(n, false);
  levelVolumeTraps.assign(n, 0);
  profitTraps.assign(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const Trap* t = traps[i];
    if (!t) continue;
    trapStatus[i] = t->workedTrap;
    levelVolumeTraps[i] = t->levelVolume;
    profitTraps[i] = t->profit;
  }
}

void SaveMain::SetMEdals(std::span<MedalsIcon* const> medals, int received) {
  const size_t n = medals.size();
  timerMedals.assign(n, 0);
  quaUses.assign(n, 0);
  workingTimer.assign(n, 0);
  const size_t first = std::min(n, static_cast<size_t>(std::max(0, received)));
  for (size_t i = 0; i < first; ++i) {
    const MedalsIcon* m = medals[i];
    if (!m) continue;
    timerMedals[i] = m->reloadTimer;
    quaUses[i] = m->numberUses;
    workingTimer[i] = m->workingTimer;
  }
}

// ---- unpackers -------------------------------------------------------------------------------

void SaveMain::GetAtoms(std::span<Atom* const> atoms) {
  if (!HasSave()) return;
  if (atomsNumber.size() != atoms.size()) {
    Warn("the saved field holds " + std::to_string(atomsNumber.size()) + " slots, this one " +
         std::to_string(atoms.size()) + "; slots beyond the saved ones stay empty");
  }
  // Every slot shows exactly the saved field: levels beyond the saved array are empty slots,
  // saved entries beyond the field are dropped.
  for (size_t i = 0; i < atoms.size(); ++i)
    if (atoms[i]) atoms[i]->AtomData(At(atomsNumber, i, -1));
}

void SaveMain::GetRods(std::span<UraniumRod* const> rods) {
  if (!HasSave()) return;
  if (rodsNumber.empty()) rodsNumber.assign(rods.size(), -1);
  const size_t n = std::min(rods.size(), rodsNumber.size());
  for (size_t i = 0; i < n; ++i) {
    // Levels were checked when the record was read; a rod holds -1 or 0..36.
    if (rods[i]) rods[i]->AppointData(std::clamp(rodsNumber[i], -1, kLastRodLevel));
  }
  if (LnObj::sin && LnObj::sin->mnPr) LnObj::sin->mnPr->rodsBonus = Calc::RodsBonus(rods);
}

void SaveMain::GetHireSeintists(std::span<Scientist* const> scientists) {
  if (!HasSave()) return;
  if (photoScient.empty()) SetHireScientist(scientists);
  LnObj* hub = LnObj::sin;
  if (hub && hub->allScienist) hub->allScienist->allOpenScientist = 0;
  if (hub && hub->mnPr) hub->mnPr->knowledgeSpeed = 0;

  const size_t saved = std::min({photoScient.size(), lvlScient.size(), knowScient.size(), timerRewScient.size()});
  if (saved != scientists.size()) {
    Warn("the saved lab holds " + std::to_string(saved) + " scientists, this one " +
         std::to_string(scientists.size()) + "; seats beyond the saved ones stay empty");
  }
  // A hired seat shows one portrait that no other seat holds; a seat saved without one, or with
  // one an earlier seat holds, keeps its levels under the first portrait still free.
  std::vector<int> photos(scientists.size(), -1);
  std::vector<bool> held(kPortraits, false);
  for (size_t i = 0; i < std::min(saved, scientists.size()); ++i) {
    const int p = photoScient[i];
    if (lvlScient[i] == -1 || p < 0 || p >= kPortraits || held[static_cast<size_t>(p)]) continue;
    held[static_cast<size_t>(p)] = true;
    photos[i] = p;
  }
  for (size_t i = 0; i < std::min(saved, scientists.size()); ++i) {
    if (lvlScient[i] == -1 || photos[i] >= 0) continue;
    const auto free = std::find(held.begin(), held.end(), false);
    if (free == held.end()) continue;
    photos[i] = static_cast<int>(free - held.begin());
    *free = true;
    Warn("scientist " + std::to_string(i) + " saved with portrait " + std::to_string(photoScient[i]) +
         ", shown with portrait " + std::to_string(photos[i]));
  }
  for (size_t i = 0; i < scientists.size(); ++i) {
    Scientist* s = scientists[i];
    if (!s) continue;
    if (i >= saved || lvlScient[i] == -1 || photos[i] < 0) {
      s->AppointData_Start();
      continue;
    }
    s->AppointData_Start(photos[i], lvlScient[i], knowScient[i], timerRewScient[i]);
    if (hub && hub->allScienist) ++hub->allScienist->allOpenScientist;
  }
}

void SaveMain::GetStudyScientist(std::span<Scientist* const> scientists) {
  if (!HasSave()) return;
  const size_t n = scientists.size();
  if (scinsNum.empty()) {
    // The older form's list is never written any more. A timer array that already holds one
    // entry per scientist is the current form and is kept, so running studies survive a load.
    scinsNum.assign(n, -1);
    if (timerStudy.size() != n) timerStudy.assign(n, 0);
  }
  if (timerStudy.size() == n) {
    for (size_t i = 0; i < n; ++i) {
      Scientist* s = scientists[i];
      const int t = timerStudy[i];
      if (!s || t <= 0) continue;
      if (s->univerSlot) s->univerSlot->timer = t;
      s->Study(true, t);
    }
    return;
  }
  // The older form: the studying scientists by variant, their timers at the same positions.
  const size_t entries = std::min(scinsNum.size(), timerStudy.size());
  for (size_t j = 0; j < entries; ++j) {
    const int variant = scinsNum[j];
    if (variant < 0) continue;
    for (Scientist* s : scientists) {
      if (!s || s->scienstVariant != variant) continue;
      const int t = timerStudy[j];
      if (s->univerSlot) s->univerSlot->timer = t;
      if (t > 0) s->Study(true, t);
      break;
    }
  }
}

void SaveMain::GetUniverSlots(std::span<Scientist* const> scientists) {
  if (!HasSave()) return;
  const size_t n = std::min(scientists.size(), univerSlotBought.size());
  for (size_t i = 0; i < n; ++i) {
    Scientist* s = scientists[i];
    // A purchase is never taken back by a record that lacks it.
    if (s && s->univerSlot && univerSlotBought[i]) s->univerSlot->SetBought(true);
  }
}

void SaveMain::GetLegendScientist(std::span<LegendaryScientist* const> legends) {
  if (!HasSave()) return;
  const size_t n = legends.size();
  if ((legendLevel.size() == 3 || legendLevel.size() == 4) && n > legendLevel.size()) {
    Engine::Debug::Log("Enter to Reset Leg Enegro");
    // Seats an older record does not have are empty, not level-0 legends.
    legendLevel.resize(n, -1);
    legendVariant.resize(n, -1);
    legendStudyTimer.resize(n, 0);
  }
  LnObj* hub = LnObj::sin;
  if (hub && hub->allScienist) hub->allScienist->allOpenLegendaryScientist = 0;
  const size_t saved = std::min({legendLevel.size(), legendVariant.size(), legendStudyTimer.size(), n});
  for (size_t i = 0; i < saved; ++i) {
    if (!legends[i] || legendLevel[i] == -1) continue;
    legends[i]->LoadData(legendVariant[i], legendLevel[i], legendStudyTimer[i]);
    if (hub && hub->allScienist) ++hub->allScienist->allOpenLegendaryScientist;
  }
}

void SaveMain::GetTrapsCollider(std::span<Trap* const> traps) {
  if (!HasSave()) return;
  DataBaseCollider* collider = DataBaseCollider::instance;
  if (collider) collider->allOpenTraps = 0;
  if (trapStatus.empty()) SetTrapsData(traps);
  const size_t saved = std::min({trapStatus.size(), levelVolumeTraps.size(), profitTraps.size(), traps.size()});
  for (size_t i = 0; i < saved; ++i) {
    if (trapStatus[i] && collider) ++collider->allOpenTraps;
    Trap* t = traps[i];
    if (!t) continue;
    t->workedTrap = trapStatus[i];
    t->levelVolume = std::clamp(levelVolumeTraps[i], 0, kLastTrapVolumeLevel);
    t->profit = profitTraps[i];
  }
}

void SaveMain::GetMedals(std::span<MedalsIcon* const> medals, int received) {
  if (received == 0) return;
  const size_t n = medals.size();
  for (std::vector<int>* a : {&timerMedals, &quaUses, &workingTimer})
    if (a->empty()) a->assign(n, 0);
  const size_t saved = std::min({timerMedals.size(), quaUses.size(), workingTimer.size(), n});
  for (size_t i = 0; i < saved; ++i) {
    MedalsIcon* m = medals[i];
    if (!m) continue;
    m->reloadTimer = timerMedals[i];
    m->numberUses = quaUses[i];
    m->workingTimer = workingTimer[i];
  }
}

void SaveMain::ScienistStatus(int rankNumber) {
  if (rankNumber < 0 || rankNumber >= MnPr::statusCount) return;
  if (LnObj::sin && LnObj::sin->mnPr)
    LnObj::sin->mnPr->scienistStatusNow = static_cast<MnPr::SceinistStatus>(rankNumber);
}
