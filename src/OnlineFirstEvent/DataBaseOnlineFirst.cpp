#include "OnlineFirstEvent/DataBaseOnlineFirst.h"

void DataBaseOnlineFirst::StartBlock() {
  // Step by step in single precision: the balance was tuned on these rounded values, which drift
  // from a power computed at once by the last digits at the top levels.
  for (size_t i = 0; i < minEnergy.size(); ++i) {
    if (i == 0) {
      minEnergy[i] = startCost_MinEnergy;
      maxEnergy[i] = startCost_MaxEnergy;
    } else {
      minEnergy[i] = minEnergy[i - 1] * coefMinEnergy;
      maxEnergy[i] = maxEnergy[i - 1] * coefMaxEnergy;
    }
  }
  // The charge times are doubles, but their growth factor is the single-precision 1.15.
  constexpr double chargeCoef = static_cast<double>(coef_cost_Gun_chargingTime_ChangeBlock);
  for (size_t i = 0; i < base_Time_ChargingGun.size(); ++i) {
    base_Time_ChargingGun[i] = i == 0 ? startChargingTime : base_Time_ChargingGun[i - 1] * chargeCoef;
  }
}

void DataBaseOnlineFirst::ResetStatics() {
  locationOpen = false;
  base_Time_ChargingGun.fill(0.0);
  minEnergy.fill(0.0f);
  maxEnergy.fill(0.0f);
  block_cellFill_coef = OnlineFirstTables::CellFillCoefTable();
}
