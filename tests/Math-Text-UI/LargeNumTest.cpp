/*
 * Checks a number type that stores a float mantissa and an int32 power of ten: construction,
 * arithmetic, ordering, and conversion to double, float and text. Arithmetic runs mostly from
 * tables whose rows pass through Apply and are judged by Same on both stored fields, not on the
 * amount they stand for. That matters because results are normalised only in part, so one amount
 * can have two forms, such as (10, 2) and (1, 3), and the ordering tells them apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/NumberFormatFixture.h"

namespace {

constexpr int32_t kMaxExp = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinExp = std::numeric_limits<int32_t>::min();
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();

// (10, 2) and (1, 3) are both 1000 yet rank differently, so an == would have no clear meaning;
// adding one stops the build here.
static_assert(!std::equality_comparable<LargeNum>, "ordering only; equality must not creep in");

::testing::AssertionResult Same(LargeNum got, LargeNum want) {
  // NaN never equals itself, so it needs isnan; infinities compare by ==, which also checks their
  // sign.
  bool mantissa = std::isnan(want.vaL) ? std::isnan(got.vaL) : got.vaL == want.vaL;
  if (mantissa && got.poW == want.poW) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.vaL << ", " << got.poW << "), want (" << want.vaL << ", "
                                       << want.poW << ")";
}

struct CtorCase {
  double num;
  LargeNum want;
};

TEST(LargeNumCtor, DoubleGivesTheNormalForm) {
  // The exponent behaves like the decimal logarithm cut towards zero: log10(0.05) is about -1.3,
  // which gives -1 and a mantissa of 0.05 / 0.1 = 0.5. So an amount below 1 can keep a mantissa
  // below 1, and the negative amounts stay whole at exponent 0.
  const CtorCase cases[] = {
      {0.0, {0.0f, 0}},
      {1000.0, {1.0f, 3}},
      {0.1, {1.0f, -1}},
      {0.05, {0.5f, -1}},
      {0.5, {0.5f, 0}},
      {-5.0, {-5.0f, 0}},
      {-12345.0, {-12345.0f, 0}},
      {12345.0, {1.2345f, 4}},
      {1.5e15, {1.5f, 15}},
      {std::numeric_limits<double>::infinity(), {kInfF, kMinExp}},
      {std::numeric_limits<double>::quiet_NaN(), {kNanF, 0}},
  };
  for (const CtorCase& c : cases) EXPECT_TRUE(Same(LargeNum(c.num), c.want)) << c.num;
}

TEST(LargeNumCtor, FloatIntKeepsBothFieldsAndDoubleMaxMatchesTheConstructor) {
  // The two-field constructor does not normalise; tables below depend on this to build operands
  // such as (10, 2) and (0.25, 0).
  EXPECT_TRUE(Same(LargeNum(10.0f, 2), {10.0f, 2}));
  EXPECT_TRUE(Same(LargeNum(0.01f, 7), {0.01f, 7}));
  EXPECT_TRUE(Same(LargeNum(1.7976931348623157e308), LargeNum::DoubleMax()));
}

enum class Op { Add, Sub, Mul, Div };

struct ArithCase {
  LargeNum a;
  Op op;
  LargeNum b;
  LargeNum want;
};

LargeNum Apply(LargeNum a, Op op, LargeNum b) {
  switch (op) {
    case Op::Add:
      return a + b;
    case Op::Sub:
      return a - b;
    case Op::Mul:
      return a * b;
    case Op::Div:
      return a / b;
  }
  return {};
}

TEST(LargeNumArithmetic, PartlyNormalisedResults) {
  // Worked rows: 9 + 9 = 18 becomes 1.8 with the exponent up by one. (2, 3) - (5, 2) aligns 5 to
  // 0.5 and gives 1.5 at 3. (4, 3) * (5, 4) is 20 at 7, hence (2, 8). (2, 5) / (4, 2) is 0.5 at 3,
  // hence (5, 2). With a gap of 20 and a divisor capped at 10^19, (1e19, 0) counts as 1 beside (1,
  // 20), so the sum is (2, 20).
  const ArithCase cases[] = {
      // a sum of exactly 10 stays, above 10 is divided down
      {{5, 0}, Op::Add, {5, 0}, {10, 0}},
      {{9, 0}, Op::Add, {9, 0}, {1.8f, 1}},
      // sums below 1 and negative sums are left alone
      {{0.2f, 0}, Op::Add, {0.3f, 0}, {0.5f, 0}},
      {{-5, 0}, Op::Add, {-8, 0}, {-13, 0}},
      // alignment: the smaller operand is divided by at most 10^19
      {{1, 20}, Op::Add, {1, 0}, {1, 20}},
      {{1, 20}, Op::Add, {1e19f, 0}, {2, 20}},
      {{1e19f, 0}, Op::Add, {1, 20}, {2, 20}},
      {{1, 4}, Op::Add, {5, 3}, {1.5f, 4}},
      // differences
      {{3, 2}, Op::Sub, {3, 2}, {0, 0}},
      {{2, 0}, Op::Sub, {5, 0}, {-3, 0}},
      {{1, 0}, Op::Sub, {1.5f, 0}, {-5, -1}},
      {{2, 3}, Op::Sub, {5, 2}, {1.5f, 3}},
      // products: exactly 10 stays, below 1 is not raised, a zero keeps the exponent sum
      {{2, 3}, Op::Mul, {5, 4}, {10, 7}},
      {{4, 3}, Op::Mul, {5, 4}, {2, 8}},
      {{0, 0}, Op::Mul, {7, 9}, {0, 9}},
      {{0.5f, 0}, Op::Mul, {0.5f, 0}, {0.25f, 0}},
      // quotients: raised while below 1, never reduced
      {{2, 5}, Op::Div, {4, 2}, {5, 2}},
      {{0, 0}, Op::Div, {4, 2}, {0, 0}},
      {{5, 0}, Op::Div, {0.25f, 0}, {20, 0}},
      // a negative quotient is normalised on its magnitude
      {{-2, 5}, Op::Div, {4, 2}, {-5, 2}},
      {{2, 0}, Op::Div, {-4, 0}, {-5, -1}},
      {{-9, 0}, Op::Div, {-3, 0}, {3, 0}},
  };
  for (const ArithCase& c : cases)
    EXPECT_TRUE(Same(Apply(c.a, c.op, c.b), c.want))
        << "(" << c.a.vaL << ", " << c.a.poW << ") op " << static_cast<int>(c.op) << " (" << c.b.vaL << ", " << c.b.poW
        << ")";
}

TEST(LargeNumArithmetic, CancellationLowersTheExponentOncePerDigit) {
  // 1.5 - 1.45 leaves 0.05 at 5, and two steps of ten make it 5 at 3. Those steps also enlarge the
  // rounding error of 1.45f a hundredfold, hence the tolerance.
  LargeNum r = LargeNum(1.5f, 5) - LargeNum(1.45f, 5);
  EXPECT_EQ(r.poW, 3);
  EXPECT_NEAR(r.vaL, 5.0f, 1e-4f);
  // -0.5 becomes -5 one exponent lower
  EXPECT_TRUE(Same(LargeNum(2, 0) - LargeNum(2.5f, 0), {-5, -1}));
}

TEST(LargeNumArithmetic, DoubleOperandsGoThroughTheDoubleConstructorInOrder) {
  EXPECT_TRUE(Same(LargeNum(5, 0) + 5.0, {10, 0}));
  EXPECT_TRUE(Same(5.0 + LargeNum(5, 0), {10, 0}));
  EXPECT_TRUE(Same(2000.0 - LargeNum(5, 2), {1.5f, 3}));
  EXPECT_TRUE(Same(LargeNum(5, 2) - 2000.0, {-1.5f, 3}));
  EXPECT_TRUE(Same(LargeNum(1, 3) * 2.0, {2, 3}));
  EXPECT_TRUE(Same(1.0 / LargeNum(4, 0), {2.5f, -1}));
  EXPECT_TRUE(Same(LargeNum(1, 3) / 1000.0, {1, 0}));
  // Step by step: (1, 3) + 1000 = (2, 3), times 5 = (10, 3) as exactly 10 stays, minus (1, 3) =
  // (9, 3), divided by 3 = (3, 3).
  LargeNum x(1, 3);
  x += 1000.0;
  x *= LargeNum(5, 0);
  x -= LargeNum(1, 3);
  x /= 3.0;
  EXPECT_TRUE(Same(x, {3, 3}));
}

TEST(LargeNumArithmetic, ZeroDivisorGivesAnUnnormalisedNonFiniteMantissa) {
  LargeNum inf = LargeNum(2, 5) / LargeNum(0, 0);
  EXPECT_TRUE(std::isinf(inf.vaL) && inf.vaL > 0);
  EXPECT_EQ(inf.poW, 5);
  LargeNum negInf = LargeNum(-2, 5) / LargeNum(0, 3);
  EXPECT_TRUE(std::isinf(negInf.vaL) && negInf.vaL < 0);
  EXPECT_EQ(negInf.poW, 2);
  EXPECT_TRUE(std::isnan((LargeNum(0, 0) / LargeNum(0, 0)).vaL));
}

// Every operation returns for infinite and NaN mantissas; the normalising loops would spin for
// ever on an infinity if they ran.
TEST(LargeNumArithmetic, NonFiniteMantissasPassThroughEveryOperation) {
  const LargeNum inf(kInfF, 4);
  const LargeNum negInf(-kInfF, 4);
  const LargeNum nan(kNanF, 4);
  const LargeNum one(1, 0);
  // The exponents would give away a normalising step: inf * inf must be 4 + 4 = 8 and inf / (2, 1)
  // must be 4 - 1 = 3. 1 / inf is an exact zero, whose exponent goes to 0 and not to -4. The last
  // row starts finite and overflows float in the addition.
  const ArithCase cases[] = {
      {inf, Op::Add, one, {kInfF, 4}},
      {one, Op::Add, inf, {kInfF, 4}},
      {negInf, Op::Add, one, {-kInfF, 4}},
      {inf, Op::Sub, one, {kInfF, 4}},
      {one, Op::Sub, inf, {-kInfF, 4}},
      {inf, Op::Mul, inf, {kInfF, 8}},
      {negInf, Op::Mul, LargeNum(2, 1), {-kInfF, 5}},
      {inf, Op::Div, LargeNum(2, 1), {kInfF, 3}},
      {negInf, Op::Div, LargeNum(2, 1), {-kInfF, 3}},
      {one, Op::Div, inf, {0, 0}},
      {inf, Op::Sub, inf, {kNanF, 4}},
      {nan, Op::Add, one, {kNanF, 4}},
      {nan, Op::Sub, one, {kNanF, 4}},
      {nan, Op::Mul, one, {kNanF, 4}},
      {nan, Op::Div, one, {kNanF, 4}},
      {LargeNum(3e38f, 0), Op::Add, LargeNum(3e38f, 0), {kInfF, 0}},
  };
  for (const ArithCase& c : cases)
    EXPECT_TRUE(Same(Apply(c.a, c.op, c.b), c.want)) << static_cast<int>(c.op) << " " << c.a.vaL << " " << c.b.vaL;
  // and such a value can still be compared and converted
  EXPECT_TRUE(inf > LargeNum(9, 3));
  EXPECT_TRUE(std::isinf(LargeNum::ParseToDouble(inf)));
}

TEST(LargeNumArithmetic, TinyMantissasStillEndTheLoops) {
  // 1e-45f is stored as the smallest positive float, about 1.4e-45, so 45 steps of ten are needed
  // to reach 1; the mantissa is only bounded because so small a float has hardly any digits.
  LargeNum d = LargeNum(1e-45f, 0) - LargeNum(0, 0);
  EXPECT_GE(std::fabs(d.vaL), 1.0f);
  EXPECT_EQ(d.poW, -45);
  // 1e-50 is below the float range. Zero times ten stays zero, so a loop waiting for 1 must not
  // start on it.
  LargeNum q = LargeNum(1e-30f, 0) / LargeNum(1e20f, 0);
  EXPECT_TRUE(Same(q, {0, 0}));                           // underflows to an exact zero
  LargeNum q2 = LargeNum(1e-30f, 0) / LargeNum(2e8f, 0);  // a subnormal quotient
  EXPECT_GE(q2.vaL, 1.0f);
  EXPECT_LT(q2.vaL, 10.0f);
  EXPECT_EQ(q2.poW, -39);
}

// Exponents are worked out in 64 bits and pinned to the int32 range, never wrapped.
TEST(LargeNumArithmetic, ExponentsSaturateInsteadOfWrapping) {
  // The mantissa is still scaled when the exponent is pinned: 5 + 6 = 11 becomes 1.1 although the
  // exponent cannot rise. kMaxExp - kMinExp is 4294967295, which is why the difference has to be
  // taken in 64 bits.
  const ArithCase cases[] = {
      {{5, kMaxExp}, Op::Add, {6, kMaxExp}, {1.1f, kMaxExp}},
      {{1, kMaxExp}, Op::Mul, {5, 10}, {5, kMaxExp}},
      {{5, kMaxExp}, Op::Mul, {5, 0}, {2.5f, kMaxExp}},
      {{1, kMinExp}, Op::Mul, {1, -10}, {1, kMinExp}},
      {{1, kMaxExp}, Op::Div, {1, kMinExp}, {1, kMaxExp}},
      {{1, kMinExp}, Op::Div, {1, kMaxExp}, {1, kMinExp}},
      {{1, kMinExp}, Op::Div, {2, 0}, {5, kMinExp}},
      {{0.5f, kMinExp}, Op::Sub, {0, kMinExp}, {5, kMinExp}},
      // the exponent difference itself exceeds the int32 range
      {{1, kMaxExp}, Op::Sub, {1, kMinExp}, {1, kMaxExp}},
      {{1, kMinExp}, Op::Add, {1, kMaxExp}, {1, kMaxExp}},
  };
  for (const ArithCase& c : cases)
    EXPECT_TRUE(Same(Apply(c.a, c.op, c.b), c.want)) << static_cast<int>(c.op) << " " << c.a.poW << " " << c.b.poW;
}

struct OrderCase {
  LargeNum a;
  LargeNum b;
  int compare;  // Compare(a, b)
  // Held apart from compare because the operators do not follow from it for NaN, where Compare
  // gives -1 but < is false.
  bool lt, le, gt, ge;
};

TEST(LargeNumOrdering, ExponentFirstMantissaOnlyBetweenEqualExponents) {
  // The stored fields decide, not the amounts: zero as (0, 0) ranks above (5, -1), which is 0.5,
  // because 0 > -1.
  const OrderCase cases[] = {
      {{9, 3}, {1, 4}, -1, true, true, false, false},
      {{0, 0}, {5, -1}, 1, false, false, true, true},
      {{0, 0}, {5, 1}, -1, true, true, false, false},
      {{10, 2}, {1, 3}, -1, true, true, false, false},  // both are 1000
      {{-5, 3}, {5, 2}, 1, false, false, true, true},   // sign plays no part across exponents
      {{2, 3}, {2, 3}, 0, false, true, false, true},
      {{2, 3}, {3, 3}, -1, true, true, false, false},
      {{-2, 3}, {-3, 3}, 1, false, false, true, true},
      {{1, kMinExp}, {1, kMaxExp}, -1, true, true, false, false},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.a.vaL << ", " << c.a.poW << ") vs (" << c.b.vaL << ", " << c.b.poW
                                    << ")");
    EXPECT_EQ(LargeNum::Compare(c.a, c.b), c.compare);
    EXPECT_EQ(c.a < c.b, c.lt);
    EXPECT_EQ(c.a <= c.b, c.le);
    EXPECT_EQ(c.a > c.b, c.gt);
    EXPECT_EQ(c.a >= c.b, c.ge);
  }
}

TEST(LargeNumOrdering, DoubleOnTheRightIsConvertedFirst) {
  EXPECT_TRUE(LargeNum(1, 3) >= 1000.0);
  EXPECT_FALSE(LargeNum(1, 3) > 1000.0);
  EXPECT_TRUE(LargeNum(10, 2) < 1000.0);  // not normalised: ranks below (1, 3)
  EXPECT_TRUE(LargeNum(9.99f, 2) <= 1000.0);
  EXPECT_TRUE(LargeNum(0, 0) > 0.05);  // (0.5, -1)
  EXPECT_TRUE(LargeNum(5, 0) > -100.0);
  // NaN mantissas: every mantissa test is false, Compare says -1
  LargeNum nan(kNanF, 3);
  EXPECT_FALSE(nan < LargeNum(1, 3));
  EXPECT_FALSE(nan >= LargeNum(1, 3));
  EXPECT_EQ(LargeNum::Compare(nan, LargeNum(1, 3)), -1);
}

TEST(LargeNumConvert, ToDoubleAndFloatClamp) {
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(2, 308)), 1.7976931348623157e308);
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(1, 309)), 1.7976931348623157e308);
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(-5, 400)), 1.7976931348623157e308);
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(1, 308)), 1e308);
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(1.5f, 3)), 1500.0);
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(0.5f, -1)), 0.05);
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(5, -400)), 0.0);
  EXPECT_EQ(LargeNum::ParseToDouble(LargeNum(1.5f, 30)), 1e30 * static_cast<double>(1.5f));

  const float fmax = std::numeric_limits<float>::max();
  EXPECT_EQ(LargeNum::ParseToFloat(LargeNum(1, 39)), fmax);
  EXPECT_EQ(LargeNum::ParseToFloat(LargeNum(-1, 39)), fmax);
  // Exponent 38 is still in range, but 3.5e38 exceeds the float maximum of about 3.4e38; here the
  // sign is kept, as the next line shows.
  EXPECT_EQ(LargeNum::ParseToFloat(LargeNum(3.5f, 38)), fmax);
  EXPECT_EQ(LargeNum::ParseToFloat(LargeNum(-3.5f, 38)), -fmax);
  EXPECT_EQ(LargeNum::ParseToFloat(LargeNum(1.5f, 3)), 1500.0f);
  EXPECT_EQ(LargeNum::ParseToFloat(LargeNum(2.5f, -2)), 0.025f);
}

class LargeNumText : public NumberFormatFixture {};

TEST_F(LargeNumText, ParseToStringPowUsesTheFixedStyle) {
  // The exponent is written with its own sign after a fixed E+, hence E+-4, and is grouped with a
  // space. 9.999 rounds to 10.00 and is not shifted to 1.00E+4.
  const std::pair<LargeNum, std::string> cases[] = {
      {{1.2345f, 15}, "1.23E+15"}, {{5, 1234}, "5.00E+1 234"},
      {{2.5f, -4}, "2.50E+-4"},    {{9.999f, 3}, "10.00E+3"},
      {{1.005f, 0}, "1.00E+0"},  // 1.005f is a little below 1.005
      {{0.125f, 2}, "0.13E+2"},    {{-7.5f, 12}, "-7.50E+12"},
      {{1, 2040}, "1.00E+2 040"},  {{1, kMinExp}, "1.00E+-2 147 483 648"},
  };
  for (const auto& [n, want] : cases) EXPECT_EQ(LargeNum::ParseToStringPow(n), want);
  NumberStyle::SetDeviceCulture("de-DE");
  EXPECT_EQ(LargeNum::ParseToStringPow(LargeNum(5, 1234)), "5.00E+1 234");
}

TEST_F(LargeNumText, ParseToString1UsesTheDeviceStyleAndGivesUpBeyondRange) {
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(2, 308), 0), "");
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(1, 3), 4), "");
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(1, 3), -1), "");
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(1.5f, 3), 0), "1,500");
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(1.25f, 0), 1), "1.3");
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(1.2345f, 3), 2), "1,234.50");
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(5, -1), 3), "0.500");
  // 1e300 has 301 digits, and 300 / 3 = 100 group separators.
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(1, 300), 0).size(), 301u + 100u);
  NumberStyle::SetDeviceCulture("de-DE");
  EXPECT_EQ(LargeNum::ParseToString_1(LargeNum(1.2345f, 3), 2), "1.234,50");
}

}  // namespace
