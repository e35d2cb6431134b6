#pragma once
#include <cstdint>
#include <span>

#include "Math-Text-UI/LargeNum.h"

class Atom;
class UraniumRod;

// Game-math helpers shared by every location: price tables, percent rolls, element numbers,
// field income, the rods' multiplier and the recalculation of every atom's profit. Holds no
// state.
class Calc {
 public:
  Calc() = delete;

  // Table builders: a[0] = first, a[i] from a[i - 1]; the arrays are the caller's and are filled
  // over their whole length (a running-sum array must be at least as long as its table).
  static void ArrayCalculate(std::span<double> array, double firstPrice, double coefIncrease);
  static void ArrayCalculate(std::span<LargeNum> array, double firstPrice, double coefIncrease);
  static void ArrayCalculate(std::span<float> array, float firstPrice, float coefIncrease);
  // Each product in single precision, truncated toward zero.
  static void ArrayCalculate(std::span<int> array, int firstPrice, float coefIncrease);
  static void ArrayCalculate(std::span<double> array, std::span<double> maxArray, double firstPrice,
                             double coefIncrease);
  static void ArrayCalculate(std::span<LargeNum> array, std::span<LargeNum> maxArray, double firstPrice,
                             double coefIncrease);
  // Additive; every entry, the first included, is capped at 55.
  static void ArrayCalculate(std::span<int> array, int firstPrice, int coefIncrease);
  static void ArrayCalculate(std::span<float> array, float firstPrice, float coefIncrease, int plus);
  // Additive with a stepped increment (doubled before entries 15, 75, 100, 200, 300, tripled
  // before 35 and 50) and running sums in arrayMax.
  static void ArrayCalculate(std::span<float> array, float firstPrice, int coefIncrease, int lvlToXCoef,
                             std::span<float> arrayMax);
  // Geometric with a growing factor: k is multiplied by coef2 after every entry filled.
  static void ArrayCalculate(std::span<double> array, double firstPrice, double coefIncrease, double coef2);
  // Geometric; k is multiplied by coef2 once, after entry 1.
  static void ArrayCalculate(std::span<double> array, double firstPrice, double coefIncrease, int coef2);

  // A sum worked out in 64 bits, held within the int: counts from a damaged save never wrap.
  static int HoldInInt(std::int64_t v);

  // increaseCoef to the power level by repeated multiplication; 1 for level <= 0.
  static double CalculateUPgradeIncrease(int level, double increaseCoef);
  static double SumAllNumberInArray(std::span<const int> array);
  static int SumAllNumberInArray(std::span<const int> m_array, std::span<const int> w_array,
                                 std::span<const int> of_array, std::span<const int> sc_array);
  // A random integer in [min, max) times minigSpeed.
  static double CalcBonus(int minDiapozonValie, int maxDiapozonValue, double minigSpeed);

  // True when a uniform draw from 0 to 100 (both included) is at most the chance.
  static bool RandomChecking(float chance);

  // Energy per second: the big-number sum of every atom's profit, in order, from (0, 0).
  static LargeNum MoneySpeed(std::span<Atom* const> atoms);
  // The rods' multiplier: the sum of the placed rods' profits (1 when that is 0) times the
  // research factor and the reactor's legendary bonus.
  static double RodsBonus(std::span<UraniumRod* const> rods);

  // The energy multiplier of every atom, from all its factors (collider, slot bonus, rods,
  // neutrinos, timed boost, medal, both upgrade shops, techno, cards, online bonus).
  static double ProfitMultiplier();
  // Gives every atom its profit for the current multiplier, then recomputes the energy per
  // second.
  static void AppointNewProfit_Atoms(std::span<Atom* const> atoms);
  // The same over the main field's atoms.
  static void AppointNewProfit_Atoms();

  // Element number of an atom level: level mod 118, a remainder of 0 read as 118.
  static int NumAtom(int bigAtomNum);
};
