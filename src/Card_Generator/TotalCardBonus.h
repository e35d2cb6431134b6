#pragma once
#include <cstddef>
#include <vector>

#include "Engine/Core/Component.h"

class EnergoCard;

// The summed bonuses of the three equipped energy cards: one float per kind, read directly by
// the formulas of every location. 0 while no card carries a kind.
class TotalCardBonus : public Engine::Component {
 public:
  static constexpr int kindCount = 26;
  static constexpr int arrayLength = 33;  // card value arrays keep 33 entries for old saves

  std::vector<float> allBonuses;

  float miniGame_Cost_0 = 0;
  float miniGame_MoreBalls_1 = 0;
  float antimater_production_2 = 0;
  float antimater_For_Merge_3 = 0;
  float neitrino_production_4 = 0;
  float neitrino_Power_5 = 0;
  float atom_2Plus_6 = 0;
  float atom_3Plus_7 = 0;
  float energy_multiplier_8 = 0;
  float iteration_CardGenerator_9 = 0;
  float drawing_for_Merge_10 = 0;
  float drawing_5Atom_11 = 0;
  float scient_knowledgeBust_12 = 0;
  float scient_neirons_Discount_13 = 0;
  float scient_moreUNiverKnow_14 = 0;
  float dataC_fcoins_15 = 0;
  float dataC_transistors_16 = 0;
  float dataC_goldCards_17 = 0;
  float dataC_AntimaterDiscount_18 = 0;
  float dataC_Manual_distrib_19 = 0;
  float reactor_Dicount_20 = 0;
  float reactor_EnergyMultiplier_21 = 0;
  float collider_Ingections_22 = 0;
  float collider_PatriclesPower_23 = 0;
  float collider_N13Power_24 = 0;
  float quant_25 = 0;

  // The field of a kind 0..25 (nullptr outside), so the kinds can be walked in order.
  float* KindField(int kind);

  // Load-time fill from the cards of slots 0, 1 and 2 (a missing card counts 0); nothing is
  // recalculated, since the owners of derived values compute them in their own start-up.
  void StartBlock(const EnergoCard* card1, const EnergoCard* card2, const EnergoCard* card3);
  // Refill after a card was applied: every kind whose sum changed has its dependent value
  // recalculated at once, in kind order (later reactions read what earlier ones recomputed).
  void CalcAllBonusesValue(const EnergoCard* card1, const EnergoCard* card2, const EnergoCard* card3);

  // Stores allBonuses[kind] into field; returns kind when the value changed (exact), else -1.
  static int NumBonusChange(int kind, float& field, const std::vector<float>& allBonuses);

 private:
  // The sum of each kind over the three cards, for the first count entries of allBonuses.
  void Sum(const EnergoCard* card1, const EnergoCard* card2, const EnergoCard* card3, size_t count);
  void ReactTo(int kind);
};
