#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"

#include <algorithm>
#include <cmath>

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {
double OneLevel(float first, float coef, int32_t lvl, int32_t byQuants) {
  const int32_t e = std::max(0, lvl - byQuants);
  return static_cast<double>(std::pow(coef, static_cast<float>(e)) * first);
}
}  // namespace

void OnlineFirstLegendary::StartBlock() {
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  if (!blockCells && m) blockCells = m->blockCells;
  upCell_MaxLvl = 20; upCell_Mev_FirstPrise = 5000.0f; upCell_Cost_coef = 3.0f; upCell_Cost_Base_Quant = 75;
  upCell_BonusForLvl = 0.5f;
  moreMev_MaxLvl = 40; moreMev_Mev_FirstPrise = 2000.0f; moreMev_Cost_coef = 2.0f; moreMev_Cost_Base_Quant = 50;
  moreMev_baseBonus = 0.05f; moreMev_BonusForLvl = 0.05f;
  rate_MaxLvl = 100; rate_Mev_FirstPrise = 1000.0f; rate_Cost_coef = 1.65f; rate_Cost_Base_Quant = 35;
  rate_baseBonus = 0.001f; rate_BonusForLvl = 0.001f;
  upCell_TotalBonus = upCell_BonusForLvl * static_cast<float>(upCell_Lvl);
  moreMev_TotalBonus = moreMev_baseBonus + moreMev_BonusForLvl * static_cast<float>(moreMev_Lvl);
  rate_TotalBonus = rate_baseBonus + rate_BonusForLvl * static_cast<float>(rate_Lvl);
  Base_Calc_UPCells();
  Base_Calc_MoreMev();
  Base_Calc_Rate();
}

void OnlineFirstLegendary::Base_Calc_UPCells() {
  upCell_quaToLvlUp = 1;
  upCell_Cost_Mev = OneLevel(upCell_Mev_FirstPrise, upCell_Cost_coef, upCell_Lvl, upCell_Lvl_For_Quant);
  upCell_Cost_Quant = upCell_Cost_Base_Quant;
}
void OnlineFirstLegendary::Base_Calc_MoreMev() {
  moreMev_quaToLvlUp = 1;
  moreMev_Cost_Mev = OneLevel(moreMev_Mev_FirstPrise, moreMev_Cost_coef, moreMev_Lvl, moreMev_Lvl_For_Quant);
  moreMev_Cost_Quant = moreMev_Cost_Base_Quant;
}
void OnlineFirstLegendary::Base_Calc_Rate() {
  rate_quaToLvlUp = 1;
  rate_Cost_Mev = OneLevel(rate_Mev_FirstPrise, rate_Cost_coef, rate_Lvl, rate_Lvl_For_Quant);
  rate_Cost_Quant = rate_Cost_Base_Quant;
}

void OnlineFirstLegendary::HireLegendary() {
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  if (legendaryOpen || !m || MnPr_OnlineFirst::score_Mev < costLegendary) return;
  m->Mev_Increese(-static_cast<double>(costLegendary));
  legendaryOpen = true;
  if (blockCells) {
    blockCells->MoreMev_Legendary();
    blockCells->AllFiling_And_CheckEmptyCells(0, false);
  }
}

void OnlineFirstLegendary::HireLegendary_Quants() {
  if (legendaryOpen || !LnObj::sin || !LnObj::sin->mnPr) return;
  if (LnObj::sin->mnPr->quant < costLegendary_Quant) return;
  LnObj::sin->IncreaseQuants(-costLegendary_Quant);
  legendaryOpen = true;
  if (blockCells) {
    blockCells->MoreMev_Legendary();
    blockCells->AllFiling_And_CheckEmptyCells(0, false);
  }
}

void OnlineFirstLegendary::GetPrestige() {
  if (legendaryOpen) {
    upCell_Lvl = upCell_Lvl_For_Quant;
    moreMev_Lvl = moreMev_Lvl_For_Quant;
    rate_Lvl = rate_Lvl_For_Quant;
  }
  StartBlock();
}

void OnlineFirstLegendary::ResetStatics() {
  qua_Lvl_Up = 1;
  option_Up = 0;
  legendaryOpen = false;
}
