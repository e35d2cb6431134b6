#include "OnlineControl/BonusForOnlinePoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Atoms/AllSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Json/Json.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/Calc.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

namespace {

struct Line {
  int32_t* timer;
  int32_t* workNum;
  float* multip;
  float idle;
  // The record's keys (SaveBonusOnlineValue).
  const char* timerKey;
  const char* workNumKey;
};

Line LineAt(int i) {
  using B = BonusForOnlinePoints;
  switch (i) {
    case 0: return {&B::antimater_inc_Timer, &B::antimater_WorkNum, &B::antimater_inc_Multip, 1,
            "antimater_inc_Timer", "antimater_WorkNum"};
    case 1: return {&B::antimater_for_merge_Timer, &B::antimater_for_merge_WorkNum, &B::antimater_for_merge_Multip, 1,
            "antimater_for_merge_Timer", "antimater_for_merge_WorkNum"};
    case 2: return {&B::neitrino_Timer, &B::neitrino_WorkNum, &B::neitrino_Multip, 1,
            "neitrino_Timer", "neitrino_WorkNum"};
    case 3: return {&B::energy_Timer, &B::energy_WorkNum, &B::energy_Multip, 1,
            "energy_Timer", "energy_WorkNum"};
    case 4: return {&B::modulesSpeed_Timer, &B::modulesSpeed_WorkNum, &B::modulesSpeed_Multip, 1,
            "modulesSpeed_Timer", "modulesSpeed_WorkNum"};
    case 5: return {&B::knowledge_Timer, &B::knowledge_WorkNum, &B::knowledge_Multip, 1,
            "knowledge_Timer", "knowledge_WorkNum"};
    case 6: return {&B::fcoins_Timer, &B::fcoins_WorkNum, &B::fcoins_Multip, 1,
            "fcoins_Timer", "fcoins_WorkNum"};
    case 7: return {&B::transistor_Timer, &B::transistor_WorkNum, &B::transistor_Multip, 1,
            "transistor_Timer", "transistor_WorkNum"};
    default: return {&B::handleChance_Timer, &B::handleChance_WorkNum, &B::handleChance_Multip, 0,
            "handleChance_Timer", "handleChance_WorkNum"};
  }
}

// The owner's recalculation when a line starts or ends.
void Recalculate(int line) {
  LnObj* hub = LnObj::sin;
  if (!hub) return;
  switch (line) {
    case BonusForOnlinePoints::antimater_LineNym: hub->Antimater_Speed(); break;
    case BonusForOnlinePoints::antimater_for_merge_LineNym: hub->AntimaterForMergeQua(); break;
    case BonusForOnlinePoints::neitrino_LineNym: hub->TotatNeitrino_MultiplierBonus(); break;
    case BonusForOnlinePoints::energy_LineNym: Calc::AppointNewProfit_Atoms(); break;
    default: break;
  }
}

// Purchases add their duration to what is left, so a timer has no table; this is far past any
// run (34 years) and keeps the countdown within the int.
constexpr double longestTimer = 1 << 30;

}  // namespace

void BonusForOnlinePoints::ResetStatics() {
  antimater_inc_Multip = antimater_for_merge_Multip = neitrino_Multip = energy_Multip = 1;
  modulesSpeed_Multip = knowledge_Multip = fcoins_Multip = transistor_Multip = 1;
  handleChance_Multip = 0;
  antimater_inc_Timer = antimater_for_merge_Timer = neitrino_Timer = energy_Timer = modulesSpeed_Timer = 0;
  knowledge_Timer = fcoins_Timer = transistor_Timer = handleChance_Timer = 0;
  antimater_WorkNum = antimater_for_merge_WorkNum = neitrino_WorkNum = energy_WorkNum = modulesSpeed_WorkNum = -1;
  knowledge_WorkNum = fcoins_WorkNum = transistor_WorkNum = handleChance_WorkNum = -1;
  knowledge_MultAfter = 1;
  currentLine = currentBlockNum = 0;
}

void BonusForOnlinePoints::StartBlock(const std::string& onlineBonuses) {
  if (onlineBonuses.empty() || !LoadDataToJson(onlineBonuses)) {
    for (int i = 0; i < allBonusQua; ++i) {
      Line l = LineAt(i);
      *l.timer = 0;
      *l.workNum = -1;
    }
  }
  CalcBonus();
  OpenCloseMedal();
  if (!subscribed_) {
    EventMaster::timerMain_Event.Add(this, &BonusForOnlinePoints::TimingBonus);
    subscribed_ = true;
  }
}

void BonusForOnlinePoints::OnDestroy() {
  if (subscribed_) EventMaster::timerMain_Event.Remove(this, &BonusForOnlinePoints::TimingBonus);
}

void BonusForOnlinePoints::CalcBonus() {
  const DataBaseGetPrizeOnline* db = LnObj::sin ? LnObj::sin->dataGetPrizeOnline : nullptr;
  for (int i = 0; i < allBonusQua; ++i) {
    Line l = LineAt(i);
    const bool running = *l.workNum >= 0 && *l.workNum < DataBaseGetPrizeOnline::levelCount && *l.timer > 0;
    if (running && db) {
      *l.multip = db->bonusPower[static_cast<size_t>(*l.workNum)][static_cast<size_t>(i)];
    } else {
      *l.multip = l.idle;
      if (i == knowledge_LineNym) knowledge_MultAfter = 1;
    }
  }
}

void BonusForOnlinePoints::TimingBonus() {
  bool expired = false;
  for (int i = 0; i < allBonusQua; ++i) {
    Line l = LineAt(i);
    if (*l.timer <= 0) continue;
    --*l.timer;
    if (*l.timer > 0) continue;
    *l.workNum = -1;
    *l.multip = l.idle;
    *l.timer = 0;
    Recalculate(i);
    expired = true;
  }
  if (expired) OpenCloseMedal();
}

void BonusForOnlinePoints::OpenCloseMedal() {
  if (!medalOnline) return;
  bool any = false;
  for (int i = 0; i < allBonusQua; ++i) any = any || *LineAt(i).timer > 0;
  medalOnline->SetActive(any);
}

std::string BonusForOnlinePoints::SaveDataToJson() {
  nlohmann::ordered_json j;
  for (int i = 0; i < allBonusQua; ++i) {
    const Line l = LineAt(i);
    j[l.timerKey] = *l.timer;
    j[l.workNumKey] = *l.workNum;
    // The knowledge line also keeps the factor it restores when it ends.
    if (i == knowledge_LineNym) j["knowledge_MultAfter"] = knowledge_MultAfter;
  }
  return j.dump();
}

bool BonusForOnlinePoints::LoadDataToJson(const std::string& json) {
  // The engine's reader: bounded in depth and size, as every text from a save.
  const auto j = Engine::Json::Parse(json);
  if (!j || !j->is_object()) {
    Engine::Debug::LogError("BonusForOnlinePoints: the saved online bonuses cannot be read");
    return false;
  }
  // Every value is range-checked before it is taken. A timer is a whole number of seconds
  // from 0 up to the longest run a save can hold, a running level a whole number within the
  // int (levels outside 0..2 make the line idle below), the factor a finite float. A line with
  // a value outside that is idle (timer 0, level -1), and the value is logged; a member that is
  // missing or not a number leaves the field as it is.
  auto take = [&j](const char* key, int32_t& field, double lo, double hi) {
    const auto it = j->find(key);
    if (it == j->end() || !it->is_number()) return true;
    const double v = it->get<double>();
    if (std::trunc(v) == v && v >= lo && v <= hi) {
      field = static_cast<int32_t>(v);
      return true;
    }
    Engine::Debug::LogError(std::string("BonusForOnlinePoints: saved ") + key + " " + Engine::Json::Dump(*it) +
                            " is outside its range; the line is idle");
    return false;
  };
  for (int i = 0; i < allBonusQua; ++i) {
    Line l = LineAt(i);
    const bool timerRead = take(l.timerKey, *l.timer, 0, longestTimer);
    const bool levelRead =
        take(l.workNumKey, *l.workNum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!timerRead || !levelRead) {
      *l.timer = 0;
      *l.workNum = -1;
    }
  }
  if (const auto it = j->find("knowledge_MultAfter"); it != j->end()) {
    if (const std::optional<float> f = Engine::Json::TryToFloat(*it)) {
      if (std::isfinite(*f)) {
        knowledge_MultAfter = *f;
      } else {
        Engine::Debug::LogError("BonusForOnlinePoints: saved knowledge_MultAfter " + Engine::Json::Dump(*it) +
                                " is not a finite number; 1 is used");
        knowledge_MultAfter = 1;
      }
    }
  }
  // A running level outside 0..2 from the save is treated as idle.
  for (int i = 0; i < allBonusQua; ++i) {
    Line l = LineAt(i);
    if (*l.workNum < -1 || *l.workNum >= DataBaseGetPrizeOnline::levelCount) {
      Engine::Debug::LogError("BonusForOnlinePoints: saved running level out of range, line idle");
      *l.workNum = -1;
      *l.timer = 0;
    }
  }
  return true;
}
