/*
 * Writes a LargeNum as text through NumberPattern; the std::string versions run the buffer
 * versions on a local NumberText and copy the view before that buffer goes away.
 */
#include "Math-Text-UI/LargeNum.h"

#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"

std::string_view LargeNum::ParseToStringPow(LargeNum structNumb, NumberText& out) {
  const NumberStyle& fixed = NumberStyle::Fixed();
  // The exponent needs its own buffer, since Number replaces the contents of the one it is given.
  NumberText exponent;
  NumberPattern::Number(out, static_cast<double>(structNumb.vaL), 2, fixed);
  out.append("E+");
  out.append(NumberPattern::Number(exponent, static_cast<double>(structNumb.poW), 0, fixed));
  return out.view();
}

std::string_view LargeNum::ParseToString_1(LargeNum structNumb, int num, NumberText& out) {
  out.clear();
  // Exponents compare first, so (-1, 309) is refused too.
  if (structNumb >= DoubleMax() || num < 0 || num > 3) return out.view();
  return NumberPattern::Number(out, ParseToDouble(structNumb), num, NumberStyle::Device());
}

std::string LargeNum::ParseToStringPow(LargeNum structNumb) {
  NumberText out;
  return std::string(ParseToStringPow(structNumb, out));
}

std::string LargeNum::ParseToString_1(LargeNum structNumb, int num) {
  NumberText out;
  return std::string(ParseToString_1(structNumb, num, out));
}
