#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

struct NumberText;

// The big number of the game's economy: value = vaL × 10^poW, far beyond the range of a double.
//
// The arithmetic is deliberately simple and only partly normalised, and the rest of the game
// relies on exactly these results:
// - a sum is divided down while its mantissa is above 10 (exactly 10 stays); a sum below 1 or
//   negative is left as it is;
// - a difference is multiplied up while it lies strictly between -1 and 1; exactly 0 is (0, 0);
// - a product is divided down while above 10, never raised when below 1;
// - a quotient is multiplied up while its magnitude is below 1, never reduced when 10 or more.
//   A negative quotient is normalised on its magnitude like a difference: (-2, 5) / (4, 2) is
//   (-5, 2);
// - ordering compares exponents first; the mantissa (sign included) decides only between equal
//   exponents, so (10, 2) < (1, 3) and (0, 0) > (5, -1). There is deliberately no equality.
//
// Mantissas that are not finite (a division by a zero mantissa gives one) pass through every
// operation unnormalised: an infinite sum, product or quotient keeps the exponent the rule gives
// it, and NaN stays NaN; every operation returns.
//
// Exponents are computed in 64 bits and saturate to the int32 range, so sums of extreme
// exponents pin at INT32_MAX or INT32_MIN instead of wrapping round to the other end.
struct LargeNum {
  float vaL = 0;
  int32_t poW = 0;

  LargeNum() = default;
  // Both fields as given, no normalisation.
  constexpr LargeNum(float val, int32_t pow) : vaL(val), poW(pow) {}
  // Normal form: 1000 -> (1, 3), 0.05 -> (0.5, -1), 0.1 -> (1, -1), 0 -> (0, 0). A negative
  // value (and NaN) has no logarithm and keeps exponent 0: -5 -> (-5, 0). +infinity gives
  // (infinity, INT32_MIN).
  explicit LargeNum(double num);

  // Divisors of the alignment shift: float(10^d) for d = 0..19.
  static constexpr float alignPow[20] = {1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,  1e9f,
                                         1e10f, 1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f, 1e17f, 1e18f, 1e19f};

  static constexpr int32_t SaturateExponent(int64_t e) {
    return e > std::numeric_limits<int32_t>::max()   ? std::numeric_limits<int32_t>::max()
           : e < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                     : static_cast<int32_t>(e);
  }
  // 10^p in double precision (exact table where the power is exact, std::pow elsewhere).
  static double Pow10(int32_t p);

  // 1 when first ranks above second, -1 below, 0 for equal exponents and equal mantissas.
  static int Compare(LargeNum first, LargeNum second);
  // The double maximum from (1.7976931, 308) on, else 10^poW × vaL.
  static double ParseToDouble(LargeNum structNumb);
  // Clamped to ±3.4028235e38; an exponent above 38 gives the largest float whatever the sign.
  static float ParseToFloat(LargeNum structNumb);
  // vaL "N2" + "E+" + poW "N0", fixed style: (1.2345, 15) -> "1.23E+15", (5, 1234) -> "5.00E+1 234",
  // (2.5, -4) -> "2.50E+-4".
  static std::string ParseToStringPow(LargeNum structNumb);
  // The double value with "N0".."N3" (num 0..3) in the device style; any other num, or a value
  // at or above the double maximum, gives the empty text.
  static std::string ParseToString_1(LargeNum structNumb, int num);

  // The same two texts written into a caller's stack buffer; the view points into `out`.
  static std::string_view ParseToStringPow(LargeNum structNumb, NumberText& out);
  static std::string_view ParseToString_1(LargeNum structNumb, int num, NumberText& out);

  // Largest value ParseToDouble passes through, as the double constructor builds it.
  static constexpr LargeNum DoubleMax() { return LargeNum(1.7976931348623157f, 308); }
};

static_assert(sizeof(LargeNum) == 8, "LargeNum is stored and passed as 8 bytes");
static_assert(std::is_trivially_copyable_v<LargeNum>, "LargeNum is a plain value");
static_assert(std::is_standard_layout_v<LargeNum>, "fields vaL then poW");

inline double LargeNum::Pow10(int32_t p) {
  static constexpr double exact[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (p >= 0 && p <= 22) return exact[p];
  return std::pow(10.0, static_cast<double>(p));
}

inline LargeNum::LargeNum(double num) {
  if (num == 0) return;
  if (!(num > 0)) {
    vaL = static_cast<float>(num);
    return;
  }
  double lg = std::log10(num);
  // Truncated toward zero; an infinite logarithm takes the int minimum, as the original did.
  poW = std::isinf(lg) ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(lg);
  vaL = static_cast<float>(num / Pow10(poW));
}

// ---- arithmetic ------------------------------------------------------------------------------

// Alignment: the mantissa of the operand with the smaller exponent is divided by
// 10^min(d, 19). Written as selects rather than three branches; with equal exponents the
// divisor is 1, which changes nothing, so the results are those of the plain branches.
inline LargeNum operator+(LargeNum a, LargeNum b) {
  int64_t d = static_cast<int64_t>(a.poW) - b.poW;
  bool aFirst = d >= 0;
  int64_t shift = aFirst ? d : -d;
  float divisor = LargeNum::alignPow[shift < 19 ? shift : 19];
  float big = aFirst ? a.vaL : b.vaL;
  float small = (aFirst ? b.vaL : a.vaL) / divisor;
  int64_t e = aFirst ? a.poW : b.poW;
  float m = big + small;
  if (std::isfinite(m)) {
    while (m > 10.0f) {
      m = m / 10.0f;
      ++e;
    }
  }
  return {m, LargeNum::SaturateExponent(e)};
}

inline LargeNum operator-(LargeNum a, LargeNum b) {
  int64_t d = static_cast<int64_t>(a.poW) - b.poW;
  bool aFirst = d >= 0;
  int64_t shift = aFirst ? d : -d;
  float divisor = LargeNum::alignPow[shift < 19 ? shift : 19];
  float shifted = (aFirst ? b.vaL : a.vaL) / divisor;
  float am = aFirst ? a.vaL : shifted;
  float bm = aFirst ? shifted : b.vaL;
  int64_t e = aFirst ? a.poW : b.poW;
  float m = am - bm;
  if (m == 0.0f) return {0.0f, 0};
  // infinities and NaN fail the test, so the loop ends for every mantissa
  while (m > -1.0f && m < 1.0f) {
    m = m * 10.0f;
    --e;
  }
  return {m, LargeNum::SaturateExponent(e)};
}

inline LargeNum operator*(LargeNum a, LargeNum b) {
  float m = a.vaL * b.vaL;
  int64_t e = static_cast<int64_t>(a.poW) + b.poW;
  if (std::isfinite(m)) {
    while (m > 10.0f) {
      m = m / 10.0f;
      ++e;
    }
  }
  return {m, LargeNum::SaturateExponent(e)};
}

inline LargeNum operator/(LargeNum a, LargeNum b) {
  float m = a.vaL / b.vaL;
  if (m == 0.0f) return {0.0f, 0};
  int64_t e = static_cast<int64_t>(a.poW) - b.poW;
  // normalised on the magnitude, so a negative quotient ends too; infinities and NaN fail the
  // test and pass through
  while (m > -1.0f && m < 1.0f) {
    m = m * 10.0f;
    --e;
  }
  return {m, LargeNum::SaturateExponent(e)};
}

inline LargeNum operator+(LargeNum a, double b) { return a + LargeNum(b); }
inline LargeNum operator-(LargeNum a, double b) { return a - LargeNum(b); }
inline LargeNum operator*(LargeNum a, double b) { return a * LargeNum(b); }
inline LargeNum operator/(LargeNum a, double b) { return a / LargeNum(b); }
inline LargeNum operator+(double a, LargeNum b) { return LargeNum(a) + b; }
inline LargeNum operator-(double a, LargeNum b) { return LargeNum(a) - b; }
inline LargeNum operator*(double a, LargeNum b) { return LargeNum(a) * b; }
inline LargeNum operator/(double a, LargeNum b) { return LargeNum(a) / b; }

// a op= b is a = a op b, as callers are used to.
inline LargeNum& operator+=(LargeNum& a, LargeNum b) { return a = a + b; }
inline LargeNum& operator-=(LargeNum& a, LargeNum b) { return a = a - b; }
inline LargeNum& operator*=(LargeNum& a, LargeNum b) { return a = a * b; }
inline LargeNum& operator/=(LargeNum& a, LargeNum b) { return a = a / b; }
inline LargeNum& operator+=(LargeNum& a, double b) { return a = a + b; }
inline LargeNum& operator-=(LargeNum& a, double b) { return a = a - b; }
inline LargeNum& operator*=(LargeNum& a, double b) { return a = a * b; }
inline LargeNum& operator/=(LargeNum& a, double b) { return a = a / b; }

// ---- ordering: exponent first, the mantissa only between equal exponents ------------------------

inline bool operator<(LargeNum a, LargeNum b) { return a.poW != b.poW ? a.poW < b.poW : a.vaL < b.vaL; }
inline bool operator<=(LargeNum a, LargeNum b) { return a.poW != b.poW ? a.poW < b.poW : a.vaL <= b.vaL; }
inline bool operator>(LargeNum a, LargeNum b) { return a.poW != b.poW ? a.poW > b.poW : a.vaL > b.vaL; }
inline bool operator>=(LargeNum a, LargeNum b) { return a.poW != b.poW ? a.poW > b.poW : a.vaL >= b.vaL; }
inline bool operator<(LargeNum a, double b) { return a < LargeNum(b); }
inline bool operator<=(LargeNum a, double b) { return a <= LargeNum(b); }
inline bool operator>(LargeNum a, double b) { return a > LargeNum(b); }
inline bool operator>=(LargeNum a, double b) { return a >= LargeNum(b); }

inline int LargeNum::Compare(LargeNum first, LargeNum second) {
  if (first.poW > second.poW) return 1;
  if (first.poW < second.poW) return -1;
  if (first.vaL > second.vaL) return 1;
  if (first.vaL == second.vaL) return 0;
  return -1;
}

inline double LargeNum::ParseToDouble(LargeNum structNumb) {
  if (structNumb >= DoubleMax()) return std::numeric_limits<double>::max();
  return Pow10(structNumb.poW) * static_cast<double>(structNumb.vaL);
}

inline float LargeNum::ParseToFloat(LargeNum structNumb) {
  if (structNumb.poW > 38) return std::numeric_limits<float>::max();
  double d = ParseToDouble(structNumb);
  if (d >= 3.4028234663852886e38) return std::numeric_limits<float>::max();
  if (d <= -3.4028234663852886e38) return -std::numeric_limits<float>::max();
  return static_cast<float>(d);
}
