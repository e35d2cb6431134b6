#include "Math-Text-UI/NumberPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string_view Symbol(NumberText& out, double value, const NumberStyle& style) {
  if (std::isnan(value))
    out.append(style.nanSymbol);
  else
    out.append(value > 0 ? style.positiveInfinity : style.negativeInfinity);
  return out.view();
}

// Moves a half-way value one step away from zero so that to_chars, which rounds half to even,
// rounds it away from zero instead. The step is far smaller than the rounding unit.
double AwayFromZero(double value) { return std::nextafter(value, value > 0 ? kInf : -kInf); }

std::string_view Fixed(NumberText& out, double value, int decimals, bool groups, const NumberStyle& style) {
  out.clear();
  if (!std::isfinite(value)) return Symbol(out, value, style);
  decimals = std::clamp(decimals, 0, 9);
  if (NumberPattern::IsHalfway(value, decimals)) value = AwayFromZero(value);
  char tmp[400];
  auto res = std::to_chars(tmp, tmp + sizeof tmp, value, std::chars_format::fixed, decimals);
  const char* p = tmp;
  const char* end = res.ptr;
  if (*p == '-') {
    out.append(style.negativeSign);
    ++p;
  }
  const char* dot = std::find(p, end, '.');
  size_t intLen = static_cast<size_t>(dot - p);
  size_t g = style.groupSize > 0 ? static_cast<size_t>(style.groupSize) : 0;
  if (groups && g > 0 && intLen > g) {
    size_t first = intLen % g;
    if (first == 0) first = g;
    out.append({p, first});
    for (size_t i = first; i < intLen; i += g) {
      out.append(style.groupSeparator);
      out.append({p + i, g});
    }
  } else {
    out.append({p, intLen});
  }
  if (dot != end) {
    out.append(style.decimalSeparator);
    out.append({dot + 1, static_cast<size_t>(end - dot - 1)});
  }
  return out.view();
}

void AppendUnsigned(NumberText& out, uint64_t v) {
  char tmp[24];
  auto res = std::to_chars(tmp, tmp + sizeof tmp, v);
  out.append({tmp, static_cast<size_t>(res.ptr - tmp)});
}

// Splits a to_chars scientific text "-d.ddde+XX" into sign, digits (no point) and exponent.
struct SciParts {
  bool negative = false;
  char digits[32];
  int count = 0;
  int exponent = 0;
};

SciParts Split(const char* p, const char* end) {
  SciParts s;
  if (p < end && *p == '-') {
    s.negative = true;
    ++p;
  }
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.' && s.count < 32) s.digits[s.count++] = *p;
  if (p < end) {
    ++p;  // 'e'
    bool neg = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int e = 0;
    std::from_chars(p, end, e);
    s.exponent = neg ? -e : e;
  }
  return s;
}

}  // namespace

bool NumberPattern::IsHalfway(double value, int k) {
  double a = std::fabs(value);
  if (!std::isfinite(a) || a == 0) return false;
  if (k >= 0) {
    // value × 10^k = n + 1/2  <=>  value × 2^(k+1) is an odd integer, since 5^k is odd and
    // the value is dyadic.
    if (k > 1100) return false;
    double y = std::ldexp(a, k + 1);
    if (!(y < 0x1p53)) return false;  // from 2^53 on every double is an even integer
    int64_t n = static_cast<int64_t>(y);
    return static_cast<double>(n) == y && (n & 1) == 1;
  }
  // value / 10^q = n + 1/2  <=>  value / (2^(q-1) 5^q) is an odd integer. The odd part of a
  // double is below 2^53, so q is at most 22 and the value below 2^75.
  int q = -k;
  if (q > 22 || a >= 0x1p75 || a != std::floor(a)) return false;
  unsigned __int128 n = static_cast<unsigned __int128>(a);
  unsigned __int128 d = 1;
  for (int i = 0; i < q; ++i) d *= 5;
  d <<= (q - 1);
  return n % d == 0 && ((n / d) & 1) == 1;
}

std::string_view NumberPattern::Number(NumberText& out, double value, int decimals, const NumberStyle& style) {
  return Fixed(out, value, decimals, true, style);
}

std::string_view NumberPattern::FixedPoint(NumberText& out, double value, int decimals, const NumberStyle& style) {
  return Fixed(out, value, decimals, false, style);
}

std::string_view NumberPattern::Scientific(NumberText& out, double value, int decimals, const NumberStyle& style) {
  out.clear();
  if (!std::isfinite(value)) return Symbol(out, value, style);
  decimals = std::clamp(decimals, 0, 8);
  const int digitsAfterPoint = decimals + 1;  // the last one is written only when not zero
  char tmp[64];
  auto res = std::to_chars(tmp, tmp + sizeof tmp, value, std::chars_format::scientific, digitsAfterPoint);
  SciParts s = Split(tmp, res.ptr);
  // The rounding position is known only once the exponent is; a carry into the next power of
  // ten rounds the same way whichever rule is used.
  if (IsHalfway(value, digitsAfterPoint - s.exponent)) {
    res = std::to_chars(tmp, tmp + sizeof tmp, AwayFromZero(value), std::chars_format::scientific, digitsAfterPoint);
    s = Split(tmp, res.ptr);
  }
  if (s.negative) out.append(style.negativeSign);
  out.push_back(s.digits[0]);
  int shown = decimals;
  if (s.count > decimals + 1 && s.digits[decimals + 1] != '0') shown = decimals + 1;
  if (shown > 0) {
    out.append(style.decimalSeparator);
    out.append({s.digits + 1, static_cast<size_t>(shown)});
  }
  out.push_back('E');
  if (s.exponent < 0)
    out.append(style.negativeSign);
  else
    out.push_back('+');
  AppendUnsigned(out, static_cast<uint64_t>(s.exponent < 0 ? -static_cast<int64_t>(s.exponent) : s.exponent));
  return out.view();
}

std::string_view NumberPattern::General(NumberText& out, double value, const NumberStyle& style) {
  out.clear();
  if (!std::isfinite(value)) return Symbol(out, value, style);
  char tmp[64];
  auto res = std::to_chars(tmp, tmp + sizeof tmp, value, std::chars_format::scientific);
  SciParts s = Split(tmp, res.ptr);
  if (s.negative) out.append(style.negativeSign);
  std::string_view digits(s.digits, static_cast<size_t>(s.count));
  int e = s.exponent;
  if (e > -5 && e < 15) {
    if (e >= 0) {
      size_t intLen = static_cast<size_t>(e) + 1;
      if (digits.size() <= intLen) {
        out.append(digits);
        for (size_t i = digits.size(); i < intLen; ++i) out.push_back('0');
      } else {
        out.append(digits.substr(0, intLen));
        out.append(style.decimalSeparator);
        out.append(digits.substr(intLen));
      }
    } else {
      out.push_back('0');
      out.append(style.decimalSeparator);
      for (int i = 0; i < -e - 1; ++i) out.push_back('0');
      out.append(digits);
    }
  } else {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.append(style.decimalSeparator);
      out.append(digits.substr(1));
    }
    out.push_back('E');
    if (e < 0)
      out.append(style.negativeSign);
    else
      out.push_back('+');
    int a = e < 0 ? -e : e;
    if (a < 10) out.push_back('0');
    AppendUnsigned(out, static_cast<uint64_t>(a));
  }
  return out.view();
}

std::string_view NumberPattern::Integer(NumberText& out, int64_t value, const NumberStyle& style) {
  out.clear();
  if (value < 0) {
    out.append(style.negativeSign);
    AppendUnsigned(out, static_cast<uint64_t>(0) - static_cast<uint64_t>(value));
  } else {
    AppendUnsigned(out, static_cast<uint64_t>(value));
  }
  return out.view();
}
