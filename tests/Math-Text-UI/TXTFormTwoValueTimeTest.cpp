/*
 * Pins the exact text that TXTForm writes for pairs of values and for durations. The pair tests
 * build rows of callbacks, and Check runs each callback under number settings 1 and 2 and compares
 * both texts. The duration tests send one number through a formatter by way of Written, which
 * starts from a string that already holds text. Expected strings are literals, so a change in
 * rounding, grouping or a switching point shows up as a failed row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/NumberFormatFixture.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

class TwoValueTest : public NumberFormatFixture {};

// The callback is run twice, once per setting, so it must not use up or change what it captured.
struct TwoRow {
  const char* name;
  std::function<void(std::string&)> call;
  const char* scientific;
  const char* letters;
};

// EXPECT rather than ASSERT keeps one bad row from hiding the rows after it; the row name in the
// message tells which one failed.
void Check(std::initializer_list<TwoRow> rows) {
  for (const TwoRow& r : rows) {
    EXPECT_EQ(NumberFormatFixture::In(1, r.call), r.scientific) << r.name << " (scientific)";
    EXPECT_EQ(NumberFormatFixture::In(2, r.call), r.letters) << r.name << " (letters)";
  }
}

TEST_F(TwoValueTest, DoublesLitleFirst) {
  // Parameters go big first, while the text puts the little value first. The inner lambda copies
  // both values because it runs inside Check, after this factory has returned; references to the
  // parameters would dangle.
  auto f = [](double big, double litle) { return [=](std::string& s) { TXTForm::FormStringTwoValue(s, big, litle); }; };
  auto p = [](double big, double litle, double point) {
    return [=](std::string& s) { TXTForm::FormStringTwoValue(s, big, litle, point); };
  };
  // Under setting 1 the form of the little value also depends on the big one: beside 500, 2e6 is
  // written out as 2 000 000, but beside 2e6, 1.5e6 becomes 1.5E+6. The extra argument moves the
  // switch to exponents: with 1e4, 12345 turns into 1.23E+4 while 5000 stays 5 000.
  Check({
      {"20 of 500", f(500, 20), "20/500", "20/500"},
      {"20 of 2e6", f(2e6, 20), "20/2.0E+6", "20/2.0M"},
      {"1.5e6 of 2e6", f(2e6, 1.5e6), "1.5E+6/2.0E+6", "1.5M/2.0M"},
      {"1500 of 2.25e6", f(2.25e6, 1500), "1 500/2.25E+6", "1.5K/2.25M"},
      {"1234 of 5678", f(5678, 1234), "1 234/5 678", "1.23K/5.68K"},
      {"bigger litle", f(500, 2e6), "2 000 000/500", "2.0M/500"},
      {"point 1e4", p(2e4, 5000, 1e4), "5 000/2.0E+4", "5.0K/20.0K"},
      {"point 1e4 both above", p(2e4, 12345, 1e4), "1.23E+4/2.0E+4", "12.35K/20.0K"},
  });
}

TEST_F(TwoValueTest, BigNumbersLitleFirst) {
  auto f = [](LargeNum big, LargeNum litle) {
    return [=](std::string& s) { TXTForm::FormStringTwoValue(s, big, litle); };
  };
  auto p = [](LargeNum big, LargeNum litle, double point) {
    return [=](std::string& s) { TXTForm::FormStringTwoValue(s, big, litle, point); };
  };
  // A LargeNum is a mantissa and a power of ten, so {2.25, 6} is 2.25e6. The letter comes from the
  // power as stored: {10, 2} equals 1000 but has power 2, so it prints 1,000 and not 1.0K. The
  // suffix zz starts at power 2040, which makes 1.234e2041 read 12.34zz; from 2043 on the letters
  // setting falls back to exponents. A value equal to the point already takes the exponent form.
  Check({
      {"20 of 500", f({5, 2}, {2, 1}), "20/500", "20/500"},
      {"1500 of 2.25e6", f({2.25f, 6}, {1.5f, 3}), "1,500/2.25E+6", "1.5K/2.25M"},
      {"20 of 2e6", f({2, 6}, {2, 1}), "20/2.00E+6", "20/2.0M"},
      {"(10,2) is not 1e3", f({10, 2}, {10, 2}), "1,000/1,000", "1,000/1,000"},
      {"zz", f({1, 2040}, {1.234f, 2041}), "1.23E+2 041/1.00E+2 040", "12.34zz/1.0zz"},
      {"beyond zz", f({1, 2043}, {5, 2042}), "5.00E+2 042/1.00E+2 043", "500.0zz/1.00E+2 043"},
      {"point 1e9", p({5, 8}, {1, 9}, 1e9), "1.00E+9/500,000,000", "1.0B/500.0M"},
  });
}

TEST_F(TwoValueTest, IntsGroupWithSpacesAndSwitchAt100000) {
  auto f = [](int big, int litle) { return [=](std::string& s) { TXTForm::FormStringTwoValue(s, big, litle); }; };
  // Each int switches by its own size here: 50000 stays grouped beside 2.00E+5. With a big value
  // under 1000 the letters setting leaves the little one grouped too (2 000/999), unlike the
  // double overload, which gives 2.0M/500.
  Check({
      {"20 of 500", f(500, 20), "20/500", "20/500"},
      {"50000 of 99999", f(99999, 50000), "50 000/99 999", "50.0K/100.0K"},
      {"50000 of 200000", f(200000, 50000), "50 000/2.00E+5", "50.0K/200.0K"},
      {"150000 of 200000", f(200000, 150000), "1.50E+5/2.00E+5", "150.0K/200.0K"},
      {"1234567 of 2000000", f(2000000, 1234567), "1.235E+6/2.00E+6", "1.23M/2.0M"},
      {"2000 of 999", f(999, 2000), "2 000/999", "2 000/999"},
  });
}

TEST_F(TwoValueTest, WithPercent) {
  // The type of the last argument picks the overload: an int is a percentage, a double is the
  // switching point. Making pct a double would still compile but test something else.
  auto f = [](double big, double litle, int pct) {
    return [=](std::string& s) { TXTForm::FormStringTwoValue(s, big, litle, pct); };
  };
  // The percentage is printed as passed, not worked out from the pair: 10 of 40 with 30 gives 30%.
  Check({
      {"10 of 40", f(40, 10, 30), "10/40 - 30%", "10/40 - 30%"},
      {"5000 of 50000", f(50000, 5000, 10), "5 000/50 000 - 10%", "5.0K/50.0K - 10%"},
      {"5e4 of 5e5", f(5e5, 5e4, 10), "50 000/5.00E+5 - 10%", "50.0K/500.0K - 10%"},
      {"2e5 of 5e5", f(5e5, 2e5, 40), "2.00E+5/5.00E+5 - 40%", "200.0K/500.0K - 40%"},
  });
  EXPECT_EQ(In(2, [](std::string& s) { TXTForm::StringNumberFormat_TwoValue_Int(s, 500.0, 20.0, 4); }), "20/500 - 4%");
  EXPECT_EQ(In(2, [](std::string& s) { TXTForm::StringNumberFormat_TwoValue_Int(s, 5000.0, 20.0, " of "); }),
            "20 of 5.0K");
}

TEST_F(TwoValueTest, TwoValue1And11And2) {
  // In TwoValue1 the decimals of the little value shrink as it grows: 4.00, 40.0, 4000. TwoValue11
  // differs in the big value, 8.00 against 8.0. TwoValue2 gives the little value one decimal, so
  // 2.25 becomes 2.3, but with letters and a big value of 5000 it rounds to a whole number, 2.5 to
  // 3. Halves round away from zero.
  Check({
      {"TV1 2.5 of 8", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 8, 2.5); }, "2.50/8.0", "2.50/8.0"},
      {"TV1 150 of 400", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 400, 150); }, "150.0/400.0",
       "150.0/400.0"},
      {"TV1 4 of 250000", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 250000, 4); }, "4.00/2.50E+5",
       "4/250.0K"},
      {"TV1 40 of 250000", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 250000, 40); }, "40.0/2.50E+5",
       "40/250.0K"},
      {"TV1 4000 of 250000", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 250000, 4000); }, "4000/2.50E+5",
       "4.0K/250.0K"},
      {"TV1 2e6 of 2.5e6", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 2.5e6, 2e6); }, "2.00E+6/2.50E+6",
       "2.0M/2.5M"},
      {"TV1 1500 of 5000", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 5000, 1500); }, "1500/5000",
       "1.5K/5.0K"},
      {"TV1 of", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 2e6, 1500, " of "); }, "1500 of 2.00E+6",
       "1.5K of 2.0M"},
      {"TV1 of small", [](std::string& s) { TXTForm::FormStringTwoValue1(s, 8, 2.5, " of "); }, "2.50 of 8.0",
       "2.50 of 8.0"},
      {"TV11 2.5 of 8", [](std::string& s) { TXTForm::FormStringTwoValue11(s, 8, 2.5); }, "2.50/8.00", "2.50/8.00"},
      {"TV11 4 of 250000", [](std::string& s) { TXTForm::FormStringTwoValue11(s, 250000, 4); }, "4.00/2.50E+5",
       "4/250.0K"},
      {"TV2 2.5 of 8", [](std::string& s) { TXTForm::FormStringTwoValue2(s, 8, 2.25); }, "2.3/8.0", "2.3/8.0"},
      {"TV2 2.5 of 5000", [](std::string& s) { TXTForm::FormStringTwoValue2(s, 5000, 2.5); }, "2.5/5000", "3/5.0K"},
      {"TV2 2e6 of 5e6", [](std::string& s) { TXTForm::FormStringTwoValue2(s, 5e6, 2e6); }, "2.00E+6/5.00E+6",
       "2.0M/5.0M"},
      {"TV2 5e5 of 5e6", [](std::string& s) { TXTForm::FormStringTwoValue2(s, 5e6, 5e5); }, "500000.0/5.00E+6",
       "500.0K/5.0M"},
  });
}

// Pairs show infinity as a sign, whereas the duration formatters below spell out the word.
TEST_F(TwoValueTest, NonFiniteValuesGiveDefinedTexts) {
  EXPECT_EQ(In(2, [](std::string& s) { TXTForm::FormStringTwoValue(s, kInf, 5.0); }), "5/\u221E");
  EXPECT_EQ(In(2, [](std::string& s) { TXTForm::FormStringTwoValue(s, kNan, 5.0); }), "5/NaN");
  EXPECT_EQ(In(1, [](std::string& s) { TXTForm::FormStringTwoValue(s, kInf, 5.0); }), "5/\u221E");
}

// ---- durations --------------------------------------------------------------------------------

class DurationTest : public NumberFormatFixture {};

template <class Fn>
std::string Written(Fn fn) {
  // The old text must be gone afterwards; a formatter that appends, or returns without writing,
  // fails the comparison.
  std::string s = "<old>";
  fn(s);
  return s;
}

TEST_F(DurationTest, MinutesAndSecondsWithSpaces) {
  // Minutes never roll over into hours, so 3725 gives 62 : 05. The largest int stands for
  // infinity, and half a second less is still a plain time: 35791394 * 60 + 6. Negative input
  // keeps the sign on both parts, and -1e300 is held at the smallest int, -(35791394 * 60 + 8).
  const std::pair<double, const char*> cases[] = {
      {125, "02 : 05"},
      {3725, "62 : 05"},
      {59.9, "00 : 59"},
      {0, "00 : 00"},
      {2147483647, "Infinity"},
      {kInf, "Infinity"},
      {2147483646.5, "35791394 : 06"},
      {-125, "-02 : -05"},
      {-1e300, "-35791394 : -08"},
      {kNan, "00 : 00"},
  };
  for (const auto& [t, want] : cases)
    EXPECT_EQ(Written([t](std::string& s) { TXTForm::FormatToStringTime3(s, t); }), want) << t;
}

TEST_F(DurationTest, Time4PicksTheFormFromTheUntruncatedValue) {
  // The form is chosen by comparing the raw double, the digits come from the whole seconds. NaN
  // fails each comparison and so lands in the days form with zero digits. -1e300 counts as under
  // an hour; held at the smallest int and stripped of its sign, it leaves 14 minutes and 8
  // seconds.
  const std::pair<double, const char*> cases[] = {
      {3599.9, "59:59"},     {3600, "01:00:00"},       {90061, "01:01:01:01"},
      {86399.5, "23:59:59"}, {86400, "01:00:00:00"},   {0.5, "00:00"},
      {125, "02:05"},        {2147483647, "Infinity"}, {2147483646, "24855:03:14:06"},
      {-125, "02:05"},       {kNan, "00:00:00:00"},    {-1e300, "14:08"},
  };
  for (const auto& [t, want] : cases)
    EXPECT_EQ(Written([t](std::string& s) { TXTForm::FormatToStringTime4(s, t); }), want) << t;
}

TEST_F(DurationTest, MillisecondTimerInSinglePrecision) {
  // Below ten seconds the text is seconds and hundredths, and the hundredths are cut, not rounded,
  // and not padded: 3.05 gives 4. As a float 9.99 lies just under its decimal value, hence 98. At
  // 12 the text is already minutes and seconds.
  const std::pair<double, const char*> cases[] = {
      {3.05, "03:4"},  // 3.05f is slightly less than 3.05
      {3.5, "03:50"},     {3.25, "03:25"},          {0, "00:0"},     {9.99, "09:98"}, {12, "00:12"},
      {3725, "01:02:05"}, {2147483647, "Infinity"}, {-3.5, "03:50"},
  };
  for (const auto& [t, want] : cases)
    EXPECT_EQ(Written([t](std::string& s) { TXTForm::FormatToTimeMilisecond(s, t); }), want) << t;
  // -infinity gives some text rather than undefined behaviour
  EXPECT_FALSE(Written([](std::string& s) { TXTForm::FormatToTimeMilisecond(s, -kInf); }).empty());
}

TEST_F(DurationTest, DefaultDurationText) {
  // A fraction appears only when it is not zero, and then with seven digits, since the unit is 100
  // ns. Huge input is held at the limits of a signed 64-bit count of that unit, so the negative
  // end reaches one unit further, ...808 against ...807.
  const std::pair<double, const char*> cases[] = {
      {125, "00:02:05"},
      {90061, "1.01:01:01"},
      {0, "00:00:00"},
      {0.5, "00:00:00.5000000"},
      {3.0000001, "00:00:03.0000001"},
      {-125, "-00:02:05"},
      {-90061.25, "-1.01:01:01.2500000"},
      {864000000, "10000.00:00:00"},
      {1e300, "10675199.02:48:05.4775807"},
      {-1e300, "-10675199.02:48:05.4775808"},
      {kNan, "00:00:00"},
  };
  for (const auto& [t, want] : cases) EXPECT_EQ(TXTForm::DefaultTimeText(t), want) << t;
}

TEST_F(DurationTest, MembersBuiltOnTheDefaultText) {
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTime(s, 3600, 125); }), "00:02:05 / 01:00:00");
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTime(s, 90061, 0.5); }),
            "00:00:00.5000000 / 1.01:01:01");
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTimeNew(s, 125); }), "00:02:05");
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTimeNew(s, 90061); }), "1.01:01:01");
  // The smallest int has no positive counterpart, so this value would break a formatter that
  // negates in int.
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTimeNew(s, std::numeric_limits<int>::min()); }),
            "-24855.03:14:08");
  // These four results equal the default text without its first three characters: 01:02:05 loses
  // its hour, 1.01:01:01 becomes 1:01:01, and -00:02:05 keeps a leading colon.
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTime2(s, 125); }), "02:05");
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTime2(s, 3725); }), "02:05");
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTime2(s, 90061); }), "1:01:01");
  EXPECT_EQ(Written([](std::string& s) { TXTForm::FormatToStringTime2(s, -125); }), ":02:05");
}

}  // namespace
