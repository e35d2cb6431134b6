#include "OnlineFirstEvent/Gun/UpgradeGun.h"

#include <algorithm>
#include <cmath>

#include "Main_Singlton/LnObj.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {
// MeV price of the next level: the factor to the power of the levels on the price curve.
double OneLevel(int32_t startCost, float coef, int32_t bought, int32_t byQuants) {
  const int32_t e = std::max(0, bought - byQuants);
  return static_cast<double>(std::pow(coef, static_cast<float>(e)) * static_cast<float>(startCost));
}
}  // namespace

void UpgradeGun::StartBlock() {
  if (!gun && LnObj::sin && LnObj::sin->mnPr_Online1) gun = LnObj::sin->mnPr_Online1->gun;
  qua_Lvl_Up = 1;
  gun_lvl_maxLvl = 20000; gun_lvl_startCost = 5; gun_lvl_coeficent = 1.004f; gun_lvl_coeficent_quants = 2;
  crit_Chance_maxLvl = 2000; crit_Chance_startCost = 35; crit_Chance_coeficent = 1.02f;
  crit_Chance_coeficent_quants = 8; crit_Chance_changeToLvl = 0.0002f;
  crit_Power_maxLvl = 300; crit_Power_startCost = 100; crit_Power_coeficent = 1.127f;
  crit_Power_coeficent_quants = 12; crit_Power_changeToLvl = 0.2f;
  doubleHit_maxLvl = 150; doubleHit_startCost = 150; doubleHit_coeficent = 1.123f;
  doubleHit_coeficent_quants = 12; doubleHit_changeToLvl = 0.0051f;
  accuracy_maxLvl = 50; accuracy_startCost = 5; accuracy_coeficent = 1.225f;
  accuracy_coeficent_quants = 15; accuracy_changeToLvl = 0.01f;
  destroy_maxLvl = 60; destroy_startCost = 7; destroy_coeficent = 1.135f;
  destroy_coeficent_quants = 15; destroy_changeToLvl = 0.0025f;
  if (gun) {
    gun->UpCritChance(crit_Chance_changeToLvl * static_cast<float>(crit_Chance_CurrentLVL + 1));
    gun->UpCritPower();
    gun->UpDoubleHit(doubleHit_changeToLvl * static_cast<float>(doubleHit_CurrentLVL + 1));
    gun->UpAccuracy(accuracy_changeToLvl * static_cast<float>(accuracy_CurrentLVL));
    gun->UpDestroy(destroy_changeToLvl * static_cast<float>(destroy_CurrentLVL));
  }
  Base_Calc_Gun_LVL();
  Base_Calc_Crit_Chance();
  Base_Calc_Crit_Power();
  Base_Calc_DoubleHit();
  Base_Calc_Accuracy();
  Base_Calc_Destroy();
}

void UpgradeGun::Base_Calc_Gun_LVL() {
  const int32_t bought = gun ? gun->lvl_gun - 1 : 0;
  gun_lvl_quaToUp = 1;
  gun_lvl_costNow = OneLevel(gun_lvl_startCost, gun_lvl_coeficent, bought, gun_lvl_UPBYTOQAUNTS);
  gun_lvl_costNow_Quants = gun_lvl_coeficent_quants;
}
void UpgradeGun::Base_Calc_Crit_Chance() {
  crit_Chance_quaToUp = 1;
  crit_Chance_costNow = OneLevel(crit_Chance_startCost, crit_Chance_coeficent, crit_Chance_CurrentLVL, crit_Chance_UPBYTOQAUNTS);
  crit_Chance_costNow_Quants = crit_Chance_coeficent_quants;
}
void UpgradeGun::Base_Calc_Crit_Power() {
  crit_Power_quaToUp = 1;
  crit_Power_costNow = OneLevel(crit_Power_startCost, crit_Power_coeficent, crit_Power_CurrentLVL, crit_Power_UPBYTOQAUNTS);
  crit_Power_costNow_Quants = crit_Power_coeficent_quants;
}
void UpgradeGun::Base_Calc_DoubleHit() {
  doubleHit_quaToUp = 1;
  doubleHit_costNow = OneLevel(doubleHit_startCost, doubleHit_coeficent, doubleHit_CurrentLVL, doubleHit_UPBYTOQAUNTS);
  doubleHit_costNow_Quants = doubleHit_coeficent_quants;
}
void UpgradeGun::Base_Calc_Accuracy() {
  accuracy_quaToUp = 1;
  accuracy_costNow = OneLevel(accuracy_startCost, accuracy_coeficent, accuracy_CurrentLVL, accuracy_UPBYTOQAUNTS);
  accuracy_costNow_Quants = accuracy_coeficent_quants;
}
void UpgradeGun::Base_Calc_Destroy() {
  destroy_quaToUp = 1;
  destroy_costNow = OneLevel(destroy_startCost, destroy_coeficent, destroy_CurrentLVL, destroy_UPBYTOQAUNTS);
  destroy_costNow_Quants = destroy_coeficent_quants;
}

void UpgradeGun::GetPretsige() {
  crit_Chance_CurrentLVL = crit_Chance_UPBYTOQAUNTS;
  crit_Power_CurrentLVL = crit_Power_UPBYTOQAUNTS;
  doubleHit_CurrentLVL = doubleHit_UPBYTOQAUNTS;
  accuracy_CurrentLVL = accuracy_UPBYTOQAUNTS;
  destroy_CurrentLVL = destroy_UPBYTOQAUNTS;
  if (gun) {
    gun->lvl_gun = std::max(1, std::min(gun->lvl_gun, gun_lvl_UPBYTOQAUNTS));
    gun->IncLvlGun(0);
    gun->CalcGunSpeed();
  }
  StartBlock();
}

void UpgradeGun::ResetStatics() {
  qua_Lvl_Up = 1;
  option_Up = 0;
}
