/*
 * Fills price and bonus tables from a first value and a growth rule, and computes the income of
 * atoms. The ArrayCalculate overloads build each entry from the one before, so the argument types
 * choose the curve. For income, ProfitMultiplier gathers the bonuses into one factor, which
 * AppointNewProfit_Atoms hands to each atom before the money speed is refreshed.
 */
#include "Math-Text-UI/Calc.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/Random.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalsIcon.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/UraniumRod.h"

void Calc::ArrayCalculate(std::span<double> array, double firstPrice, double coefIncrease) {
  for (size_t i = 0; i < array.size(); ++i) array[i] = i == 0 ? firstPrice : array[i - 1] * coefIncrease;
}

void Calc::ArrayCalculate(std::span<LargeNum> array, double firstPrice, double coefIncrease) {
  for (size_t i = 0; i < array.size(); ++i) array[i] = i == 0 ? LargeNum(firstPrice) : array[i - 1] * coefIncrease;
}

void Calc::ArrayCalculate(std::span<float> array, float firstPrice, float coefIncrease) {
  for (size_t i = 0; i < array.size(); ++i) array[i] = i == 0 ? firstPrice : array[i - 1] * coefIncrease;
}

void Calc::ArrayCalculate(std::span<int> array, int firstPrice, float coefIncrease) {
  for (size_t i = 0; i < array.size(); ++i) {
    if (i == 0) {
      array[0] = firstPrice;
      continue;
    }
    const float product = static_cast<float>(array[i - 1]) * coefIncrease;
    // The fraction is dropped at each step and the loss carries on: 10 at 1.15 gives 11, then 12,
    // not 13. A small start can stick, as 1 at 1.5 stays 1.
    array[i] = static_cast<int>(product);
  }
}

void Calc::ArrayCalculate(std::span<double> array, std::span<double> maxArray, double firstPrice,
                          double coefIncrease) {
  for (size_t i = 0; i < array.size(); ++i) {
    array[i] = i == 0 ? firstPrice : array[i - 1] * coefIncrease;
    // maxArray holds the running total, the cost of all levels so far: 100 at 2 gives prices 100,
    // 200, 400 and totals 100, 300, 700. It may be shorter than array.
    if (i < maxArray.size()) maxArray[i] = i == 0 ? firstPrice : maxArray[i - 1] + array[i];
  }
}

void Calc::ArrayCalculate(std::span<LargeNum> array, std::span<LargeNum> maxArray, double firstPrice,
                          double coefIncrease) {
  for (size_t i = 0; i < array.size(); ++i) {
    array[i] = i == 0 ? LargeNum(firstPrice) : array[i - 1] * coefIncrease;
    if (i < maxArray.size()) maxArray[i] = i == 0 ? array[0] : array[i] + maxArray[i - 1];
  }
}

// Grows by addition and stops at the cap: 10 with a step of 20 gives 10, 30, 50, 55, 55.
void Calc::ArrayCalculate(std::span<int> array, int firstPrice, int coefIncrease) {
  constexpr int cap = 55;
  for (size_t i = 0; i < array.size(); ++i) {
    // The sum wraps like the 32-bit arithmetic the tables were made with, never undefined.
    const int v = i == 0 ? firstPrice
                         : static_cast<int>(static_cast<uint32_t>(array[i - 1]) + static_cast<uint32_t>(coefIncrease));
    array[i] = v > cap ? cap : v;
  }
}

// Grows by addition; the last argument only selects this overload.
void Calc::ArrayCalculate(std::span<float> array, float firstPrice, float coefIncrease, int /*plus*/) {
  for (size_t i = 0; i < array.size(); ++i) array[i] = i == 0 ? firstPrice : array[i - 1] + coefIncrease;
}

void Calc::ArrayCalculate(std::span<float> array, float firstPrice, int coefIncrease, int /*lvlToXCoef*/,
                          std::span<float> arrayMax) {
  int step = coefIncrease;
  for (size_t i = 0; i < array.size(); ++i) {
    if (i == 0) {
      array[0] = firstPrice;
      if (!arrayMax.empty()) arrayMax[0] = firstPrice;
      continue;
    }
    // The step grows at these indexes and stays grown. Starting from 1, it is 2 from index 15, 6
    // from 35, 18 from 50 and 36 from 75. The change comes before the addition, so the index
    // itself already uses the new step.
    switch (i) {
      case 15: case 75: case 100: case 200: case 300: step *= 2; break;
      case 35: case 50: step *= 3; break;
      default: break;
    }
    array[i] = array[i - 1] + static_cast<float>(step);
    if (i < arrayMax.size()) arrayMax[i] = array[i] + arrayMax[i - 1];
  }
}

// The ratio itself grows at every entry: 10 with 2 and 1.5 gives 10, 20, 60, 270.
void Calc::ArrayCalculate(std::span<double> array, double firstPrice, double coefIncrease, double coef2) {
  double k = coefIncrease;
  for (size_t i = 0; i < array.size(); ++i) {
    if (i == 0) {
      array[0] = firstPrice;
      continue;
    }
    array[i] = k * array[i - 1];
    k *= coef2;
  }
}

// An int coef2 raises the ratio just once, after index 1: 10 with 2 and 3 gives 10, 20, 120, 720.
// Passing 3.0 instead of 3 would select the overload above and a much steeper table.
void Calc::ArrayCalculate(std::span<double> array, double firstPrice, double coefIncrease, int coef2) {
  double k = coefIncrease;
  for (size_t i = 0; i < array.size(); ++i) {
    if (i == 0) {
      array[0] = firstPrice;
      continue;
    }
    array[i] = k * array[i - 1];
    if (i == 1) k *= coef2;
  }
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int Calc::HoldInInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Raises increaseCoef to the power of level; a level of zero or below gives 1.
double Calc::CalculateUPgradeIncrease(int level, double increaseCoef) {
  double r = 1;
  for (int i = 0; i < level; ++i) r *= increaseCoef;
  return r;
}

// Adds in double, so large int entries do not overflow.
double Calc::SumAllNumberInArray(std::span<const int> array) {
  double s = 0;
  for (int v : array) s += v;
  return s;
}

int Calc::SumAllNumberInArray(std::span<const int> m_array, std::span<const int> w_array,
                              std::span<const int> of_array, std::span<const int> sc_array) {
  uint32_t s = 0;  // wraps like 32-bit arithmetic instead of overflowing
  for (auto arr : {m_array, w_array, of_array, sc_array})
    for (int v : arr) s += static_cast<uint32_t>(v);
  return static_cast<int>(s);
}

// The whole-number draw leaves out its upper bound: 1 and 5 with a speed of 10 give 10 to 40.
double Calc::CalcBonus(int minDiapozonValie, int maxDiapozonValue, double minigSpeed) {
  return Engine::Random::Range(minDiapozonValie, maxDiapozonValue) * minigSpeed;
}

// The chance is in percent, so 100 always passes.
bool Calc::RandomChecking(float chance) { return Engine::Random::Range(0.0f, 100.0f) <= chance; }

LargeNum Calc::MoneySpeed(std::span<Atom* const> atoms) {
  LargeNum sum(0.0f, 0);
  for (const Atom* atom : atoms) sum = sum + atom->profit;
  return sum;
}

double Calc::RodsBonus(std::span<UraniumRod* const> rods) {
  double s = 0;
  for (const UraniumRod* rod : rods)
    if (rod->number >= 0) s += rod->profit_Rod;
  // With no rod counted the result is 1, which leaves a product unchanged, rather than 0, which
  // would wipe it out.
  if (s == 0) return 1;
  const MnPr& mn = *LnObj::sin->mnPr;
  // A percentage where 100 is neutral: 150 multiplies by 1.5.
  const float legendary = static_cast<float>(mn.bonus_Legendary_Reactor) / 100.0f;
  return s * mn.rodsBonus_Research * legendary;
}

// The hub and its mnPr, computerLinePr and cardBonus must be set before this runs; only the medal
// objects are tested for null.
double Calc::ProfitMultiplier() {
  const LnObj& hub = *LnObj::sin;
  const MnPr& mn = *hub.mnPr;
  // A prestigeScore of 50 with a weight of 10 gives 50 * 10 / 100 + 1 = 6, then times the reward
  // bonus.
  const float neutrinos = (mn.prestigeScore * static_cast<float>(mn.weightprestigeIncrease) / 100.0f + 1.0f) *
                          static_cast<float>(mn.energyProfit_rwrdBonus);
  double m = mn.colliderMultiplier * ((mn.moneySpeed_SlotBonus + 100) / 100) * mn.rodsBonus * neutrinos;

  // The energy medal multiplies while it is received and its ability runs.
  const DataMedals* medals = DataMedals::instanse;
  const MedalManag* plate = hub.medalManag;
  if (medals && medals->medal_received[2] && plate && plate->medalsIcons_MD.size() > 2 && plate->medalsIcons_MD[2] &&
      plate->medalsIcons_MD[2]->inWorking)
    m *= medals->medal_bonus[2];

  m *= mn.bustForAntimaterUps;
  m *= mn.bustForRewardUps / 100.0f;
  m *= hub.computerLinePr->upPrgs.energy_UpTecno;
  // Here the percentage is an addition, so 0 is neutral and 25 gives 1.25, whereas
  // bustForRewardUps above is neutral at 100.
  m *= (hub.cardBonus->energy_multiplier_8 + 100.0f) / 100.0f;
  // Below 1 the online line has not started; it never lowers the profit.
  if (BonusForOnlinePoints::energy_Multip >= 1) m *= BonusForOnlinePoints::energy_Multip;
  return m;
}

void Calc::AppointNewProfit_Atoms(std::span<Atom* const> atoms) {
  const double m = ProfitMultiplier();
  for (Atom* atom : atoms) atom->ChangeProfit(m);
  // Comes after the loop, once every atom has been given the new factor.
  LnObj::sin->mnPr->ChangeMoneySpeed();
}

void Calc::AppointNewProfit_Atoms() { AppointNewProfit_Atoms(LnObj::sin->allSlots->atoms); }

// Wraps a running number into 1 to 118: 118 stays 118, 119 becomes 1 and 236 becomes 118 again.
int Calc::NumAtom(int bigAtomNum) {
  const int m = bigAtomNum % 118;
  return m == 0 ? 118 : m;
}
