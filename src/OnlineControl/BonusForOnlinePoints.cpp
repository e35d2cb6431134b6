#include "OnlineControl/BonusForOnlinePoints.h"

#include <nlohmann/json.hpp>

#include "Atoms/AllSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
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
};

Line LineAt(int i) {
  using B = BonusForOnlinePoints;
  switch (i) {
    case 0: return {&B::antimater_inc_Timer, &B::antimater_WorkNum, &B::antimater_inc_Multip, 1};
    case 1: return {&B::antimater_for_merge_Timer, &B::antimater_for_merge_WorkNum, &B::antimater_for_merge_Multip, 1};
    case 2: return {&B::neitrino_Timer, &B::neitrino_WorkNum, &B::neitrino_Multip, 1};
    case 3: return {&B::energy_Timer, &B::energy_WorkNum, &B::energy_Multip, 1};
    case 4: return {&B::modulesSpeed_Timer, &B::modulesSpeed_WorkNum, &B::modulesSpeed_Multip, 1};
    case 5: return {&B::knowledge_Timer, &B::knowledge_WorkNum, &B::knowledge_Multip, 1};
    case 6: return {&B::fcoins_Timer, &B::fcoins_WorkNum, &B::fcoins_Multip, 1};
    case 7: return {&B::transistor_Timer, &B::transistor_WorkNum, &B::transistor_Multip, 1};
    default: return {&B::handleChance_Timer, &B::handleChance_WorkNum, &B::handleChance_Multip, 0};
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
  j["antimater_inc_Timer"] = antimater_inc_Timer;
  j["antimater_WorkNum"] = antimater_WorkNum;
  j["antimater_for_merge_Timer"] = antimater_for_merge_Timer;
  j["antimater_for_merge_WorkNum"] = antimater_for_merge_WorkNum;
  j["neitrino_Timer"] = neitrino_Timer;
  j["neitrino_WorkNum"] = neitrino_WorkNum;
  j["energy_Timer"] = energy_Timer;
  j["energy_WorkNum"] = energy_WorkNum;
  j["modulesSpeed_Timer"] = modulesSpeed_Timer;
  j["modulesSpeed_WorkNum"] = modulesSpeed_WorkNum;
  j["knowledge_Timer"] = knowledge_Timer;
  j["knowledge_WorkNum"] = knowledge_WorkNum;
  j["knowledge_MultAfter"] = knowledge_MultAfter;
  j["fcoins_Timer"] = fcoins_Timer;
  j["fcoins_WorkNum"] = fcoins_WorkNum;
  j["transistor_Timer"] = transistor_Timer;
  j["transistor_WorkNum"] = transistor_WorkNum;
  j["handleChance_Timer"] = handleChance_Timer;
  j["handleChance_WorkNum"] = handleChance_WorkNum;
  return j.dump();
}

bool BonusForOnlinePoints::LoadDataToJson(const std::string& json) {
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Engine::Debug::LogError("BonusForOnlinePoints: the saved online bonuses cannot be read");
    return false;
  }
  auto take = [&j](const char* key, auto& field) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) field = it->get<std::decay_t<decltype(field)>>();
  };
  take("antimater_inc_Timer", antimater_inc_Timer);
  take("antimater_WorkNum", antimater_WorkNum);
  take("antimater_for_merge_Timer", antimater_for_merge_Timer);
  take("antimater_for_merge_WorkNum", antimater_for_merge_WorkNum);
  take("neitrino_Timer", neitrino_Timer);
  take("neitrino_WorkNum", neitrino_WorkNum);
  take("energy_Timer", energy_Timer);
  take("energy_WorkNum", energy_WorkNum);
  take("modulesSpeed_Timer", modulesSpeed_Timer);
  take("modulesSpeed_WorkNum", modulesSpeed_WorkNum);
  take("knowledge_Timer", knowledge_Timer);
  take("knowledge_WorkNum", knowledge_WorkNum);
  take("knowledge_MultAfter", knowledge_MultAfter);
  take("fcoins_Timer", fcoins_Timer);
  take("fcoins_WorkNum", fcoins_WorkNum);
  take("transistor_Timer", transistor_Timer);
  take("transistor_WorkNum", transistor_WorkNum);
  take("handleChance_Timer", handleChance_Timer);
  take("handleChance_WorkNum", handleChance_WorkNum);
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
