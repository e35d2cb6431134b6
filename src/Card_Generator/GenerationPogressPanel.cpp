#include "Card_Generator/GenerationPogressPanel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Main_Singlton/LnObj.h"
#include "OnlineControl/BonusForOnlinePoints.h"

namespace {

const UpTechnoProgress* Upgrades() {
  const LnObj* hub = LnObj::sin;
  return hub && hub->computerLinePr ? &hub->computerLinePr->upPrgs : nullptr;
}

// Truncated toward zero; what lies beyond the int range is held at its edge.
int Whole(float v) {
  if (std::isnan(v)) return 0;
  if (v <= -2147483648.0f) return INT32_MIN;
  if (v >= 2147483648.0f) return INT32_MAX;
  return static_cast<int>(v);
}

}  // namespace

void GenerationPogressPanel::BaseGenerationTime() {
  const LnObj* hub = LnObj::sin;
  const CardProgress* progress = hub ? hub->cardProgress : nullptr;
  int perDrawing = 0;
  int drawings = 0;
  if (progress) {
    drawings = progress->startGen_Drawing_Cost;
    const int lvl = progress->generatorLvl;
    const auto& table = DataBaseCardGenerator::timeForGeneration;
    if (lvl >= 0 && static_cast<size_t>(lvl) < table.size()) perDrawing = table[static_cast<size_t>(lvl)];
  }
  const UpTechnoProgress* up = Upgrades();
  const float speed = up ? up->cardGenerationSpeed_UpTecno : 1.0f;
  const long long product = static_cast<long long>(drawings) * perDrawing;
  int base = Whole(static_cast<float>(product) / speed);
  if (BonusForOnlinePoints::modulesSpeed_Multip >= 1)
    base = Whole(static_cast<float>(base) / BonusForOnlinePoints::modulesSpeed_Multip);
  if (base <= 0) base = 1;
  timeGeneration_BaseValue = base;
}

void GenerationPogressPanel::CheckTimerBeforeUP() {
  if (time_generation <= 0) return;
  const UpTechnoProgress* up = Upgrades();
  if (!up) return;
  const int32_t lvl = up->cardGenerationSpeed_UpTecno_Lv;
  if (lvl > 0) {
    // The factor in force before the purchase; the first purchase had 1 before it.
    const float before = UpTechnoProgress::CalcBonusResult_Percent(up->cardGenerationSpeed_UpTecno_Inc, lvl - 1);
    time_generation = Whole(static_cast<float>(time_generation) * before);
  }
  if (up->cardGenerationSpeed_UpTecno > 0)
    time_generation = Whole(static_cast<float>(time_generation) / up->cardGenerationSpeed_UpTecno);
}
