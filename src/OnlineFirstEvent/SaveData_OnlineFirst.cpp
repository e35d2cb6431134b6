#include "OnlineFirstEvent/SaveData_OnlineFirst.h"

#include <algorithm>
#include <optional>

#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"

namespace {

constexpr std::string_view kLog = "SaveData_OnlineFirst: ";

// The group display is offered once the gun-speed multiplier reaches this.
constexpr float kVisualOfferSpeed = 10.0f;

void Warn(const std::string& message) { Engine::Debug::LogWarning(std::string(kLog) + message); }

// Clamps one stored value into [low, high], logging when it had to move.
void Clamp(const char* name, int32_t& value, int32_t low, int32_t high) {
  const int32_t fixed = std::clamp(value, low, high);
  if (fixed == value) return;
  Warn(std::string(name) + ": " + std::to_string(value) + " is out of range, " + std::to_string(fixed) + " is used");
  value = fixed;
}

}  // namespace

std::string SaveData_OnlineFirst::ToJson() const {
  return Engine::Json::Dump(Engine::Json::WriteRecord(*this));
}

SaveData_OnlineFirst SaveData_OnlineFirst::FromJson(std::string_view text) {
  SaveData_OnlineFirst record;
  if (text.empty()) return record;
  std::string reason;
  const std::optional<Engine::Json::Document> document = Engine::Json::Parse(text, &reason);
  if (!document) {
    Warn("the stored event cannot be read (" + reason + "); the event starts afresh");
    return record;
  }
  if (!document->is_object()) {
    Warn("the stored event is not an object; the event starts afresh");
    return record;
  }
  for (const std::string& problem : Engine::Json::ReadRecord(*document, record)) {
    Warn(problem + "; the default is kept");
  }
  record.CheckRanges();
  return record;
}

void SaveData_OnlineFirst::CheckRanges() {
  Clamp("bullet_Num", bullet_Num, 0, maxBulletNum);
  // A gun below level 1 has no table row; 0 is what an unset level was stored as.
  Clamp("gun_lvl", gun_lvl, 1, INT32_MAX);
  Clamp("blockLvl", blockLvl, 0, maxBlockLvl);
  Clamp("allFillingBlocks", allFillingBlocks, 0, cellsInBlock);
  Clamp("offlinePrestige_LVL", offlinePrestige_LVL, -1, maxTrackLvl);
  Clamp("prestigeSpeed_LVL", prestigeSpeed_LVL, -1, maxTrackLvl);
  Clamp("gunSpeedBonus_LVL", gunSpeedBonus_LVL, -1, maxTrackLvl);

  // The block indexes its cells by position: always exactly one value per cell.
  if (!valueInCell) valueInCell = std::make_shared<std::vector<float>>();
  if (valueInCell->size() != static_cast<size_t>(cellsInBlock)) {
    Warn("valueInCell: " + std::to_string(valueInCell->size()) + " values instead of " +
         std::to_string(cellsInBlock) + ", the missing ones are 0 and the extra ones dropped");
    valueInCell->resize(cellsInBlock, 0.0f);
  }
}

void SaveData_OnlineFirst::PrestigeReset(PrestigeCashing into) {
  if (into == PrestigeCashing::Speed) {
    prestigeScore_Speed += valueForCollect;
    if (prestigeScore_Speed >= kVisualOfferSpeed && !showVisualPanel) showVisualPanel = true;
  } else {
    prestigeScore_MeV += valueForCollect;
  }
  valueForCollect = 0.0f;
  allFiilingCells = 0;
  timerPrestige = 0;

  score_Mev = 0.0;

  // What was bought with quants stays.
  gun_lvl = std::max(1, std::min(gun_lvl, gun_lvl_UPBYTOQAUNTS));
  crit_Chance_CurrentLVL = crit_Chance_CurrentLVL_UPBYTOQAUNTS;
  crit_Power_CurrentLVL = crit_Power_CurrentLVL_UPBYTOQAUNTS;
  doubleHit_CurrentLVL = doubleHit_CurrentLVL_UPBYTOQAUNTS;
  accuracy_CurrentLVL = accuracy_CurrentLVL_UPBYTOQAUNTS;
  destroy_CurrentLVL = destroy_CurrentLVL_UPBYTOQAUNTS;
  if (legendaryOpen) {
    upCell_Lvl = upCell_Lvl_for_Quant;
    moreMev_Lvl = moreMev_Lvl_for_Quant;
    rate_Lvl = rate_Lvl_for_Quant;
  }

  // The block in progress is lost, not credited.
  blockLvl = 0;
  current_filling = 0;
  allFillingBlocks = 0;
  progress_Mev = 0.0;
  progress_Rate = 0.0f;
}
