/*
 * Turns the gun event's state into JSON text and back, and moves it between the record and the
 * live parts. On load, FromJson fills a record from defaults plus the stored members, CheckRanges
 * repairs it, and GiveOutData writes it into the statics and the parts the manager points to. On
 * save, CollectData runs the other way and ToJson writes the text. PrestigeReset changes only the
 * record, so the live parts see a reset once GiveOutData has run. The cell values are the one
 * piece not copied: record and block hold the same vector.
 */
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"

#include <algorithm>
#include <optional>

#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

namespace {

constexpr std::string_view kLog = "SaveData_OnlineFirst: ";

// The group display is offered once the gun-speed multiplier reaches this.
constexpr float kVisualOfferSpeed = 10.0f;

void Warn(const std::string& message) { Engine::Debug::LogWarning(std::string(kLog) + message); }

// Clamps one stored value into [low, high], logging when it had to move.
void Clamp(const char* name, int32_t& value, int32_t low, int32_t high) {
  // std::clamp needs low <= high, which holds for each range passed in this file. A blockLvl of
  // 200 comes back as 171 and is logged; a value already in range returns on the next line without
  // a log entry.
  const int32_t fixed = std::clamp(value, low, high);
  if (fixed == value) return;
  Warn(std::string(name) + ": " + std::to_string(value) + " is out of range, " + std::to_string(fixed) + " is used");
  value = fixed;
}

}  // namespace

// Writes the record as it stands, so CollectData has to run first if the text is to hold the live
// values.
std::string SaveData_OnlineFirst::ToJson() const {
  return Engine::Json::Dump(Engine::Json::WriteRecord(*this));
}

SaveData_OnlineFirst SaveData_OnlineFirst::FromJson(std::string_view text) {
  SaveData_OnlineFirst record;
  // An empty text leaves before the parser sees it, so a fresh event is not logged as a damaged
  // one.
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
  // The record already holds its defaults here, so a member that cannot be read costs only itself:
  // it is logged and the others still load.
  for (const std::string& problem : Engine::Json::ReadRecord(*document, record)) {
    Warn(problem + "; the default is kept");
  }
  // Has to follow ReadRecord, since a number of the right type can still be out of range. The
  // early returns above can skip it because the defaults already meet the ranges: gun level 1,
  // tracks at -1, 20 cells.
  record.CheckRanges();
  return record;
}

// Run this on a record before its levels are used as table positions. It repairs in place and can
// be repeated: a second call finds nothing left to change or log.
void SaveData_OnlineFirst::CheckRanges() {
  Clamp("bullet_Num", bullet_Num, 0, maxBulletNum);
  // A gun below level 1 has no table row; 0 is what an unset level was stored as.
  Clamp("gun_lvl", gun_lvl, 1, INT32_MAX);
  Clamp("blockLvl", blockLvl, 0, maxBlockLvl);
  // Despite its name this counts the filled cells of the current block, so its limit is the cell
  // count, and 20 (all filled) is still allowed.
  Clamp("allFillingBlocks", allFillingBlocks, 0, cellsInBlock);
  // The low end of the three tracks is -1, not 0: -1 means not bought, and raising it to 0 would
  // hand the player the first level.
  Clamp("offlinePrestige_LVL", offlinePrestige_LVL, -1, maxTrackLvl);
  Clamp("prestigeSpeed_LVL", prestigeSpeed_LVL, -1, maxTrackLvl);
  Clamp("gunSpeedBonus_LVL", gunSpeedBonus_LVL, -1, maxTrackLvl);

  // The block indexes its cells by position: always exactly one value per cell.
  if (!valueInCell) valueInCell = std::make_shared<std::vector<float>>();
  // A null pointer was replaced by an empty vector just above, so it lands here too and ends as 20
  // zeros. With 18 stored values two zeros are appended; with 25 the last five go. The first
  // values keep their positions, which matters because position is what ties a value to its cell.
  if (valueInCell->size() != static_cast<size_t>(cellsInBlock)) {
    Warn("valueInCell: " + std::to_string(valueInCell->size()) + " values instead of " +
         std::to_string(cellsInBlock) + ", the missing ones are 0 and the extra ones dropped");
    valueInCell->resize(cellsInBlock, 0.0f);
  }
}

// Only one multiplier grows per call, and by addition: with 2.5 points waiting and Speed at 1.0,
// Speed becomes 3.5 and MeV stays as it was. With nothing waiting the multipliers stay the same,
// but the run is still reset.
void SaveData_OnlineFirst::PrestigeReset(PrestigeCashing into) {
  if (into == PrestigeCashing::Speed) {
    prestigeScore_Speed += valueForCollect;
    // Tested after the addition, so the prestige that crosses the limit already makes the offer:
    // 9.0 plus 1.5 gives 10.5 and sets the flag. Nothing in this method clears it again.
    if (prestigeScore_Speed >= kVisualOfferSpeed && !showVisualPanel) showVisualPanel = true;
  } else {
    prestigeScore_MeV += valueForCollect;
  }
  // Cleared only after the points were credited; left in place, they would be paid a second time
  // by the next prestige.
  valueForCollect = 0.0f;
  allFiilingCells = 0;
  timerPrestige = 0;

  score_Mev = 0.0;

  // What was bought with quants stays.
  gun_lvl = std::max(1, std::min(gun_lvl, gun_lvl_UPBYTOQAUNTS));
  // These five levels drop straight to the part bought with quants. The gun level above is bounded
  // on both sides instead: level 30 with 12 bought becomes 12, and with 0 bought it becomes 1,
  // because the gun has no level 0.
  crit_Chance_CurrentLVL = crit_Chance_CurrentLVL_UPBYTOQAUNTS;
  crit_Power_CurrentLVL = crit_Power_CurrentLVL_UPBYTOQAUNTS;
  doubleHit_CurrentLVL = doubleHit_CurrentLVL_UPBYTOQAUNTS;
  accuracy_CurrentLVL = accuracy_CurrentLVL_UPBYTOQAUNTS;
  destroy_CurrentLVL = destroy_CurrentLVL_UPBYTOQAUNTS;
  // The scientist's levels follow the same rule, but only once the scientist is open; before that
  // they are left untouched.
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

// Statics are always read, while a part whose pointer is null is skipped and its members keep what
// the record held before. A new saved value needs a line here, its mirror in GiveOutData and an
// entry in JsonFields. valueInCell has no line here because the block was given the record's own
// vector.
void SaveData_OnlineFirst::CollectData(const MnPr_OnlineFirst& m) {
  score_Mev = MnPr_OnlineFirst::score_Mev;
  score_Rate = MnPr_OnlineFirst::score_MevPlus;
  bullet_Num = AllBulletsList::Now().num;
  if (const EnergoGun* g = m.gun) {
    gun_lvl = g->lvl_gun;
    freeShots_Counter = g->freeShots_Counter;
    if (const UpgradeGun* u = g->upgradeGun) {
      crit_Chance_CurrentLVL = u->crit_Chance_CurrentLVL;
      crit_Power_CurrentLVL = u->crit_Power_CurrentLVL;
      doubleHit_CurrentLVL = u->doubleHit_CurrentLVL;
      accuracy_CurrentLVL = u->accuracy_CurrentLVL;
      destroy_CurrentLVL = u->destroy_CurrentLVL;
      // From here on the names differ on the two sides: the record's bought levels carry
      // CurrentLVL in the middle, the gun's do not. Pairing one with a plain CurrentLVL member
      // would make levels bought with MeV survive a prestige.
      gun_lvl_UPBYTOQAUNTS = u->gun_lvl_UPBYTOQAUNTS;
      crit_Chance_CurrentLVL_UPBYTOQAUNTS = u->crit_Chance_UPBYTOQAUNTS;
      crit_Power_CurrentLVL_UPBYTOQAUNTS = u->crit_Power_UPBYTOQAUNTS;
      doubleHit_CurrentLVL_UPBYTOQAUNTS = u->doubleHit_UPBYTOQAUNTS;
      accuracy_CurrentLVL_UPBYTOQAUNTS = u->accuracy_UPBYTOQAUNTS;
      destroy_CurrentLVL_UPBYTOQAUNTS = u->destroy_UPBYTOQAUNTS;
    }
  }
  // The level is a static of the block class, so it is taken even when there is no block object;
  // the filling and progress below need the object.
  blockLvl = BlockCells::blockLvl;
  if (const BlockCells* b = m.blockCells) {
    current_filling = b->current_filling;
    allFillingBlocks = b->allFillingCellsInBlock;
    progress_Mev = b->progress_Mev;
    progress_Rate = b->progress_Rate;
  }
  legendaryOpen = OnlineFirstLegendary::legendaryOpen;
  if (const OnlineFirstLegendary* s = m.legendaryUps) {
    upCell_Lvl = s->upCell_Lvl;
    moreMev_Lvl = s->moreMev_Lvl;
    rate_Lvl = s->rate_Lvl;
    upCell_Lvl_for_Quant = s->upCell_Lvl_For_Quant;
    moreMev_Lvl_for_Quant = s->moreMev_Lvl_For_Quant;
    rate_Lvl_for_Quant = s->rate_Lvl_For_Quant;
  }
  timerAutoFire = OnlineOne_RwrdBonus::timerAutoFire;
  timerAutoGet = OnlineOne_RwrdBonus::timerAutoGet;
  infinityBonusTime = OnlineOne_RwrdBonus::infinityBonusTime;
  playerInRate = MnPr_OnlineFirst::playerInRate;
  if (const PrestigeOnlineFirst* p = m.prestige) {
    prestigeScore_Speed = p->mainScore_Speed;
    prestigeScore_MeV = p->mainScore_Mev;
    allFiilingCells = p->allFiilingCells;
    valueForCollect = p->valueForCollect;
    autoNextBlock = p->autoNextBlock;
    offlinePrestige_LVL = p->offlinePrestige_LVL;
    prestigeSpeed_LVL = p->prestigeSpeed_LVL;
    gunSpeedBonus_LVL = p->gunSpeedBonus_LVL;
    timerPrestige = p->timerPrestige;
  }
  visualOption = BlockCells::visualOption;
  lockQuantUpgrade = UpgradeGunPanel::lockQuantBttn;
  lockQuantScientist = OnlineLegendary_Panel::lockQuantBttn;
  if (const OnlineOne_5x60sec* x = m.rwrdx5) {
    rwwrx5_SpeedTimer = x->speedGun.currentTimer;
    rwwrx5_MevTimer = x->mevUp.currentTimer;
    rwwrx5_PrestigeTimer = x->prestigeSpeed.currentTimer;
  }
}

// The mirror of CollectData, with the same null checks: values for an absent part are not
// delivered but stay in the record.
void SaveData_OnlineFirst::GiveOutData(MnPr_OnlineFirst& m) const {
  MnPr_OnlineFirst::score_Mev = score_Mev;
  MnPr_OnlineFirst::score_MevPlus = score_Rate;
  if (EnergoGun* g = m.gun) {
    // The floor of 1 is applied again because a record need not have come through FromJson, and a
    // level below 1 has no table row.
    g->lvl_gun = gun_lvl < 1 ? 1 : gun_lvl;
    g->freeShots_Counter = freeShots_Counter;
    if (UpgradeGun* u = g->upgradeGun) {
      u->crit_Chance_CurrentLVL = crit_Chance_CurrentLVL;
      u->crit_Power_CurrentLVL = crit_Power_CurrentLVL;
      u->doubleHit_CurrentLVL = doubleHit_CurrentLVL;
      u->accuracy_CurrentLVL = accuracy_CurrentLVL;
      u->destroy_CurrentLVL = destroy_CurrentLVL;
      u->gun_lvl_UPBYTOQAUNTS = gun_lvl_UPBYTOQAUNTS;
      u->crit_Chance_UPBYTOQAUNTS = crit_Chance_CurrentLVL_UPBYTOQAUNTS;
      u->crit_Power_UPBYTOQAUNTS = crit_Power_CurrentLVL_UPBYTOQAUNTS;
      u->doubleHit_UPBYTOQAUNTS = doubleHit_CurrentLVL_UPBYTOQAUNTS;
      u->accuracy_UPBYTOQAUNTS = accuracy_CurrentLVL_UPBYTOQAUNTS;
      u->destroy_UPBYTOQAUNTS = destroy_CurrentLVL_UPBYTOQAUNTS;
    }
  }
  // The level is set through a call, whereas CollectData reads the static directly. It comes
  // before the block's own filling and progress, which belong to that level.
  BlockCells::BlockLvl(blockLvl);
  if (BlockCells* b = m.blockCells) {
    b->current_filling = current_filling;
    b->allFillingCellsInBlock = allFillingBlocks;
    b->progress_Mev = progress_Mev;
    b->progress_Rate = progress_Rate;
    // Copies the pointer, not the numbers. What the block writes into the vector shows up in this
    // record without a collect step, and a copy of the record shares the same vector too.
    // Replacing the vector on one side would break that link.
    b->valueInCell = valueInCell;
  }
  OnlineFirstLegendary::legendaryOpen = legendaryOpen;
  if (OnlineFirstLegendary* s = m.legendaryUps) {
    s->upCell_Lvl = upCell_Lvl;
    s->moreMev_Lvl = moreMev_Lvl;
    s->rate_Lvl = rate_Lvl;
    s->upCell_Lvl_For_Quant = upCell_Lvl_for_Quant;
    s->moreMev_Lvl_For_Quant = moreMev_Lvl_for_Quant;
    s->rate_Lvl_For_Quant = rate_Lvl_for_Quant;
  }
  // Only the time left and the endless flag are handed over. The autoFire and autoGet switches are
  // not set here, so restored time alone does not turn a contract on.
  OnlineOne_RwrdBonus::timerAutoFire = timerAutoFire;
  OnlineOne_RwrdBonus::timerAutoGet = timerAutoGet;
  OnlineOne_RwrdBonus::infinityBonusTime = infinityBonusTime;
  MnPr_OnlineFirst::playerInRate = playerInRate;
  if (PrestigeOnlineFirst* p = m.prestige) {
    p->mainScore_Speed = prestigeScore_Speed;
    p->mainScore_Mev = prestigeScore_MeV;
    p->allFiilingCells = allFiilingCells;
    p->valueForCollect = valueForCollect;
    p->autoNextBlock = autoNextBlock;
    p->offlinePrestige_LVL = offlinePrestige_LVL;
    p->prestigeSpeed_LVL = prestigeSpeed_LVL;
    p->gunSpeedBonus_LVL = gunSpeedBonus_LVL;
    p->timerPrestige = timerPrestige;
  }
  BlockCells::visualOption = visualOption;
  UpgradeGunPanel::lockQuantBttn = lockQuantUpgrade;
  OnlineLegendary_Panel::lockQuantBttn = lockQuantScientist;
  if (OnlineOne_5x60sec* x = m.rwrdx5) {
    x->speedGun.currentTimer = rwwrx5_SpeedTimer;
    x->mevUp.currentTimer = rwwrx5_MevTimer;
    x->prestigeSpeed.currentTimer = rwwrx5_PrestigeTimer;
  }
}
