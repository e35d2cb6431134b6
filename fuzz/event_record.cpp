// Fuzz target: the stored record of the gun event, as the save holds it, read back. Whatever
// the text, the record that comes out indexes no table out of range and writes itself back to
// the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using R = SaveData_OnlineFirst;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const R r = R::FromJson(text);
  if (r.blockLvl < 0 || r.blockLvl > R::maxBlockLvl) FuzzFail("the block level is out of range");
  if (r.gun_lvl < 1) FuzzFail("the gun level is below 1");
  if (r.bullet_Num < 0 || r.bullet_Num > R::maxBulletNum) FuzzFail("the bullet is out of range");
  if (r.allFillingBlocks < 0 || r.allFillingBlocks > R::cellsInBlock) FuzzFail("the filled cells are out of range");
  if (!r.valueInCell || static_cast<int>(r.valueInCell->size()) != R::cellsInBlock) FuzzFail("the cell values are not 20");
  for (int32_t lvl : {r.offlinePrestige_LVL, r.prestigeSpeed_LVL, r.gunSpeedBonus_LVL})
    if (lvl < -1 || lvl > R::maxTrackLvl) FuzzFail("a bonus track is out of range");
  const std::string written = r.ToJson();
  if (R::FromJson(written).ToJson() != written) FuzzFail("the record does not read back as written");
  return 0;
}
