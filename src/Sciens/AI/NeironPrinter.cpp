#include "Sciens/AI/NeironPrinter.h"

#include <cmath>
#include <cstdint>

#include "Card_Generator/TotalCardBonus.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/Calc.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/DataBaseAI.h"

namespace {

// Single-precision power of a float base, as the price tables are built.
float PowF(float base, int exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Changes the queue through the hub when this is the lab's printer, so that every change of the
// live queue goes one way.
void QueueInc(NeironPrinter& p, int n) {
  LnObj* hub = LnObj::sin;
  if (hub && hub->ai && &hub->ai->neironPrinter == &p) {
    hub->NeironInProduct_Inc(n);
  } else {
    p.neiron_in_Porduct += n;
  }
}

// Truncates towards zero; a price beyond the int range (a discount read from a broken save)
// stays at the range's end instead of being undefined.
int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return 2147483647;
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

NeironPrinter::NeironPrinter(int allOrdered, int inProduct, float valNow, int quantOrdered)
    : all_ordered_Neiron(allOrdered),
      all_ordered_Quant_Neiron(quantOrdered),
      all_ordered_Antimater_Neiron(Calc::HoldInInt(static_cast<std::int64_t>(allOrdered) - quantOrdered)),
      neiron_in_Porduct(inProduct),
      val_Now_NeironCreated(valNow) {
  lvlToUps = 1;
}

void NeironPrinter::CalcCostNow() {
  const LnObj* hub = LnObj::sin;
  CalcCostNow(hub && hub->cardBonus ? hub->cardBonus->scient_neirons_Discount_13 : 0.0f);
}

void NeironPrinter::CalcCostNow(float discountPercent) {
  float d = (100.0f - discountPercent) / 100.0f;
  if (!(d > 0.0f)) d = 0.05f;
  const int s = lvlToUps;
  const int nA = all_ordered_Antimater_Neiron;
  const float nQ = static_cast<float>(all_ordered_Quant_Neiron);
  const float base = DataBaseAI::antimaterCost_Base;
  if (s == 1) {
    costAntimater = d * (PowF(cost_Coef, nA) * base);
    costQuantNow = TruncToInt(d * (nQ + static_cast<float>(DataBaseAI::cost_Quants)));
  } else if (s == 10) {
    // The mean of the first single price and the one ten orders later, times ten.
    costAntimater = d * ((base * PowF(cost_Coef, nA) + base * PowF(cost_Coef, nA + 10)) * 10.0f * 0.5f);
    // The sum of the ten single quant prices nQ + 10 … nQ + 19.
    costQuantNow = TruncToInt(d * (10.0f * nQ + 145.0f));
  }
  if (costQuantNow <= 1) costQuantNow = s;
  if (costAntimater <= 1000.0f) costAntimater = 1000.0f * static_cast<float>(s);
}

void NeironPrinter::NeironOrder(bool quant) {
  const int s = lvlToUps;
  all_ordered_Neiron += s;
  QueueInc(*this, s);
  if (quant) {
    all_ordered_Quant_Neiron += s;
  } else {
    all_ordered_Antimater_Neiron += s;
  }
}

bool NeironPrinter::CreateNeron(float dt) {
  if (neiron_in_Porduct <= 0) return false;
  val_Now_NeironCreated += speed_NeironCreated * dt;
  if (val_Now_NeironCreated < val_NeironCreated) return false;
  val_Now_NeironCreated = 0.0f;
  QueueInc(*this, -1);
  return true;
}
