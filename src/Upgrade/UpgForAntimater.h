#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class UpManagAntimat;

// The antimatter shop: five permanent upgrades paid with antimatter (superconductivity boost,
// merge plus, more prestige, weight prestige, offline time), their price tables, the current
// prices of the chosen quantity option and the main-screen marker.
class UpgForAntimater : public Engine::Component {
 public:
  UpManagAntimat* upManager = nullptr;
  Engine::GameObject* beacon = nullptr;

  int antimatterBust_maxLvl = 2500;
  int antimeterBoostUP_Lv = 0;
  int antimeterBoost_firstPrice = 15;
  float antimeterBoost_Increase = 0.1f;
  float costUp_antimater = 0;
  int lvltoUP_antimater = 0;

  int mergeAtomPlusUPNew_Lv = 0;
  std::vector<float> mergeAtomPlusUP_Array, mergeAtomArrayUP_Lv_MAX;
  int mergeAtomPlus_firstPrice = 21, mergeAtomPlus_coef = 21;
  float mergeAtomPlus_Increase = 0.25f;
  int mergeAtomPlus_MaxLvl = 200;
  int lvltoUP_mergeAtom = 0;
  float costUp_mergeAtom = 0;

  int morePreatigeUP_Lv = 0;
  std::vector<float> morePreatigeArrayUP_Lv, morePreatigeArrayUP_Lv_MAX;
  float morePreatige_firstPrice = 200;
  int morePreatige_coef = 34, morePreatige_Increase = 50;
  int lvltoUP_morePreatige = 0;
  float costUp_morePreatige = 0;

  int weightPerstigeUP_Lv = 0;
  std::vector<float> weightPerstigeCostArrayUP_Lv, weightPerstigeCostArrayUP_Lv_MAX;
  float weightPerstige_firstPrice = 150;
  int weightPerstige_coef = 44, weightPerstige_Increase = 1;
  int lvltoUP_weightPerstigeUP = 0;
  float costUp_weightPerstigeUP = 0;

  int offlineUP_Lv = 0;
  std::vector<float> offlineCostArrayUP_Lv, offline_MAX_CostArrayUP_Lv;
  float offline_firstPrice = 50;
  int offline_coef = 25, offlineIncrease_coef = 30;
  int lvltoUP_offline = 0;
  float costUp_offline = 0;

  static constexpr int mergeAtomPlusLength = 200;
  static constexpr int morePreatigeLength = 201;
  static constexpr int weightPerstigeLength = 201;
  static constexpr int offlineLength = 48;
  static constexpr int maxSearchSteps = 25;

  // Constants and the four float price tables (levels zeroed first without a saved game).
  void StartBlock();

  // The row buttons: buy the row's current level count at its current price.
  void UpgradeAnimater_Bust();
  void UpgradeAntiMergePlus();
  void UpgradeAntiPrestigeIncrease();
  void UpgradeAntiWeightPrestige();
  void UpgradeOfflineTime();

  // Level counts and prices of all five rows for the panel's quantity option.
  void CalcAllCost();
  void CalcCostOneUps();
  void CalcCostTenUps();
  void CalcMax_Lvl_Cost_All();

  // The boost's affordable levels in closed form (its price of level L is firstPrise x (L + 1)):
  // find_lvl levels up from lvlNow for cost, never past lvlMax.
  void Cost_Lvl_Max(int& find_lvl, float& cost, float firstPrise, int lvlNow, int lvlMax);
  // The affordable levels over a line's running sums; the last entry of the sums is never
  // charged, so the top is the table's last index.
  void Cost_Lvl_Arr_Max(int& find_lvl, float& cost, int lvlNow, const std::vector<float>& costMax);
  // The same up to lvlTop, which may be the table length when every entry is charged.
  void Cost_Lvl_Arr_Max(int& find_lvl, float& cost, int lvlNow, const std::vector<float>& costMax, int lvlTop);
  // The price of the lvlMax levels after lvlNow from the running sums (0 for no levels).
  float Cost10ArrLvl(const std::vector<float>& cost, int lvlNow, int lvlMax) const;

  // Small rules of the price arithmetic.
  static int CheckMaxLvl_10(int lvlNow, int maxLvl);
  static int Cost10Lvl(int firstPrise, int lvlNow, int lvlToUps);
  static int CalcCost(int lvl, int cost);
  void AntimaterUpgradeCost();

  // Shows the marker while merge plus, the boost, more prestige or weight prestige is
  // affordable; a gain (sum > 0) skips the test while the marker is already shown.
  void CheckMoneyToUpgrade(float sum);
  // Full restart: all five levels to 0, marker hidden.
  void ResetGame();
  // After the restart has rebuilt the resource state: marker hidden, every row redrawn.
  void ResetGame_ApointText();

 protected:
  void Start() override;

 private:
  // A purchase of count levels of one line at price; false when nothing is bought.
  bool Buy(int& lvl, int top, int count, float price);
  void AfterPurchase(int row);
};
