/*
 * Works out the card-level chances for the next generator level and shows them beside the present
 * ones. Each enable recalculates first and draws second, because the drawing step reads
 * chanceLvlPlusOne. The present chances come ready-made from CardProgress, whose
 * current_Chanse_MakeCard also sets how many levels are handled.
 */
#include "Card_Generator/ProbalityLaerningPanel.h"

#include <cstddef>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/ProbalityScaleCellinPanel.h"
#include "Main_Singlton/LnObj.h"

namespace {

CardProgress* Progress() { return LnObj::sin ? LnObj::sin->cardProgress : nullptr; }

}  // namespace

void ProbalityLaerningPanel::OnEnable() { Press(); }

void ProbalityLaerningPanel::Press() {
  CalcChacneLvl_PlusOne();
  AppointVisuals();
}

void ProbalityLaerningPanel::CalcChacneLvl_PlusOne() {
  const CardProgress* progress = Progress();
  if (!progress) return;
  if (chanceLvlPlusOne.empty()) chanceLvlPlusOne.assign(progress->current_Chanse_MakeCard.size(), 0.0f);
  const int g = progress->generatorLvl + 1;
  // At the top level there is no next row, so the old numbers stay in the array; AppointVisuals
  // makes the same comparison and shows the maximum label instead of them.
  if (g >= DataBaseCardGenerator::maxGeneratorLvl || g < 0) return;
  const auto& row = DataBaseCardGenerator::probability_CardGenerations[static_cast<size_t>(g)];
  const float d = static_cast<float>(progress->startGen_Drawing_Cost);
  float remainder = 100.0f;
  // Going from the highest card level down lets the high levels take their full share of the 100%
  // and leaves the rest to the lower ones. With d = 10 and a row of 20, 8, 1 the shares are 10 for
  // the last, 80 for the middle and the remaining 10 for the first, not 200.
  for (size_t i = chanceLvlPlusOne.size(); i-- > 0;) {
    const float p = i < row.size() ? row[i] : 0.0f;
    if (p <= 0) {
      chanceLvlPlusOne[i] = 0.0f;
      continue;
    }
    const float b = p * d;
    if (remainder >= b) {
      remainder -= b;
      chanceLvlPlusOne[i] = b;
    } else {
      chanceLvlPlusOne[i] = remainder;
      remainder = 0.0f;
    }
  }
}

void ProbalityLaerningPanel::AppointVisuals() {
  const CardProgress* progress = Progress();
  if (!progress) return;
  const std::vector<float>& now = progress->current_Chanse_MakeCard;
  const bool last = progress->generatorLvl + 1 >= DataBaseCardGenerator::maxGeneratorLvl;
  for (size_t i = 0; i < now.size(); ++i) {
    if (i < allCellsNow.size() && allCellsNow[i]) allCellsNow[i]->AppointDatas(now[i]);
    if (i >= allCellsLvlPlus.size() || !allCellsLvlPlus[i]) continue;
    if (last) {
      allCellsLvlPlus[i]->MaxGeneratorLvl();
    } else if (i < chanceLvlPlusOne.size()) {
      allCellsLvlPlus[i]->AppointDatas(chanceLvlPlusOne[i]);
    }
  }
}
