#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

class BlockCells;
class OnlineLegendary_Panel;

// The event's legendary scientist: once hired, the block turns its MeV into rating points and
// bonus MeV, and his three upgrades raise the cells' energy, the bonus and the rating share.
class OnlineFirstLegendary : public Engine::Component {
 public:
  static inline int32_t qua_Lvl_Up = 1;
  static inline int32_t option_Up = 0;
  static inline bool legendaryOpen = false;
  static constexpr int32_t maxLvl_Up = 100;
  static constexpr int32_t costLegendary = 500;
  static constexpr int32_t costLegendary_Quant = 250;

  int32_t upCell_quaToLvlUp = 1;
  int32_t upCell_MaxLvl = 0;
  int32_t upCell_Lvl = 0;
  float upCell_TotalBonus = 0.0f;
  float upCell_Mev_FirstPrise = 0.0f;
  double upCell_Cost_Mev = 0.0;
  float upCell_Cost_coef = 1.0f;
  int32_t upCell_Cost_Base_Quant = 0;
  int32_t upCell_Cost_Quant = 0;
  float upCell_BonusForLvl = 0.0f;
  int32_t upCell_Lvl_For_Quant = 0;
  float moreMev_baseBonus = 0.0f;
  int32_t moreMev_quaToLvlUp = 1;
  int32_t moreMev_MaxLvl = 0;
  int32_t moreMev_Lvl = 0;
  float moreMev_TotalBonus = 0.0f;
  float moreMev_Mev_FirstPrise = 0.0f;
  double moreMev_Cost_Mev = 0.0;
  float moreMev_Cost_coef = 1.0f;
  int32_t moreMev_Cost_Base_Quant = 0;
  int32_t moreMev_Cost_Quant = 0;
  float moreMev_BonusForLvl = 0.0f;
  int32_t moreMev_Lvl_For_Quant = 0;
  float rate_baseBonus = 0.0f;
  int32_t rate_quaToLvlUp = 1;
  int32_t rate_MaxLvl = 0;
  int32_t rate_Lvl = 0;
  float rate_TotalBonus = 0.0f;
  float rate_Mev_FirstPrise = 0.0f;
  double rate_Cost_Mev = 0.0;
  float rate_Cost_coef = 1.0f;
  int32_t rate_Cost_Base_Quant = 0;
  int32_t rate_Cost_Quant = 0;
  float rate_BonusForLvl = 0.0f;
  int32_t rate_Lvl_For_Quant = 0;

  BlockCells* blockCells = nullptr;
  OnlineLegendary_Panel* panel = nullptr;

  // The constants, the prices of the next purchases and the totals at the saved levels.
  void StartBlock();
  // Re-prices the three upgrades, only while the event screen is open.
  void Change_All_Blocks();
  // The buy-amount control: val is the option shown, the next option is chosen.
  void ChooseLvlQuaTOUps(int val);
  // Hire for MeV or for quants.
  void HireLegendary();
  void HireLegendary_Quants();
  void UpCells_Upgrade_Mev();
  void MoreMev_Upgrade_Mev();
  void Rate_Upgrade_Mev();
  void UpCells_Upgrade_Quant();
  void MoreMev_Upgrade_Quant();
  void Rate_Upgrade_Quant();
  // Raise a level by the count of the next purchase.
  void UpCells_Upgrade(bool quants);
  void MoreMev_Upgrade(bool quants);
  void Rate_Upgrade(bool quants);
  // Count, MeV price and quant price of the next purchase.
  void Base_Calc_UPCells();
  void Base_Calc_MoreMev();
  void Base_Calc_Rate();
  // The event prestige: the levels back to those bought with quants.
  void GetPrestige();
  // The affordable levels in the max option: count (in-out) and their MeV price.
  void CalcCostAndMaxLvl(int lvlNow, int lvlMax, double& cost, int& count, float firstPrise, float coef,
                         int lvlUpToQaunts);

  static double GeometricSum(float startValue, float coef, int progressiaLenght);
  static double CalcCost(float startCost, float coef, int lvlNow, int quaLvlUp, int lvlUpToQaunts);
  static int LvlToRealValue(int lvlNow, int lvlMax, int quaLvl);

  static void ResetStatics();

 protected:
  void Start() override;

 private:
  struct Line;
  Line UpCellLine();
  Line MoreMevLine();
  Line RateLine();
  void Hired();
  void Price(Line l);
  void Raise(Line l, bool quants);
  void BuyMev(Line l);
  bool BuyQuants(Line l);
  void FallBack(Line l);
};
