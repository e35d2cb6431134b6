/*
 * Fills the texts of the antimatter box panel once per enable; nothing here refreshes them while
 * the panel stays open.
 */
#include "Collider/infoBoxAntim.h"

#include <cstddef>

#include "Collider/DataBaseCollider.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

void infoBoxAntim::OnEnable() {
  const DataBaseCollider* c = DataBaseCollider::instance;
  if (!c && LnObj::sin) c = LnObj::sin->dataBaseCollider;
  if (!c) return;
  TXTForm::FormStrFloat(antimaterProfit, static_cast<double>(c->collider_AntimaterProfit), '+', "/sec");

  const auto& cost = c->generator_Cost_Arr;
  const auto& sum = c->generator_CostSum_Arr;
  const int lvl = c->generatorLvl;
  // Past the last step the box shows the last step, full or beyond.
  const int step = lvl > DataBaseCollider::lastGeneratorCostIndex ? lvl - 1 : lvl;
  if (step < 0 || static_cast<size_t>(step) >= cost.size() || static_cast<size_t>(step) > sum.size()) return;
  const double big = cost[static_cast<size_t>(step)];
  // The filling counts across all steps, so the sum of the earlier steps is taken off: 55 filled
  // with 30 in earlier steps and a step cost of 50 gives 25 of 50, 50 percent.
  const double little = static_cast<double>(c->box_Filling_Now) - (step > 0 ? sum[static_cast<size_t>(step) - 1] : 0.0);
  const int percent = big > 0 ? static_cast<int>(little / big * 100.0) : 0;
  TXTForm::FormStringTwoValue(filingNumbers, big, little, percent);
}
