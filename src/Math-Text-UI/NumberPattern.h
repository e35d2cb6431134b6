#pragma once
#include <cstdint>
#include <string_view>

#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"

// The number patterns every on-screen figure is written with. Each call replaces the contents
// of `out` and returns a view of it; nothing is allocated.
//
// Rounding is done on the exact binary value of the double (std::to_chars). A value lying
// exactly half-way between two results is rounded away from zero (0.125 with two decimals is
// 0.13, 12.375 is 12.38), the way players expect from a calculator. Values that are not finite
// are written with the style's symbols ("∞", "-∞", "NaN"; "Infinity", "-Infinity" invariant).
class NumberPattern {
 public:
  // "N0".."N3" (any decimals up to 9): group separators, rounded to `decimals`.
  static std::string_view Number(NumberText& out, double value, int decimals, const NumberStyle& style);
  // "f0".."f9": no group separators, rounded to `decimals`.
  static std::string_view FixedPoint(NumberText& out, double value, int decimals, const NumberStyle& style);
  // "0.00#E+0" (`decimals` 2) and "0.0#E+0" (`decimals` 1): one integer digit, `decimals`
  // decimals and one more only when it is not zero, "E", the exponent's sign always and at
  // least one digit. A mantissa that rounds up to 10 moves to the next exponent.
  static std::string_view Scientific(NumberText& out, double value, int decimals, const NumberStyle& style);
  // The shortest text that reads back as the same double, in fixed notation for exponents
  // -4..14 and as d.dddE+XX otherwise (0.0001, 1E-05, 1E+15).
  static std::string_view General(NumberText& out, double value, const NumberStyle& style);
  // A plain integer, no separators.
  static std::string_view Integer(NumberText& out, int64_t value, const NumberStyle& style);

  // True when value × 10^k lies exactly half-way between two integers.
  static bool IsHalfway(double value, int k);
};
