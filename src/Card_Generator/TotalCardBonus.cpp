#include "Card_Generator/TotalCardBonus.h"

float* TotalCardBonus::KindField(int kind) {
  float* fields[kindCount] = {
      &miniGame_Cost_0,           &miniGame_MoreBalls_1,        &antimater_production_2,   &antimater_For_Merge_3,
      &neitrino_production_4,     &neitrino_Power_5,            &atom_2Plus_6,             &atom_3Plus_7,
      &energy_multiplier_8,       &iteration_CardGenerator_9,   &drawing_for_Merge_10,     &drawing_5Atom_11,
      &scient_knowledgeBust_12,   &scient_neirons_Discount_13,  &scient_moreUNiverKnow_14, &dataC_fcoins_15,
      &dataC_transistors_16,      &dataC_goldCards_17,          &dataC_AntimaterDiscount_18, &dataC_Manual_distrib_19,
      &reactor_Dicount_20,        &reactor_EnergyMultiplier_21, &collider_Ingections_22,   &collider_PatriclesPower_23,
      &collider_N13Power_24,      &quant_25};
  return kind >= 0 && kind < kindCount ? fields[kind] : nullptr;
}

int TotalCardBonus::NumBonusChange(int kind, float& field, const std::vector<float>& allBonuses) {
  if (kind < 0 || static_cast<size_t>(kind) >= allBonuses.size()) return -1;
  float previous = field;
  field = allBonuses[static_cast<size_t>(kind)];
  return field != previous ? kind : -1;
}
