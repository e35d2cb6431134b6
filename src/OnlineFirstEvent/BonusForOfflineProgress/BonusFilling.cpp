/*
 * Accumulates speed times step into currentFilling and turns it into fills, each costing coef
 * times the one before. New fill counts go to the boost, which derives its power and duration from
 * them, and the bar fraction goes to the row. Accumulation stops once the boost leaves waiting.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/BonusFilling.h"

#include <cmath>
#include <cstdint>

#include "OnlineFirstEvent/BonusForOfflineProgress/BonusValue_OfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"

BonusFilling::BonusFilling(double rate, double firstCost, double costFactor, int32_t fills,
                           BonusValue_OfflineProgress* boost, double filling)
    : speed(rate), startCost(firstCost), coef(costFactor), quaLineFills(fills), currentFilling(filling), bonusVal(boost) {
  CostNow();
}

void BonusFilling::CostNow() { costNow = startCost * std::pow(coef, static_cast<double>(quaLineFills)); }

void BonusFilling::FillingLine(float step) {
  if (speed == 0.0) return;
  if (!bonusVal || bonusVal->statusBonus != Enums::BonusStatus::waiting) return;
  currentFilling += speed * static_cast<double>(step);
  double bar = 0.0;
  if (step != 1.0f) {
    if (currentFilling >= costNow) {
      ++quaLineFills;
      bonusVal->CalcBonusValue(quaLineFills);
      // What exceeds the cost is dropped here, while the one-second branch keeps its remainder.
      currentFilling = 0.0;
      bar = 0.0;
    } else {
      bar = currentFilling / costNow;
    }
  } else if (currentFilling < costNow) {
    bar = currentFilling / costNow;
  } else {
    // Many fills may be owed at once: the count comes from the geometric sum, not a loop.
    const double r = currentFilling / costNow;
    const double k = coef;
    // With cost 10, factor 1.01 and filling 25, r is 2.5 and the logarithm gives 2.48, so two
    // fills are paid for 20.1 and 4.9 stays.
    double d = std::floor(std::log(1.0 + r * (k - 1.0)) / std::log(k));
    // A filling out of all proportion must not run the count past what an int holds.
    const double room = static_cast<double>(INT32_MAX - quaLineFills);
    // The negated test also catches NaN.
    if (!(d <= room)) d = room;
    if (d < 0.0) d = 0.0;
    const double paid = costNow * (std::pow(k, d) - 1.0) / (k - 1.0);
    currentFilling -= paid;
    // An overflowing power makes paid infinite, and rounding can leave a tiny negative rest.
    if (currentFilling < 0.0 || !std::isfinite(currentFilling)) currentFilling = 0.0;
    if (d >= 1.0) {
      quaLineFills += static_cast<int32_t>(d);
      bonusVal->CalcBonusValue(quaLineFills);
    }
    const double next = startCost * std::pow(coef, static_cast<double>(quaLineFills));
    bar = next > 0.0 ? currentFilling / next : 0.0;
  }
  partialBar = bar;
  if (bonusVal->lineVisual) bonusVal->lineVisual->ImageFilling(partialBar);
  CostNow();
}

void BonusFilling::Reset() {
  quaLineFills = 0;
  currentFilling = 0.0;
  CostNow();
  if (bonusVal) bonusVal->Reset(0);
}
