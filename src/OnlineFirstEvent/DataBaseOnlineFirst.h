#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace OnlineFirstTables {
// Atoms-to-next-level coefficients: ten levels each of 1 to 10, five of 11, five of 12, then
// one more per level (13 at level 110 up to 74 at level 171).
constexpr std::array<int32_t, 172> CellFillCoefTable() {
  std::array<int32_t, 172> t{};
  for (int L = 0; L < 172; ++L) {
    if (L < 100) {
      t[L] = L / 10 + 1;
    } else if (L < 105) {
      t[L] = 11;
    } else if (L < 110) {
      t[L] = 12;
    } else {
      t[L] = L - 97;
    }
  }
  return t;
}
}  // namespace OnlineFirstTables

// The online event's per-level tables of the block of cells and the flag that its location is
// on screen.
class DataBaseOnlineFirst : public Engine::Component {
 public:
  // Block levels of the event: one per element of the 172 (the highest level is 171).
  static constexpr int maxAtomLvl = 172;
  // Rating score at which the player enters the rating.
  static constexpr float minRateScore = 0.01f;
  // Charge time of level 0 and its growth per level.
  static constexpr double startChargingTime = 10.0;
  static constexpr float coef_cost_Gun_chargingTime_ChangeBlock = 1.15f;
  // Growth of the gun's charge cost per atom filled.
  static constexpr float costOneScientist_coef = 1.037f;

  // The online event is the location on screen.
  static inline bool locationOpen = false;

  static_assert(maxAtomLvl == 172, "the fill coefficients are given for 172 levels");
  // Base charge time of the gun per block level.
  static inline std::array<double, maxAtomLvl> base_Time_ChargingGun{};
  // Lowest and highest cell energy per block level, before multipliers.
  static inline std::array<float, maxAtomLvl> minEnergy{};
  static inline std::array<float, maxAtomLvl> maxEnergy{};
  // Coefficient of the atoms needed to reach the next level, per block level.
  static inline std::array<int32_t, maxAtomLvl> block_cellFill_coef = OnlineFirstTables::CellFillCoefTable();

  // Growth factors and level-0 values of the energy range (screen setup).
  float coefMinEnergy = 1.13f;
  float startCost_MinEnergy = 1.0f;
  float coefMaxEnergy = 1.14f;
  float startCost_MaxEnergy = 2.0f;
  // Colours of the cells' level lights, index 0 the base colour (screen setup).
  std::vector<Engine::Color> indicator_Colors;

  // Fills the energy range and the charge times; the same coefficients always give the same tables.
  void StartBlock();

  // The tables as they are before the first start.
  static void ResetStatics();
};
