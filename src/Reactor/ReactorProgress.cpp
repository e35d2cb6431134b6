#include "Reactor/ReactorProgress.h"

#include <cmath>

namespace {

int Count(size_t k) {
  const auto& counts = ReactorProgress::reactorlvls_ToFilling;
  return counts && k < counts->size() ? (*counts)[k] : 0;
}

float Power(size_t k) {
  const float p = std::pow(static_cast<float>(ReactorProgress::bonusToUps[k]), static_cast<float>(Count(k)));
  return p > 0 ? p : 1.0f;
}

}  // namespace

void ReactorProgress::AppointBonus() {
  antimaterBust_Reactor = static_cast<float>(bonusToUps[0] * Count(0));
  know_Reactor = Power(1);
  fcoins_Reactor = Power(2);
  transitors_Reactor = Power(3);
  neirons_Reactor = static_cast<float>(bonusToUps[4] * Count(4));
  neitrino_Reactor = Power(5);
}

void ReactorProgress::ResetStatics() {
  ReactorLvl = 0;
  maxLvlReactorUp = false;
  bonusToUps = {12, 2, 2, 2, 25, 4};
  reactorlvls_ToFilling = std::make_shared<std::vector<int>>(6, 0);
  AppointBonus();
}
