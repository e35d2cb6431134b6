#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MnPr_OnlineFirst;

// The saved state of the running gun event, stored as JSON text in the main save record.
class SaveData_OnlineFirst {
 public:
  // Cells of a block; the stored cell values always have this many entries.
  static constexpr int cellsInBlock = 20;
  // Highest block level (one per element).
  static constexpr int32_t maxBlockLvl = 171;
  // Bullets are numbered 0 (standard) to 3 (gamma proton).
  static constexpr int32_t maxBulletNum = 3;
  // Bonus tracks of the prestige run from -1 (not bought) to this level.
  static constexpr int32_t maxTrackLvl = 4;

  double score_Mev = 0.0;
  double score_Rate = 0.0;
  int32_t bullet_Num = 0;
  int32_t bullet_Rwrd_Time = 0;
  int32_t bullet_Quant_Time = 0;
  int32_t gun_lvl = 1;
  int32_t crit_Chance_CurrentLVL = 0;
  int32_t crit_Power_CurrentLVL = 0;
  int32_t doubleHit_CurrentLVL = 0;
  int32_t accuracy_CurrentLVL = 0;
  int32_t destroy_CurrentLVL = 0;
  int32_t gun_lvl_UPBYTOQAUNTS = 0;
  int32_t crit_Chance_CurrentLVL_UPBYTOQAUNTS = 0;
  int32_t crit_Power_CurrentLVL_UPBYTOQAUNTS = 0;
  int32_t doubleHit_CurrentLVL_UPBYTOQAUNTS = 0;
  int32_t accuracy_CurrentLVL_UPBYTOQAUNTS = 0;
  int32_t destroy_CurrentLVL_UPBYTOQAUNTS = 0;
  int32_t freeShots_Counter = 0;
  int32_t blockLvl = 0;
  int32_t current_filling = 0;
  int32_t allFillingBlocks = 0;
  double progress_Mev = 0.0;
  float progress_Rate = 0.0f;
  // Shared with the block that works on it, so the block sees the array it was read with.
  std::shared_ptr<std::vector<float>> valueInCell = std::make_shared<std::vector<float>>(cellsInBlock, 0.0f);
  bool legendaryOpen = false;
  int32_t upCell_Lvl = 0;
  int32_t moreMev_Lvl = 0;
  int32_t rate_Lvl = 0;
  int32_t upCell_Lvl_for_Quant = 0;
  int32_t moreMev_Lvl_for_Quant = 0;
  int32_t rate_Lvl_for_Quant = 0;
  int32_t timerAutoFire = 0;
  int32_t timerAutoGet = 0;
  bool infinityBonusTime = false;
  bool playerInRate = false;
  float prestigeScore_Speed = 1.0f;
  float prestigeScore_MeV = 1.0f;
  int64_t allFiilingCells = 0;
  float valueForCollect = 0.0f;
  int32_t visualOption = 0;
  bool showVisualPanel = false;
  bool autoNextBlock = false;
  bool lockQuantUpgrade = true;
  bool lockQuantScientist = true;
  int32_t offlinePrestige_LVL = -1;
  int32_t prestigeSpeed_LVL = -1;
  int32_t gunSpeedBonus_LVL = -1;
  int32_t timerPrestige = 0;
  int32_t rwwrx5_SpeedTimer = 0;
  int32_t rwwrx5_MevTimer = 0;
  int32_t rwwrx5_PrestigeTimer = 0;

  template <class V>
  void JsonFields(V& v) {
    v("score_Mev", score_Mev);
    v("score_Rate", score_Rate);
    v("bullet_Num", bullet_Num);
    v("bullet_Rwrd_Time", bullet_Rwrd_Time);
    v("bullet_Quant_Time", bullet_Quant_Time);
    v("gun_lvl", gun_lvl);
    v("crit_Chance_CurrentLVL", crit_Chance_CurrentLVL);
    v("crit_Power_CurrentLVL", crit_Power_CurrentLVL);
    v("doubleHit_CurrentLVL", doubleHit_CurrentLVL);
    v("accuracy_CurrentLVL", accuracy_CurrentLVL);
    v("destroy_CurrentLVL", destroy_CurrentLVL);
    v("gun_lvl_UPBYTOQAUNTS", gun_lvl_UPBYTOQAUNTS);
    v("crit_Chance_CurrentLVL_UPBYTOQAUNTS", crit_Chance_CurrentLVL_UPBYTOQAUNTS);
    v("crit_Power_CurrentLVL_UPBYTOQAUNTS", crit_Power_CurrentLVL_UPBYTOQAUNTS);
    v("doubleHit_CurrentLVL_UPBYTOQAUNTS", doubleHit_CurrentLVL_UPBYTOQAUNTS);
    v("accuracy_CurrentLVL_UPBYTOQAUNTS", accuracy_CurrentLVL_UPBYTOQAUNTS);
    v("destroy_CurrentLVL_UPBYTOQAUNTS", destroy_CurrentLVL_UPBYTOQAUNTS);
    v("freeShots_Counter", freeShots_Counter);
    v("blockLvl", blockLvl);
    v("current_filling", current_filling);
    v("allFillingBlocks", allFillingBlocks);
    v("progress_Mev", progress_Mev);
    v("progress_Rate", progress_Rate);
    v("valueInCell", valueInCell);
    v("legendaryOpen", legendaryOpen);
    v("upCell_Lvl", upCell_Lvl);
    v("moreMev_Lvl", moreMev_Lvl);
    v("rate_Lvl", rate_Lvl);
    v("upCell_Lvl_for_Quant", upCell_Lvl_for_Quant);
    v("moreMev_Lvl_for_Quant", moreMev_Lvl_for_Quant);
    v("rate_Lvl_for_Quant", rate_Lvl_for_Quant);
    v("timerAutoFire", timerAutoFire);
    v("timerAutoGet", timerAutoGet);
    v("infinityBonusTime", infinityBonusTime);
    v("playerInRate", playerInRate);
    v("prestigeScore_Speed", prestigeScore_Speed);
    v("prestigeScore_MeV", prestigeScore_MeV);
    v("allFiilingCells", allFiilingCells);
    v("valueForCollect", valueForCollect);
    v("visualOption", visualOption);
    v("showVisualPanel", showVisualPanel);
    v("autoNextBlock", autoNextBlock);
    v("lockQuantUpgrade", lockQuantUpgrade);
    v("lockQuantScientist", lockQuantScientist);
    v("offlinePrestige_LVL", offlinePrestige_LVL);
    v("prestigeSpeed_LVL", prestigeSpeed_LVL);
    v("gunSpeedBonus_LVL", gunSpeedBonus_LVL);
    v("timerPrestige", timerPrestige);
    v("rwwrx5_SpeedTimer", rwwrx5_SpeedTimer);
    v("rwwrx5_MevTimer", rwwrx5_MevTimer);
    v("rwwrx5_PrestigeTimer", rwwrx5_PrestigeTimer);
  }

  // The record's text for the save.
  std::string ToJson() const;

  // The record a stored text holds. An empty text is a fresh event; a text that is not a
  // readable object gives a fresh record too, so a damaged save never stops the event or the
  // rest of the save. Members of the wrong type keep their defaults; values that later index
  // tables are brought into range. Every such repair is logged.
  static SaveData_OnlineFirst FromJson(std::string_view text);

  // Brings the values that index tables into range; logs every change.
  void CheckRanges();

  // Copies the live values of the event's parts into the record, before it is written.
  void CollectData(const MnPr_OnlineFirst& m);
  // Hands every value to its owner, before any part starts.
  void GiveOutData(MnPr_OnlineFirst& m) const;

  // What the prestige points are cashed into.
  enum class PrestigeCashing { Speed, MeV };

  // The event prestige: the waiting points go into the chosen multiplier and the run starts
  // over, keeping what was bought with quants, the rating score and the bought tracks.
  void PrestigeReset(PrestigeCashing into);
};
