#include "OnlineControl/SaveBonusOnlineValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Debug.h"
#include "Engine/Json/Json.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

namespace {

// The record's keys by line.
constexpr const char* timerKeys[BonusForOnlinePoints::allBonusQua] = {
    "antimater_inc_Timer", "antimater_for_merge_Timer", "neitrino_Timer", "energy_Timer",      "modulesSpeed_Timer",
    "knowledge_Timer",     "fcoins_Timer",              "transistor_Timer", "handleChance_Timer"};
constexpr const char* workNumKeys[BonusForOnlinePoints::allBonusQua] = {
    "antimater_WorkNum", "antimater_for_merge_WorkNum", "neitrino_WorkNum",   "energy_WorkNum",      "modulesSpeed_WorkNum",
    "knowledge_WorkNum", "fcoins_WorkNum",              "transistor_WorkNum", "handleChance_WorkNum"};

// A text that does not read at all is a warning (every line starts idle); a value out of range
// inside a readable record is an error.
void Warn(const std::string& what) { Engine::Debug::LogWarning("BonusForOnlinePoints: saved " + what); }
void Bad(const std::string& what) { Engine::Debug::LogError("BonusForOnlinePoints: saved " + what); }

// A whole number within [lo, hi], or nothing.
std::optional<int32_t> WholeIn(const nlohmann::json& v, double lo, double hi) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!(std::trunc(d) == d && d >= lo && d <= hi)) return std::nullopt;
  return static_cast<int32_t>(d);
}

}  // namespace

SaveBonusOnlineValue::SaveBonusOnlineValue() {
  for (int i = 0; i < BonusForOnlinePoints::allBonusQua; ++i) {
    Timer(i) = BonusForOnlinePoints::LineTimer(i);
    WorkNum(i) = BonusForOnlinePoints::LineWorkNum(i);
  }
  knowledge_MultAfter = BonusForOnlinePoints::knowledge_MultAfter;
}

SaveBonusOnlineValue SaveBonusOnlineValue::Idle() { return SaveBonusOnlineValue(IdleTag{}); }

int32_t& SaveBonusOnlineValue::Timer(int line) {
  switch (line) {
    case 0: return antimater_inc_Timer;
    case 1: return antimater_for_merge_Timer;
    case 2: return neitrino_Timer;
    case 3: return energy_Timer;
    case 4: return modulesSpeed_Timer;
    case 5: return knowledge_Timer;
    case 6: return fcoins_Timer;
    case 7: return transistor_Timer;
    default: return handleChance_Timer;
  }
}

int32_t& SaveBonusOnlineValue::WorkNum(int line) {
  switch (line) {
    case 0: return antimater_WorkNum;
    case 1: return antimater_for_merge_WorkNum;
    case 2: return neitrino_WorkNum;
    case 3: return energy_WorkNum;
    case 4: return modulesSpeed_WorkNum;
    case 5: return knowledge_WorkNum;
    case 6: return fcoins_WorkNum;
    case 7: return transistor_WorkNum;
    default: return handleChance_WorkNum;
  }
}

void SaveBonusOnlineValue::LoadData() const {
  const SaveBonusOnlineValue& self = *this;
  for (int i = 0; i < BonusForOnlinePoints::allBonusQua; ++i) {
    BonusForOnlinePoints::LineTimer(i) = self.Timer(i);
    BonusForOnlinePoints::LineWorkNum(i) = self.WorkNum(i);
  }
  BonusForOnlinePoints::knowledge_MultAfter = knowledge_MultAfter;
}

std::string SaveBonusOnlineValue::ToJson() const {
  const SaveBonusOnlineValue& self = *this;
  nlohmann::ordered_json j;
  for (int i = 0; i < BonusForOnlinePoints::allBonusQua; ++i) {
    j[timerKeys[i]] = self.Timer(i);
    j[workNumKeys[i]] = self.WorkNum(i);
    if (i == BonusForOnlinePoints::knowledge_LineNym) j["knowledge_MultAfter"] = knowledge_MultAfter;
  }
  return j.dump();
}

std::optional<SaveBonusOnlineValue> SaveBonusOnlineValue::FromJson(const std::string& json) {
  // The engine's reader: bounded in depth and size, as every text from a save.
  const auto j = Engine::Json::Parse(json);
  if (!j || !j->is_object()) {
    Warn("online bonuses cannot be read; every line is idle");
    return std::nullopt;
  }
  SaveBonusOnlineValue r = Idle();
  // A member outside its range is logged; a missing one keeps its new-game value.
  auto take = [&j](const char* key, int32_t fallback, double lo, double hi) -> std::optional<int32_t> {
    const auto it = j->find(key);
    if (it == j->end()) return fallback;
    if (const std::optional<int32_t> v = WholeIn(*it, lo, hi)) return v;
    Bad(std::string(key) + " " + Engine::Json::Dump(*it) + " is outside its range; the line is idle");
    return std::nullopt;
  };
  for (int i = 0; i < BonusForOnlinePoints::allBonusQua; ++i) {
    const std::optional<int32_t> timer = take(timerKeys[i], 0, 0, BonusForOnlinePoints::longestTimer);
    const std::optional<int32_t> level = take(workNumKeys[i], -1, -1, DataBaseGetPrizeOnline::levelCount - 1);
    if (!timer || !level) continue;
    // A line either runs (a level and time left) or is idle: half of each would keep its row
    // locked with nothing to count down, or count down a bonus that grants nothing.
    if ((*timer > 0) != (*level >= 0)) {
      Bad(std::string(timerKeys[i]) + " " + std::to_string(*timer) + " with " + workNumKeys[i] + " " +
          std::to_string(*level) + " is neither running nor idle; the line is idle");
      continue;
    }
    r.Timer(i) = *timer;
    r.WorkNum(i) = *level;
  }
  if (const auto it = j->find("knowledge_MultAfter"); it != j->end()) {
    const std::optional<float> f = it->is_number() ? Engine::Json::TryToFloat(*it) : std::nullopt;
    if (!f || !std::isfinite(*f)) {
      Bad("knowledge_MultAfter " + Engine::Json::Dump(*it) + " is not a finite number; 1 is used");
    } else if (*f <= 0) {
      Bad("knowledge_MultAfter " + Engine::Json::Dump(*it) + " is not above 0; 1 is used");
    } else {
      r.knowledge_MultAfter = *f;
    }
  }
  return r;
}
