/*
 * Checks how a double or integer turns into text: grouped, fixed-point, scientific and shortest
 * forms, written with the separators and symbols of a NumberStyle. Tables pair a value with its
 * exact text, and the helpers Num, Fix and Sci write into one shared buffer and copy the result
 * out, so a later call can reuse it. Tests that switch the device culture lean on the base fixture
 * to put it back, and the last test derives a culture name from environment variables instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "Math-Text-UI/NumberFormatFixture.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

class NumberPatternTest : public NumberFormatFixture {
 protected:
  NumberText buf;
  std::string Num(double v, int decimals, const NumberStyle& s) {
    return std::string(NumberPattern::Number(buf, v, decimals, s));
  }
  std::string Fix(double v, int decimals, const NumberStyle& s) {
    return std::string(NumberPattern::FixedPoint(buf, v, decimals, s));
  }
  std::string Sci(double v, int decimals, const NumberStyle& s) {
    return std::string(NumberPattern::Scientific(buf, v, decimals, s));
  }
};

struct PatternCase {
  double value;
  int decimals;
  const char* want;
};

TEST_F(NumberPatternTest, GroupedNumbersRoundOnTheExactValueAndHalfWayAwayFromZero) {
  // 999.5 shows that groups are placed after rounding: it grows to 1000 first and then needs a
  // separator. 12.375 is held exactly in binary, so it is a true half and goes up to 12.38.
  const PatternCase cases[] = {
      {0, 0, "0"},
      {999.4, 0, "999"},
      {999.5, 0, "1,000"},
      {999999, 0, "999,999"},
      {1234567.891, 0, "1,234,568"},
      {1234567.891, 2, "1,234,567.89"},
      {-1234567.891, 1, "-1,234,567.9"},
      {0.125, 2, "0.13"},  // exactly half-way: away from zero (to even would give 0.12)
      {-0.125, 2, "-0.13"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {1.005, 2, "1.00"},  // the double is a little below 1.005
      {0.1, 3, "0.100"},
      {12.375, 2, "12.38"},
      {1e21, 0, "1,000,000,000,000,000,000,000"},
      {100, 3, "100.000"},
  };
  for (const PatternCase& c : cases) EXPECT_EQ(Num(c.value, c.decimals, NumberStyle::Device()), c.want) << c.value;
}

TEST_F(NumberPatternTest, FixedPointHasNoGroups) {
  // 1234568.5 and 2.5 tell the rounding rules apart, as rounding to even would give 1234568 and 2.
  // 1e-10 lies below the ninth decimal and leaves only zeros, with no switch to an exponent.
  const PatternCase cases[] = {
      {1234567.5, 0, "1234568"},
      {1234568.5, 0, "1234569"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {2.5, 0, "3"},
      {3.14159, 4, "3.1416"},
      {5e-8, 9, "0.000000050"},
      {12.0, 1, "12.0"},
      {99.995, 2, "100.00"},
      {2.675, 2, "2.67"},  // the double is a little below 2.675
      {1e-10, 9, "0.000000000"},
      {-3.5, 0, "-4"},
  };
  for (const PatternCase& c : cases) EXPECT_EQ(Fix(c.value, c.decimals, NumberStyle::Fixed()), c.want) << c.value;
}

TEST_F(NumberPatternTest, ScientificPatternsWriteAnOptionalLastDecimal) {
  const NumberStyle& inv = NumberStyle::Invariant();
  struct SciCase {
    double value;
    const char* three;  // "0.00#E+0"
    const char* two;    // "0.0#E+0"
  };
  const SciCase cases[] = {
      {1234567, "1.235E+6", "1.23E+6"}, {2000000, "2.00E+6", "2.0E+6"},      {1230000, "1.23E+6", "1.23E+6"},
      {1200000, "1.20E+6", "1.2E+6"},   {9999999, "1.00E+7", "1.0E+7"},    // a mantissa rounded up to 10 moves on
      {9995000, "9.995E+6", "1.0E+7"},  {1245000, "1.245E+6", "1.25E+6"},  // half-way: away from zero, not to even
      {1000500, "1.001E+6", "1.0E+6"},  // half-way at the fourth digit: away from zero
      {1e300, "1.00E+300", "1.0E+300"}, {0.5, "5.00E-1", "5.0E-1"},          {1.5e-7, "1.50E-7", "1.5E-7"},
      {0, "0.00E+0", "0.0E+0"},         {-1234567, "-1.235E+6", "-1.23E+6"}, {250000, "2.50E+5", "2.5E+5"},
  };
  for (const SciCase& c : cases) {
    // The count names the decimals that are always written; one more follows unless it is zero.
    // With 2, 1234567 gives 1.235 but 2000000 gives 2.00.
    EXPECT_EQ(Sci(c.value, 2, inv), c.three) << c.value;
    EXPECT_EQ(Sci(c.value, 1, inv), c.two) << c.value;
  }
}

TEST_F(NumberPatternTest, NonFiniteValuesUseTheStyleSymbols) {
  const NumberStyle& dev = NumberStyle::Device();
  const NumberStyle& inv = NumberStyle::Invariant();
  // The decimals do not matter for these values; the symbol for infinity comes from the style, a
  // sign for the device and fixed styles and a word for the invariant one.
  EXPECT_EQ(Num(kInf, 2, dev), "\u221E");
  EXPECT_EQ(Num(-kInf, 0, dev), "-\u221E");
  EXPECT_EQ(Fix(kNan, 3, NumberStyle::Fixed()), "NaN");
  EXPECT_EQ(Sci(kInf, 2, inv), "Infinity");
  EXPECT_EQ(Sci(-kInf, 2, inv), "-Infinity");
  EXPECT_EQ(Sci(kNan, 1, inv), "NaN");
  EXPECT_EQ(Sci(kInf, 2, NumberStyle::Fixed()), "\u221E");
  EXPECT_EQ(std::string(NumberPattern::General(buf, kInf, dev)), "\u221E");
}

TEST_F(NumberPatternTest, GeneralIsTheShortestRoundTripText) {
  // Plain digits run from 0.0001 to below 1e15 in these rows; 0.00001 and 1e15 switch to an
  // exponent. Doubles near 1.2e17 lie 16 apart and the literal is stored as 123456789012345664, so
  // its 17 digits end in 66.
  const std::pair<double, const char*> cases[] = {
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {0.000123, "0.000123"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {123.456, "123.456"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1.2345678901234567e17, "1.2345678901234566E+17"},
      {0, "0"},
      {1e-300, "1E-300"},
      {12345678, "12345678"},
  };
  for (const auto& [v, want] : cases)
    EXPECT_EQ(std::string(NumberPattern::General(buf, v, NumberStyle::Invariant())), want);
  NumberStyle::SetDeviceCulture("de-DE");
  EXPECT_EQ(std::string(NumberPattern::General(buf, 0.0001, NumberStyle::Device())), "0,0001");
}

TEST_F(NumberPatternTest, IntegersArePlain) {
  EXPECT_EQ(std::string(NumberPattern::Integer(buf, 30, NumberStyle::Device())), "30");
  EXPECT_EQ(std::string(NumberPattern::Integer(buf, -1234567, NumberStyle::Device())), "-1234567");
  // The magnitude of the smallest int64_t does not fit in int64_t, so negating it before writing
  // the digits would overflow.
  EXPECT_EQ(std::string(NumberPattern::Integer(buf, std::numeric_limits<int64_t>::min(), NumberStyle::Device())),
            "-9223372036854775808");
}

TEST_F(NumberPatternTest, HalfWayTestIsExact) {
  struct HalfCase {
    double value;
    int k;
    bool half;
  };
  // k is the number of decimals kept, negative for places left of the point: 0.125 at 2 is 12.5, a
  // half, and 1000500 at -3 is 1000.5, also a half. 0.15 * 10 rounds to 1.5 in double although the
  // stored value is not exactly 0.15, so that product cannot decide. 2^-1074 * 10^1073 is 5^1073 /
  // 2, an odd number over two, while one more power of ten makes it whole.
  const HalfCase cases[] = {
      {0.125, 2, true},  {0.125, 3, false},   {2.5, 0, true},           {0.1, 1, false},         {0.15, 1, false},
      {12.375, 2, true}, {1000500, -3, true}, {1000501, -3, false},     {1001000, -3, false},    {15, -1, true},
      {14, -1, false},   {25, -1, true},      {-0.5, 0, true},          {0, 0, false},           {kInf, 0, false},
      {kNan, 2, false},  {1e300, -1, false},  {0x1p-1074, 1074, false}, {0x1p-1074, 1073, true},
  };
  for (const HalfCase& c : cases) EXPECT_EQ(NumberPattern::IsHalfway(c.value, c.k), c.half) << c.value << " " << c.k;
}

TEST_F(NumberPatternTest, TheThreeStylesAndTheGameLanguagesSeparators) {
  EXPECT_EQ(Num(1234567.891, 2, NumberStyle::Fixed()), "1 234 567.89");
  EXPECT_EQ(Num(1234567.891, 2, NumberStyle::Invariant()), "1,234,567.89");
  EXPECT_EQ(Num(1234567.891, 2, NumberStyle::Device()), "1,234,567.89");
  struct CultureCase {
    const char* culture;
    const char* want;  // 1234567.891 "N2", then -5 "N0"
    const char* minus;
  };
  // The escapes keep look-alike characters visible: no-break and narrow no-break spaces, the curly
  // apostrophe and the true minus sign. es-ES against es-MX and pt-BR against pt-PT show that the
  // region counts and not just the language.
  const CultureCase cases[] = {
      {"ru-RU", "1\u00A0234\u00A0567,89", "-5"},
      {"en-GB", "1,234,567.89", "-5"},
      {"es-ES", "1.234.567,89", "-5"},
      {"es-MX", "1,234,567.89", "-5"},
      {"de-DE", "1.234.567,89", "-5"},
      {"de-CH", "1\u2019234\u2019567.89", "-5"},
      {"pt-BR", "1.234.567,89", "-5"},
      {"pt-PT", "1\u00A0234\u00A0567,89", "-5"},
      {"fr-FR", "1\u202F234\u202F567,89", "-5"},
      {"it-IT", "1.234.567,89", "-5"},
      {"ko-KR", "1,234,567.89", "-5"},
      {"ja-JP", "1,234,567.89", "-5"},
      {"zh-CN", "1,234,567.89", "-5"},
      {"nb-NO", "1\u00A0234\u00A0567,89", "\u22125"},
      {"no", "1\u00A0234\u00A0567,89", "\u22125"},
      {"sv-SE", "1\u00A0234\u00A0567,89", "\u22125"},
      {"pl-PL", "1\u00A0234\u00A0567,89", "-5"},
      {"tr-TR", "1.234.567,89", "-5"},
      {"hu-HU", "1\u00A0234\u00A0567,89", "-5"},
      {"cs-CZ", "1\u00A0234\u00A0567,89", "-5"},
      {"ro-RO", "1.234.567,89", "-5"},
  };
  for (const CultureCase& c : cases) {
    NumberStyle::SetDeviceCulture(c.culture);
    EXPECT_EQ(Num(1234567.891, 2, NumberStyle::Device()), c.want) << c.culture;
    EXPECT_EQ(Num(-5, 0, NumberStyle::Device()), c.minus) << c.culture;
    // the fixed and invariant styles never follow the device
    EXPECT_EQ(Num(1234567.891, 2, NumberStyle::Fixed()), "1 234 567.89") << c.culture;
    EXPECT_EQ(Num(1234567.891, 2, NumberStyle::Invariant()), "1,234,567.89") << c.culture;
  }
}

TEST_F(NumberPatternTest, DeviceCultureNamesAreNormalisedAndUnknownOnesFallBackToEnUs) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de-DE"},     {"pt_br", "pt-BR"}, {"ru", "ru"},
      {"sr_RS@latin", "en-US"},     {"xx-YY", "en-US"}, {"", "en-US"},
      {"zh_Hans_CN", "zh-Hans-CN"},
  };
  for (const auto& [in, want] : cases) {
    NumberStyle::SetDeviceCulture(in);
    EXPECT_EQ(NumberStyle::DeviceCulture(), want) << in;
  }
  NumberStyle::SetDeviceCulture("xx-YY");
  EXPECT_EQ(Num(1234.5, 1, NumberStyle::Device()), "1,234.5");
}

// Sets or clears an environment variable for the scope of a test.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old text is copied before the change, since the pointer from getenv may stop being valid
    // once setenv or unsetenv runs.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    // An optional without a value means the variable was not set before, which differs from being
    // set to an empty text, so it is removed again.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(NumberStyleEnvironment, LcAllThenLcNumericThenLang) {
  struct EnvCase {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* want;
  };
  // A variable that names C or POSIX still settles the matter: LC_ALL=C gives en-US although
  // LC_NUMERIC names ru_RU.
  const EnvCase cases[] = {
      {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de-DE"},
      {"", "ru_RU.UTF-8", "fr_FR.UTF-8", "ru-RU"},
      {nullptr, nullptr, "pt_BR.UTF-8", "pt-BR"},
      {nullptr, nullptr, nullptr, "en-US"},
      {"C", "ru_RU.UTF-8", nullptr, "en-US"},
      {nullptr, "POSIX", "de_DE", "en-US"},
      {nullptr, "C.UTF-8", nullptr, "en-US"},
  };
  for (const EnvCase& c : cases) {
    // Named objects live to the end of the loop body and so restore all three variables before the
    // next row; unnamed ones would undo the change at once.
    EnvVar a("LC_ALL", c.lcAll);
    EnvVar n("LC_NUMERIC", c.lcNumeric);
    EnvVar l("LANG", c.lang);
    EXPECT_EQ(NumberStyle::CultureFromEnvironment(), c.want);
  }
}

}  // namespace
