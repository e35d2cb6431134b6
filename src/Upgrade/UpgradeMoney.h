#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class GameObject;
}
class UpManager;
class UpgradeBlock;
class AtomCreateNowIMG;

// The energy shop: four permanent upgrades of the main field bought level by level with energy
// (creation time, creation level, two atoms, level plus), their price tables and the
// main-screen marker shown while one is affordable.
class UpgradeMoney : public Engine::Component {
 public:
  UpManager* upManager = nullptr;
  Engine::GameObject* beacon = nullptr;
  AtomCreateNowIMG* atomCreateNowIMG = nullptr;

  int createSpeedUP_Lv = 0;
  std::vector<LargeNum> createSpeedCostArrayUP_Lv, createSpeed_MAX_CostArrayUP_Lv;
  double createSpeed_firstPrice = 550, createSpeed_coef = 5.5;
  float createSpeedIncrease_coef = 0.1f;

  // The creation level itself is MnPr::atomLvlNow.
  std::vector<LargeNum> thermoSintezCostArrayUP_Lv, thermoSintez_MAX_CostArrayUP_Lv;
  double thermoSintez_firstPrice = 2400, thermoSintez_coef = 3;

  int twoAtomsChanceUP_Lv = 0;
  std::vector<LargeNum> twoAtomsChanceCostArrayUP_Lv, twoAtomsChance_MAX_CostArrayUP_Lv;
  double twoAtomsChance_firstPrice = 1500, twoAtomsChance_coef = 25;
  int twoAtomsChanceIncrease_coef = 1;

  int atomPlusOneLvlUP_Lv = 0;
  std::vector<LargeNum> atomPlusOneLvlCostArrayUP_Lv, atomPlusOneLvl_MAX_CostArrayUP_Lv;
  double atomPlusOneLvl_firstPrice = 5000, atomPlusOneLvl_coef = 100;
  int atomPlusOneLvlIncrease_coef = 1;

  // Table lengths; a line's top level is its length - 1 (the last entry is never charged).
  static constexpr int createSpeedLength = 51;
  static constexpr int thermoSintezLength = 2348;
  static constexpr int twoAtomsLength = 76;
  static constexpr int atomPlusOneLength = 51;

  // Constants and the four price tables with their running sums.
  void StartBlock();

  // One level of a line for its next price; too little energy plays "noresourse". A line at
  // its top level buys nothing.
  void UpgradeSpeedCreate();
  void UpgradeThermoSintez();
  void UpgradeTwoAtoms();
  void UpgradeAtomPlus();
  // The row's worked-out count of levels for its worked-out price; nothing (and no sound) when
  // that price no longer fits, when the count is 0 or when it would pass the top level.
  void UpgradeSpeedCreate_MAX();
  void UpgradeThermoSintez_MAX();
  void UpgradeTwoAtoms_MAX();
  void UpgradeAtomPlus_MAX();
  // The max purchase of every line below its top, in the order creation level, creation time,
  // two atoms, level plus; each is bought with what the earlier ones left.
  void UpAll();
  // Raises the creation level by lvlUp for free (the circle box), without touching the
  // highest level reached; never past the top level.
  void UpgradeThermoSintez(int lvlUp);

  // Shows the marker while some line below its top level has an affordable next price; a gain
  // (increseSum != 0) skips the test while the marker is already shown.
  void CheckMoneyToUpgrade(int increseSum);
  // Prestige: the three levels to 0, the creation level to the first level of the highest
  // circle reached, marker hidden.
  void Reset_Prestige();
  // Redraws the shop rows and the HUD creation image after a reset.
  void ResetPrestige_AppointText();

  static int TopLevel(const std::vector<LargeNum>& table) { return static_cast<int>(table.size()) - 1; }

 private:
  // Buys one level of a line at lvl; false when nothing was bought.
  bool BuyOne(const std::vector<LargeNum>& costs, int& lvl);
  // Buys the row's counted levels of a line at lvl; false when nothing was bought.
  bool BuyCounted(const std::vector<LargeNum>& costs, UpgradeBlock* row, int& lvl, int& bought);
  // After the creation level rose: highest level, field atoms, income, pictures, the panel.
  void AfterCreationLevel(bool raisesHighest);
  void AfterCreationTime();
  void RedrawCreationTime();
  void RedrawCreationLevel();
  void RedrawTwoAtoms();
  void RedrawAtomPlus();
  void RefreshPanel();
};
