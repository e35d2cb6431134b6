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
  // Re-prices the six lines while the event screen is open.
  void Change_All_Blocks();
  // Prices one line: the levels offered, their MeV and quant price, and hands them to its row.
  void Base_Calc_Gun_LVL();
  void Base_Calc_Crit_Chance();
  void Base_Calc_Crit_Power();
  void Base_Calc_DoubleHit();
  void Base_Calc_Accuracy();
  void Base_Calc_Destroy();
  // The lines' MeV buttons.
  void UpLvlGun_Mev();
  void UpCritChance_Mev();
  void UpCritPower_Mev();
  void UpDoubleHit_Mev();
  void UpAccuracy_Mev();
  void UpDestroy_Mev();
  // The lines' quant buttons.
  void UpLvlGun_Quants();
  void UpCritChance_Quants();
  void UpCritPower_Quants();
  void UpDoubleHit_Quants();
  void UpAccuracy_Quants();
  void UpDestroy_Quants();
  // Raise one line by its offered levels and apply the effect to the gun.
  void UpLvlGun();
  void UpCritChance();
  void UpCritPower();
  void UpDoubleHit();
  void UpAccuracy();
  void UpDestroy();
  // The buy-amount button.
  void ChooseLvlQuaTOUps(int val);
  // The event prestige: every line back to the levels bought with quants.
  void GetPretsige();
  // The crit-power row with the bullet's factor in its values.
  void ChangeCrit_PowerData_Bullet();

  // The MeV price of quaLvlUp levels from lvlNow bought, lvlUpToQaunts of them with quants.
  static double CalcCost(int startCost, float coef, int lvlNow, int quaLvlUp, int lvlUpToQaunts);
  static int CalcCost_Quant(int startCost, int quaLvlUp);
  // The levels that fit below the top.
  static int LvlToRealValue(int lvlNow, int lvlMax, int quaLvl);
  // The MeV of the first progressiaLenght levels on the price curve.
  static double GeometricSum(float startValue, float coef, int progressiaLenght);
  // The max mode: as many levels as the MeV on hand pays for (count in: the levels left below
  // the top; out: the levels offered).
  static void CalcCostAndMaxLvl(int lvlNow, int lvlMax, double& cost, int& count, float firstPrise, float coef,
                                int lvlUpToQaunts);

  static void ResetStatics();

 protected:
  void Start() override;

 private:
  // Offered levels and prices of one line by the current buy mode.
  static void PriceLine(int lvlShown, int bought, int maxLvl, int startCost, float coef, int byQuants,
                        int quantsPerLvl, int& quaToUp, double& costNow, int& costNow_Quants);
  // The MeV side of a purchase: enough MeV, the raise, then the payment.
  void BuyForMev(double cost, int quaToUp, void (UpgradeGun::*raise)());
  // The quant side: too few opens the shop; otherwise pay, count the quant levels, raise.
  bool BuyForQuants(int cost, int quaToUp, int& upByQuants, void (UpgradeGun::*raise)());
};
