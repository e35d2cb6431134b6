#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

class EnergoGun;
class BlockCells;
class UpgradeGunPanel;

// The six upgrade lines of the event's gun, bought with MeV or quants.
class UpgradeGun : public Engine::Component {
 public:
  static inline int32_t qua_Lvl_Up = 1;
  static inline int32_t option_Up = 0;
  static constexpr int32_t maxLvl_Up = 20000;

  int32_t gun_lvl_maxLvl = 0;
  int32_t gun_lvl_startCost = 0;
  float gun_lvl_coeficent = 1.0f;
  double gun_lvl_costNow = 0.0;
  int32_t gun_lvl_coeficent_quants = 0;
  int32_t gun_lvl_costNow_Quants = 0;
  int32_t gun_lvl_quaToUp = 1;
  int32_t gun_lvl_UPBYTOQAUNTS = 0;
  int32_t crit_Chance_CurrentLVL = 0;
  int32_t crit_Chance_maxLvl = 0;
  int32_t crit_Chance_startCost = 0;
  float crit_Chance_coeficent = 1.0f;
  double crit_Chance_costNow = 0.0;
  int32_t crit_Chance_coeficent_quants = 0;
  int32_t crit_Chance_costNow_Quants = 0;
  float crit_Chance_changeToLvl = 0.0f;
  int32_t crit_Chance_quaToUp = 1;
  int32_t crit_Chance_UPBYTOQAUNTS = 0;
  int32_t crit_Power_CurrentLVL = 0;
  int32_t crit_Power_maxLvl = 0;
  int32_t crit_Power_startCost = 0;
  float crit_Power_coeficent = 1.0f;
  double crit_Power_costNow = 0.0;
  int32_t crit_Power_coeficent_quants = 0;
  int32_t crit_Power_costNow_Quants = 0;
  float crit_Power_changeToLvl = 0.0f;
  int32_t crit_Power_quaToUp = 1;
  int32_t crit_Power_UPBYTOQAUNTS = 0;
  int32_t doubleHit_CurrentLVL = 0;
  int32_t doubleHit_maxLvl = 0;
  int32_t doubleHit_startCost = 0;
  float doubleHit_coeficent = 1.0f;
  double doubleHit_costNow = 0.0;
  int32_t doubleHit_coeficent_quants = 0;
  int32_t doubleHit_costNow_Quants = 0;
  float doubleHit_changeToLvl = 0.0f;
  int32_t doubleHit_quaToUp = 1;
  int32_t doubleHit_UPBYTOQAUNTS = 0;
  int32_t accuracy_CurrentLVL = 0;
  int32_t accuracy_maxLvl = 0;
  int32_t accuracy_startCost = 0;
  float accuracy_coeficent = 1.0f;
  double accuracy_costNow = 0.0;
  int32_t accuracy_coeficent_quants = 0;
  int32_t accuracy_costNow_Quants = 0;
  float accuracy_changeToLvl = 0.0f;
  int32_t accuracy_quaToUp = 1;
  int32_t accuracy_UPBYTOQAUNTS = 0;
  int32_t destroy_CurrentLVL = 0;
  int32_t destroy_maxLvl = 0;
  int32_t destroy_startCost = 0;
  float destroy_coeficent = 1.0f;
  double destroy_costNow = 0.0;
  int32_t destroy_coeficent_quants = 0;
  int32_t destroy_costNow_Quants = 0;
  float destroy_changeToLvl = 0.0f;
  int32_t destroy_quaToUp = 1;
  int32_t destroy_UPBYTOQAUNTS = 0;

  UpgradeGunPanel* upPanel = nullptr;
  EnergoGun* gun = nullptr;
  BlockCells* blockCells = nullptr;

  // The constants, the gun's values at the saved levels and the prices of the six lines.
  void StartBlock();
  // Prices one line: the levels offered, their MeV and quant price.
  void Base_Calc_Gun_LVL();
  void Base_Calc_Crit_Chance();
  void Base_Calc_Crit_Power();
  void Base_Calc_DoubleHit();
  void Base_Calc_Accuracy();
  void Base_Calc_Destroy();
  // The event prestige: every line back to the levels bought with quants.
  void GetPretsige();

  static void ResetStatics();
};
