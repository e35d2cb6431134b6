/*
 * Pins the exact text TXTForm members write, mostly as tables of calls with one expected text per
 * number style. Check runs a row through the fixture's In twice, with numberFormat 1 for the
 * scientific style and 2 for the letter style, where a suffix stands for a power of 1000. An
 * expected "<old>" means the call left its target untouched. The later tests deal with state that
 * outlives a call: the chosen format, the device culture and the marks that keep a developer note
 * from repeating.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Debug.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/NumberFormatFixture.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

class TXTFormTest : public NumberFormatFixture {};

// One member call, its text in the scientific style and in the letter style.
struct Row {
  const char* name;
  // Writes into the string it is handed. The std::function wrapper lets one table mix plain
  // lambdas with lambdas that carry a captured value.
  std::function<void(std::string&)> call;
  const char* scientific;
  const char* letters;
};

// Uses EXPECT, so one wrong row does not hide the rows after it; the row name and style in the
// message tell which of the two runs failed.
void Check(const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    EXPECT_EQ(NumberFormatFixture::In(1, r.call), r.scientific) << r.name << " (scientific)";
    EXPECT_EQ(NumberFormatFixture::In(2, r.call), r.letters) << r.name << " (letters)";
  }
}

TEST(TXTFormSuffixes, TableRunsFromNothingToZz) {
  // The size is 5 short entries (empty, K, M, B, T) plus 26 * 26 letter pairs, which makes 681. It
  // is an ASSERT because the loop below indexes up to 680 and must not run on a shorter table.
  ASSERT_EQ(TXTForm::endNumbers.size(), 681u);
  const std::pair<size_t, const char*> cases[] = {{0, ""},    {1, "K"},    {2, "M"},    {3, "B"},
                                                  {4, "T"},   {5, "aa"},   {6, "ab"},   {30, "az"},
                                                  {31, "ba"}, {655, "za"}, {679, "zy"}, {680, "zz"}};
  // A letter pair sits at 5 + 26 * first + second, counting a as 0. So "ba" is 5 + 26 + 0 = 31 and
  // "za" is 5 + 26 * 25 + 0 = 655.
  for (const auto& [i, want] : cases) EXPECT_EQ(TXTForm::endNumbers[i], want) << i;
}

// The scientific column keeps grouped integers below 1e6 and tests the unrounded value, so
// 999999.7 still prints as 1,000,000. The letter column picks its suffix from the rounded value:
// 999999 has six digits and stays at 1000.0K, while 999999.7 rounds to seven digits and becomes
// 1.0M. Negative numbers fall below the 1000 threshold, which is why -5000 gets no suffix in
// either style. For 1e300 the suffix index is 300 / 3 = 100, which is "dr".
TEST_F(TXTFormTest, FormStrDouble) {
  // The inner lambda copies v, because Check calls it after f has returned and its parameter is
  // gone.
  auto f = [](double v) { return [v](std::string& s) { TXTForm::FormStr(s, v); }; };
  Check({
      {"999.4", f(999.4), "999", "999"},
      {"-5000", f(-5000), "-5,000", "-5,000"},
      {"1000", f(1000), "1,000", "1.0K"},
      {"1500", f(1500), "1,500", "1.5K"},
      {"1250", f(1250), "1,250", "1.25K"},
      {"1234", f(1234), "1,234", "1.234K"},
      {"12340", f(12340), "12,340", "12.3K"},
      {"12345", f(12345), "12,345", "12.35K"},
      {"12360", f(12360), "12,360", "12.4K"},
      {"12375", f(12375), "12,375", "12.38K"},
      {"123400", f(123400), "123,400", "123.4K"},
      {"999999", f(999999), "999,999", "1000.0K"},
      {"999999.7", f(999999.7), "1,000,000", "1.0M"},
      {"1000000", f(1000000), "1.00E+6", "1.0M"},
      {"1234567", f(1234567), "1.235E+6", "1.235M"},
      {"1e15", f(1e15), "1.00E+15", "1.0aa"},
      {"2.5e15", f(2.5e15), "2.50E+15", "2.5aa"},
      {"1e21", f(1e21), "1.00E+21", "1.0ac"},
      {"1e300", f(1e300), "1.00E+300", "1.0dr"},
      {"-inf", f(-kInf), "-\u221E", "-\u221E"},
      // a value that is not finite leaves the field as it was in the letter style
      {"inf", f(kInf), "Infinity", "<old>"},
      {"nan", f(kNan), "NaN", "<old>"},
  });
}

// Formats 0 and 7 give the same text as format 2, so the letter style also serves values that name
// no style. Code that runs before the option is loaded relies on this.
TEST_F(TXTFormTest, NumberFormatZeroBeforeTheLoaderIsTheLetterStyle) {
  EXPECT_EQ(In(0, [](std::string& s) { TXTForm::FormStr(s, 1500.0); }), "1.5K");
  EXPECT_EQ(In(7, [](std::string& s) { TXTForm::FormStr(s, 1500.0); }), "1.5K");
}

// Below the limit both styles print a grouped integer; a value equal to the limit already takes
// the style's own form, as 1e9 with limit 1e9 shows. With a limit under 1000 the letter rule can
// run without a suffix, and it still writes one decimal: 500 with limit 100 becomes 500.0.
TEST_F(TXTFormTest, FormStrWithALimit) {
  Check({
      {"double 5e8 limit 1e9", [](std::string& s) { TXTForm::FormStr(s, 5e8, 1e9); }, "500,000,000", "500,000,000"},
      {"double 1e9 limit 1e9", [](std::string& s) { TXTForm::FormStr(s, 1e9, 1e9); }, "1.00E+9", "1.0B"},
      {"double 5000 limit 100", [](std::string& s) { TXTForm::FormStr(s, 5000.0, 100.0); }, "5.00E+3", "5.0K"},
      {"double 500 limit 100", [](std::string& s) { TXTForm::FormStr(s, 500.0, 100.0); }, "5.00E+2", "500.0"},
      {"big (5,8) limit 1e9", [](std::string& s) { TXTForm::FormStr(s, LargeNum(5, 8), 1e9); }, "500,000,000",
       "500,000,000"},
      {"big (1,9) limit 1e9", [](std::string& s) { TXTForm::FormStr(s, LargeNum(1, 9), 1e9); }, "1.00E+9", "1.0B"},
      {"big (2.5,12) limit 1e9", [](std::string& s) { TXTForm::FormStr(s, LargeNum(2.5f, 12), 1e9); }, "2.50E+12",
       "2.5T"},
  });
}

// The pairs are mantissa and power of ten, so (1.5,3) is 1500. The suffix index is the exponent
// divided by 3 and the remainder scales the mantissa: 17 gives index 5, "aa", with remainder 2,
// hence 123.457aa. Exponent 2040 reaches the last index, 680; 2041 and 2042 still use it with 10
// and 125 in front. Exponent 2043 would need index 681, so the scientific text is used. The pair
// (10,2) is not normalised and is ranked by its exponent, so it gets no K although it equals 1000.
TEST_F(TXTFormTest, FormStrLargeNum) {
  auto f = [](LargeNum v) { return [v](std::string& s) { TXTForm::FormStr(s, v); }; };
  Check({
      {"(5,2)", f({5, 2}), "500", "500"},
      {"(10,2) ranks below 1000", f({10, 2}), "1,000", "1,000"},
      {"(1.5,3)", f({1.5f, 3}), "1,500", "1.5K"},
      {"(1,6)", f({1, 6}), "1.00E+6", "1.0M"},
      {"(1.2345678,17)", f({1.2345678f, 17}), "1.23E+17", "123.457aa"},
      {"(1,2040)", f({1, 2040}), "1.00E+2 040", "1.0zz"},
      {"(1,2041)", f({1, 2041}), "1.00E+2 041", "10.0zz"},
      {"(1.25,2042)", f({1.25f, 2042}), "1.25E+2 042", "125.0zz"},
      // beyond the suffix table the scientific text stands in
      {"(1,2043)", f({1, 2043}), "1.00E+2 043", "1.00E+2 043"},
      {"(4.5,100000)", f({4.5f, 100000}), "4.50E+100 000", "4.50E+100 000"},
  });
}

// Similar members differ in thresholds, decimals and grouping, so they cannot be swapped freely.
// FormStrMain already writes 12345 in scientific form where FormStr keeps 12,345, and the int
// overload of FormStr groups its scaled value, giving 1,000.0K where the plain double overload
// gives 1000.0K. Ties round away from zero: 0.5 becomes 1 and 5.25 becomes 5.3. The text 55.5 for
// 55.55 is no exception, since the nearest double lies slightly below 55.55 and is not a tie.
TEST_F(TXTFormTest, SingleValueMembersBelowAndAbove1000) {
  Check({
      {"FormStr_Double 5", [](std::string& s) { TXTForm::FormStr_Double(s, 5); }, "5.00", "5.00"},
      {"FormStr_Double 150", [](std::string& s) { TXTForm::FormStr_Double(s, 150); }, "150.0", "150.0"},
      {"FormStr_Double 2000", [](std::string& s) { TXTForm::FormStr_Double(s, 2000); }, "2,000", "2.0K"},
      {"FormStrMain 5000", [](std::string& s) { TXTForm::FormStrMain(s, 5000, 3); }, "5,000", "5.0K"},
      {"FormStrMain 12345", [](std::string& s) { TXTForm::FormStrMain(s, 12345, 3); }, "1.23E+4", "12.35K"},
      {"FormStrMain 12500", [](std::string& s) { TXTForm::FormStrMain(s, 12500, 3); }, "1.25E+4", "12.5K"},
      {"FormStr int 999", [](std::string& s) { TXTForm::FormStr(s, 999, "/s"); }, "999/s", "999/s"},
      {"FormStr int 1234", [](std::string& s) { TXTForm::FormStr(s, 1234, "/s"); }, "1,234/s", "1.23K/s"},
      {"FormStr int 999999", [](std::string& s) { TXTForm::FormStr(s, 999999, "/s"); }, "999,999/s", "1,000.0K/s"},
      {"FormStr int 1000000", [](std::string& s) { TXTForm::FormStr(s, 1000000, "/s"); }, "1.00E+6/s", "1.0M/s"},
      {"FormStr float 1234", [](std::string& s) { TXTForm::FormStr(s, 1234.0f, "!"); }, "1,234!", "1.23K!"},
      {"FormStr float 0.5", [](std::string& s) { TXTForm::FormStr(s, 0.5f, "!"); }, "1!", "1!"},
      {"FormStr 2 strings 5.25", [](std::string& s) { TXTForm::FormStr(s, 5.25, "x", " %"); }, "x5.3 %", "x5.3 %"},
      {"FormStr 2 strings 500", [](std::string& s) { TXTForm::FormStr(s, 500.0, "x", " %"); }, "x500 %", "x500 %"},
      {"FormStr 2 strings 1234", [](std::string& s) { TXTForm::FormStr(s, 1234.0, "x", " %"); }, "x1,234 %",
       "x1.23K %"},
      {"FormStr 2 strings 456789", [](std::string& s) { TXTForm::FormStr(s, 456789.0, "x", " %"); }, "x456,789 %",
       "x456.8K %"},
      {"FormStr 2 strings 2e6", [](std::string& s) { TXTForm::FormStr(s, 2e6, "x", " %"); }, "x2.00E+6 %", "x2.0M %"},
      {"FormStr tr 5", [](std::string& s) { TXTForm::FormStr(s, 5.0, "<", ">", 1); }, "<5>", "<5.0>"},
      {"FormStr tr 1234567", [](std::string& s) { TXTForm::FormStr(s, 1234567.0, "<", ">", 1); }, "<1.23E+6>",
       "<1.23M>"},
      {"FormStr prefix 0.5", [](std::string& s) { TXTForm::FormStr(s, 0.5, "+"); }, "+1", "+0.5"},
      {"FormStr prefix 2e6", [](std::string& s) { TXTForm::FormStr(s, 2e6, "+"); }, "+2.0E+6", "+2.0M"},
      {"FormStr prefix 1500000", [](std::string& s) { TXTForm::FormStr(s, 1500000.0, "+"); }, "+1.5E+6", "+1.5M"},
      {"FormStrFloat 5", [](std::string& s) { TXTForm::FormStrFloat(s, 5.0); }, "5.00", "5.00"},
      {"FormStrFloat 55.55", [](std::string& s) { TXTForm::FormStrFloat(s, 55.55); }, "55.5", "55.5"},
      {"FormStrFloat 555.5", [](std::string& s) { TXTForm::FormStrFloat(s, 555.5); }, "556", "556"},
      {"FormStrFloat 5555", [](std::string& s) { TXTForm::FormStrFloat(s, 5555.0); }, "5,555", "5.555K"},
      {"FormStrFloat1 55.55", [](std::string& s) { TXTForm::FormStrFloat1(s, 55.55); }, "55.5", "55.5"},
      {"FormStrFloat1 5e6", [](std::string& s) { TXTForm::FormStrFloat1(s, 5e6); }, "5.00E+6", "5.0M"},
  });
}

// Decimals follow the exponent, not the computed value: exponent 0 or less gives two, 1 gives one
// and 2 gives none. That is why (10,2) prints as 1,000 in both styles. The overload with a leading
// character puts a space after it and stops at two decimals in the letter style, so (1.2345678,17)
// ends as 123.46aa.
TEST_F(TXTFormTest, FormStrFloatBigNumbersSwitchOnTheExponent) {
  auto f = [](LargeNum v) { return [v](std::string& s) { TXTForm::FormStrFloat(s, v); }; };
  auto g = [](LargeNum v) { return [v](std::string& s) { TXTForm::FormStrFloat(s, v, '+', "/s"); }; };
  Check({
      {"(5,0)", f({5, 0}), "5.00", "5.00"},
      {"(5,-1)", f({5, -1}), "0.50", "0.50"},
      {"(5,1)", f({5, 1}), "50.0", "50.0"},
      {"(5,2)", f({5, 2}), "500", "500"},
      {"(10,2)", f({10, 2}), "1,000", "1,000"},
      {"(1.5,3)", f({1.5f, 3}), "1,500", "1.5K"},
      {"(2,6)", f({2, 6}), "2.00E+6", "2.0M"},
      {"ch (5,0)", g({5, 0}), "+ 5.00/s", "+ 5.00/s"},
      {"ch (1.5,3)", g({1.5f, 3}), "+ 1,500/s", "+ 1.5K/s"},
      {"ch (1.2345678,17)", g({1.2345678f, 17}), "+ 1.23E+17/s", "+ 123.46aa/s"},
  });
}

// Spacing and precision belong to the member. FormStrFloat puts a space after its leading
// character, while FormStrFloat4 joins it to the number. FormStrFloat6 gives up decimals as values
// grow: 5 has four, 25 three, 75 two and 750 one. The affixes surround the finished number, suffix
// letter included, as in x1.23K!.
TEST_F(TXTFormTest, AffixedFloatMembers) {
  Check({
      {"Float ch 5", [](std::string& s) { TXTForm::FormStrFloat(s, 5.0, 'x', "!"); }, "x 5.00!", "x 5.00!"},
      {"Float ch 50", [](std::string& s) { TXTForm::FormStrFloat(s, 50.0, 'x', "!"); }, "x 50.0!", "x 50.0!"},
      {"Float ch 500", [](std::string& s) { TXTForm::FormStrFloat(s, 500.0, 'x', "!"); }, "x 500!", "x 500!"},
      {"Float ch 1234", [](std::string& s) { TXTForm::FormStrFloat(s, 1234.0, 'x', "!"); }, "x 1,234!", "x 1.23K!"},
      {"Float ch ch1 5", [](std::string& s) { TXTForm::FormStrFloat(s, 5.0, '+', '%', " more"); }, "+ 5.00% more",
       "+ 5.00% more"},
      {"Float ch ch1 5e6", [](std::string& s) { TXTForm::FormStrFloat(s, 5e6, '+', '%', " more"); }, "+ 5.00E+6% more",
       "+ 5.0M% more"},
      {"Float str 5", [](std::string& s) { TXTForm::FormStrFloat(s, 5.0, "/s"); }, "5.0/s", "5.0/s"},
      {"Float str 500", [](std::string& s) { TXTForm::FormStrFloat(s, 500.0, "/s"); }, "500/s", "500/s"},
      {"Float str 1250", [](std::string& s) { TXTForm::FormStrFloat(s, 1250.0, "/s"); }, "1,250/s", "1.25K/s"},
      {"Float4 0.005", [](std::string& s) { TXTForm::FormStrFloat4(s, 0.005, "/s"); }, "0.005/s", "0.005/s"},
      {"Float4 5", [](std::string& s) { TXTForm::FormStrFloat4(s, 5.0, "/s"); }, "5.00/s", "5.00/s"},
      {"Float4 500", [](std::string& s) { TXTForm::FormStrFloat4(s, 500.0, "/s"); }, "500.0/s", "500.0/s"},
      {"Float4 x 50", [](std::string& s) { TXTForm::FormStrFloat4(s, 50.0, 'x', ""); }, "x50.00", "x50.00"},
      {"Float4 x 500", [](std::string& s) { TXTForm::FormStrFloat4(s, 500.0, 'x', ""); }, "x500.0", "x500.0"},
      {"Float4 x 5000", [](std::string& s) { TXTForm::FormStrFloat4(s, 5000.0, 'x', ""); }, "x5,000", "x5.0K"},
      {"Float4 x 1234", [](std::string& s) { TXTForm::FormStrFloat4(s, 1234.0, 'x', "!"); }, "x1,234!", "x1.234K!"},
      {"Float4 x 2e6", [](std::string& s) { TXTForm::FormStrFloat4(s, 2e6, 'x', "!"); }, "x2.00E+6!", "x2.0M!"},
      {"Float5 str 5", [](std::string& s) { TXTForm::FormStrFloat5(s, 5.0, "/s"); }, "5.00/s", "5.00/s"},
      {"Float5 str 500", [](std::string& s) { TXTForm::FormStrFloat5(s, 500.0, "/s"); }, "500.0/s", "500.0/s"},
      {"Float5 str 1234", [](std::string& s) { TXTForm::FormStrFloat5(s, 1234.0, "/s"); }, "1,234/s", "1.23K/s"},
      {"Float5 5", [](std::string& s) { TXTForm::FormStrFloat5(s, 5.0); }, "5.00", "5.00"},
      {"Float5 1234", [](std::string& s) { TXTForm::FormStrFloat5(s, 1234.0); }, "1,234", "1.234K"},
      {"Float6 5", [](std::string& s) { TXTForm::FormStrFloat6(s, 5.0); }, "5.0000", "5.0000"},
      {"Float6 25", [](std::string& s) { TXTForm::FormStrFloat6(s, 25.0); }, "25.000", "25.000"},
      {"Float6 75", [](std::string& s) { TXTForm::FormStrFloat6(s, 75.0); }, "75.00", "75.00"},
      {"Float6 750", [](std::string& s) { TXTForm::FormStrFloat6(s, 750.0); }, "750.0", "750.0"},
      {"Float6 7500", [](std::string& s) { TXTForm::FormStrFloat6(s, 7500.0); }, "7,500", "7.5K"},
      {"Float6 str 5", [](std::string& s) { TXTForm::FormStrFloat6(s, 5.0, "x"); }, "x5.0000", "x5.0000"},
      {"Float6 str 7500", [](std::string& s) { TXTForm::FormStrFloat6(s, 7500.0, "x"); }, "x7,500", "x7.5K"},
  });
}

// Decimals shrink by one per decade, from nine for 5e-8 to four for 5e-3, so small values keep two
// significant digits. The sign is not removed before the size is tested, so -3 counts as smaller
// than the smallest threshold and gets nine decimals. Zero replaces the old text with an empty one
// and drops the unit too, unlike members that leave the target alone.
TEST_F(TXTFormTest, FormStrFloat7ChoosesDecimalsBySizeAndWritesZeroAsNothing) {
  auto f = [](double v) { return [v](std::string& s) { TXTForm::FormStrFloat7(s, v, " u"); }; };
  Check({
      {"0", f(0), "", ""},
      {"5e-8", f(5e-8), "0.000000050 u", "0.000000050 u"},
      {"5e-7", f(5e-7), "0.00000050 u", "0.00000050 u"},
      {"5e-6", f(5e-6), "0.0000050 u", "0.0000050 u"},
      {"5e-5", f(5e-5), "0.000050 u", "0.000050 u"},
      {"5e-4", f(5e-4), "0.00050 u", "0.00050 u"},
      {"5e-3", f(5e-3), "0.0050 u", "0.0050 u"},
      {"0.5", f(0.5), "0.500 u", "0.500 u"},
      {"5", f(5), "5.00 u", "5.00 u"},
      {"500", f(500), "500.00 u", "500.00 u"},
      {"5000", f(5000), "5,000 u", "5.0K u"},
      {"-3", f(-3), "-3.000000000 u", "-3.000000000 u"},
  });
}

// The string overload of FormStrSceins prints 12345 without a group separator in the scientific
// style, while the character overload groups 1234 as 1,234. Zero in the character overload is a
// bare 0 with neither affix. FormStrComtTime shows tiny values with one significant digit, adding
// a decimal per decade: five for 5e-5 and eight for 5e-8.
TEST_F(TXTFormTest, SceinsAndComputerTimeMembers) {
  Check({
      {"Sceins str 12.7", [](std::string& s) { TXTForm::FormStrSceins(s, 12.7, "[", "]"); }, "[13]", "[13]"},
      {"Sceins str 12345", [](std::string& s) { TXTForm::FormStrSceins(s, 12345.0, "[", "]"); }, "[12345]", "[12.35K]"},
      {"Sceins str 2e6", [](std::string& s) { TXTForm::FormStrSceins(s, 2e6, "[", "]"); }, "[2.00E+6]", "[2.0M]"},
      {"Sceins ch 0", [](std::string& s) { TXTForm::FormStrSceins(s, 0.0, '+', "/s"); }, "0", "0"},
      {"Sceins ch 0.0005", [](std::string& s) { TXTForm::FormStrSceins(s, 0.0005, '+', "/s"); }, "+0.0005/s",
       "+0.0005/s"},
      {"Sceins ch 0.005", [](std::string& s) { TXTForm::FormStrSceins(s, 0.005, '+', "/s"); }, "+0.005/s", "+0.005/s"},
      {"Sceins ch 5", [](std::string& s) { TXTForm::FormStrSceins(s, 5.0, '+', "/s"); }, "+5.00/s", "+5.00/s"},
      {"Sceins ch 50", [](std::string& s) { TXTForm::FormStrSceins(s, 50.0, '+', "/s"); }, "+50.0/s", "+50.0/s"},
      {"Sceins ch 500", [](std::string& s) { TXTForm::FormStrSceins(s, 500.0, '+', "/s"); }, "+500/s", "+500/s"},
      {"Sceins ch 1234", [](std::string& s) { TXTForm::FormStrSceins(s, 1234.0, '+', "/s"); }, "+1,234/s", "+1.234K/s"},
      {"ComtTime 5e-8", [](std::string& s) { TXTForm::FormStrComtTime(s, 5e-8, '~', "s"); }, "~0.00000005s",
       "~0.00000005s"},
      {"ComtTime 5e-7", [](std::string& s) { TXTForm::FormStrComtTime(s, 5e-7, '~', "s"); }, "~0.0000005s",
       "~0.0000005s"},
      {"ComtTime 5e-6", [](std::string& s) { TXTForm::FormStrComtTime(s, 5e-6, '~', "s"); }, "~0.000005s",
       "~0.000005s"},
      {"ComtTime 5e-5", [](std::string& s) { TXTForm::FormStrComtTime(s, 5e-5, '~', "s"); }, "~0.00005s", "~0.00005s"},
      {"ComtTime 0.5", [](std::string& s) { TXTForm::FormStrComtTime(s, 0.5, '~', "s"); }, "~0.500s", "~0.500s"},
      {"ComtTime 50", [](std::string& s) { TXTForm::FormStrComtTime(s, 50.0, '~', "s"); }, "~50.0s", "~50.0s"},
      {"ComtTime 500", [](std::string& s) { TXTForm::FormStrComtTime(s, 500.0, '~', "s"); }, "~500s", "~500s"},
      {"ComtTime 5000", [](std::string& s) { TXTForm::FormStrComtTime(s, 5000.0, '~', "s"); }, "~5,000s", "~5.0Ks"},
  });
}

// The number is taken as a percentage already, so 0.5 prints as 0.50 % and is not multiplied by
// 100. From 1000 upward nothing is written and the target keeps its text. Values under 0.0001 are
// shown as that bound behind the given character, and since the sign is not removed, -3 lands
// there as well.
TEST_F(TXTFormTest, Percent) {
  auto f = [](double v) { return [v](std::string& s) { TXTForm::Percent(s, v, " %", '<'); }; };
  Check({
      {"1500 keeps the field", f(1500), "<old>", "<old>"},
      {"1000 keeps the field", f(1000), "<old>", "<old>"},
      {"0.00005", f(0.00005), "<0.0001 %", "<0.0001 %"},
      {"0.0005", f(0.0005), "0.0005 %", "0.0005 %"},
      {"0.005", f(0.005), "0.005 %", "0.005 %"},
      {"0.5", f(0.5), "0.50 %", "0.50 %"},
      {"50", f(50), "50.00 %", "50.00 %"},
      {"500", f(500), "500 %", "500 %"},
      {"-3", f(-3), "<0.0001 %", "<0.0001 %"},
  });
}

TEST_F(TXTFormTest, LetterRuleVariantsDifferInTheirDecimals) {
  // p below 10: plain and char variants go to three decimals, the string variants stop at two
  auto all = [](double v) {
    std::string plain = In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v); });
    std::string strings = In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v, "<", ">"); });
    std::string three = In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v, "<", ">", "!"); });
    std::string ch = In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v, '+', "/sec"); });
    // Joining the variants into one line makes a failure show at once which of them differs for
    // the same value.
    return plain + " | " + strings + " | " + three + " | " + ch;
  };
  EXPECT_EQ(all(1234), "1.234K | <1.23K> | <1.23K>! | +1.234K/sec");
  EXPECT_EQ(all(1230), "1.23K | <1.23K> | <1.23K>! | +1.23K/sec");
  EXPECT_EQ(all(1200), "1.2K | <1.2K> | <1.2K>! | +1.2K/sec");
  // From 10 up to 100 the third decimal decides: 12.375 has a nonzero one and gets two decimals,
  // 12.38, while 12.300 gets one. From 100 upward one decimal is used, so 123.45 becomes 123.5.
  EXPECT_EQ(all(12375), "12.38K | <12.38K> | <12.38K>! | +12.38K/sec");
  EXPECT_EQ(all(12300), "12.3K | <12.3K> | <12.3K>! | +12.3K/sec");
  EXPECT_EQ(all(123450), "123.5K | <123.5K> | <123.5K>! | +123.5K/sec");
  EXPECT_EQ(all(5), "5.0 | <5.0> | <5.0>! | +5.0/sec");
  // No affix is written either; a value that is not finite leaves the whole target as it was.
  EXPECT_EQ(all(kInf), "<old> | <old> | <old> | <old>");

  auto big = [](LargeNum v) {
    std::string plain = In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v); });
    std::string strings = In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v, "<", ">"); });
    std::string ch = In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v, '+', "/sec"); });
    return plain + " | " + strings + " | " + ch;
  };
  EXPECT_EQ(big({1.5f, 3}), "1.5K | <1.5K> | +1.5K/sec");
  EXPECT_EQ(big({1.234f, 6}), "1.234M | <1.23M> | +1.234M/sec");
  EXPECT_EQ(big({1.2345678f, 17}), "123.457aa | <123.46aa> | +123.457aa/sec");
  // Past the suffix table the scientific text takes the number's place, and the affixes are still
  // put around it.
  EXPECT_EQ(big({1, 2043}), "1.00E+2 043 | <1.00E+2 043> | +1.00E+2 043/sec");
}

// The suffix follows the digit count of the rounded value, minus sign included.
TEST_F(TXTFormTest, LetterRuleCountsTheCharactersOfTheRoundedValue) {
  auto plain = [](double v) { return In(2, [v](std::string& s) { TXTForm::StringNumberFormat(s, v); }); };
  // Rounds to "999", three characters, so there is no suffix and the unrounded value is printed
  // with its decimal.
  EXPECT_EQ(plain(999.4), "999.4");
  EXPECT_EQ(plain(999.5), "1.0K");       // "1000": four digits
  EXPECT_EQ(plain(99999.5), "100.00K");  // p = 99.99949999..., so "f3" ends in 9: two decimals
  // Fifteen digits give suffix index (15 - 1) / 3 = 4, which is T. Adding 0.5 on the next line
  // rounds to sixteen digits and index 5, "aa".
  EXPECT_EQ(plain(999999999999999.0), "1000.0T");
  EXPECT_EQ(plain(999999999999999.5), "1.0aa");
  EXPECT_EQ(plain(1e16), "10.0aa");
  EXPECT_EQ(plain(-0.4), "-0.4");  // "-0": two characters, still below the first suffix
  EXPECT_EQ(plain(-1234), "-1.234K");
  // The minus brings "-123" to four characters, so the index is (4 - 1) / 3 = 1 and the value is
  // divided by 1000. FormStr would not get here with a negative number, but StringNumberFormat
  // applies the letter rule directly.
  EXPECT_EQ(plain(-123), "-0.123K");
  NumberStyle::SetDeviceCulture("sv-SE");  // a one-character minus of three bytes
  // Characters have to be counted, not bytes. The rounded text has five characters, giving index
  // 1, but seven bytes, which would give index 2 and the suffix M.
  EXPECT_EQ(plain(-1234), "\u22121,234K");
  EXPECT_EQ(plain(-123), "\u22120,123K");
}

// The developer note of the letter branch would otherwise be written on every tick.
TEST_F(TXTFormTest, DeveloperNoteIsWrittenOncePerMemberPerRun) {
  // Declared before the capture object so that it is destroyed after it; the sink holds a
  // reference to this vector and must be gone first.
  std::vector<std::string> lines;
  struct Capture {
    explicit Capture(std::vector<std::string>& lines) {
      Engine::Debug::SetStderr(false);
      Engine::Debug::SetSink([&lines](Engine::Debug::Level, std::string_view m) { lines.emplace_back(m); });
    }
    // Restoring in a destructor covers the early return of a failed ASSERT, which would otherwise
    // leave a sink pointing at a dead vector for later tests.
    ~Capture() {
      Engine::Debug::SetSink(nullptr);
      Engine::Debug::SetStderr(true);
    }
  } capture(lines);
  // Clears marks left by earlier tests in the same process, since a member that had already noted
  // would stay silent here. It also sets numberFormat to 0, so the format has to be chosen after
  // this call.
  TXTForm::ResetStatics();
  std::string s;
  TXTForm::numberFormat = 1;
  TXTForm::FormStrFloat5(s, 5000.0);  // scientific: no note
  TXTForm::numberFormat = 2;
  TXTForm::FormStrFloat5(s, 50.0);  // below 1000: no note
  EXPECT_TRUE(lines.empty());
  // The first letter-style call above 1000 writes the note and the second stays silent, which
  // leaves one line in total.
  TXTForm::FormStrFloat5(s, 5000.0);
  TXTForm::FormStrFloat5(s, 6000.0);
  // Stops the test when the count is wrong, because the next check reads lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Должен дать цифровое число");
  TXTForm::FormStrFloat5(s, 6000.0, "/s");  // another member has its own note
  // LargeNum(5, 4) is 50000, well into the suffix range. This overload adds the third note and its
  // repeat adds none.
  TXTForm::FormStrFloat(s, LargeNum(5, 4), 'x', "");
  TXTForm::FormStrFloat(s, LargeNum(5, 4), 'x', "");
  EXPECT_EQ(lines.size(), 3u);
  TXTForm::FormStr(s, 5000.0);  // members without the mark never note
  TXTForm::FormStrFloat(s, 5000.0);
  EXPECT_EQ(lines.size(), 3u);
  // A reset starts a new run: the option returns to 0 and the marks are cleared, so the member
  // that noted first may note again and brings the count to four.
  TXTForm::ResetStatics();
  EXPECT_EQ(TXTForm::numberFormat, 0);
  TXTForm::numberFormat = 2;
  TXTForm::FormStrFloat5(s, 5000.0);
  EXPECT_EQ(lines.size(), 4u);
}

TEST_F(TXTFormTest, AnAffixMayBeTheTargetTextItself) {
  TXTForm::numberFormat = 1;
  std::string s = "abc";
  // Prefix and target are the same string here, so a formatter that cleared the target before
  // reading its affixes would lose "abc".
  TXTForm::FormStr(s, 5000.0, s, "!");
  EXPECT_EQ(s, "abc5,000!");
  s = "Energy: ";
  // Both affixes look into the target, the suffix being a view of its first letter. They must be
  // read before the buffer is overwritten or reallocated; the expected trailing E shows that the
  // old first letter survived.
  TXTForm::FormStr(s, LargeNum(1.5f, 3), s, std::string_view(s).substr(0, 1));
  EXPECT_EQ(s, "Energy: 1,500E");
}

// Device style exactly where the members say D; fixed and invariant never follow the device.
TEST_F(TXTFormTest, DeviceCultureReachesOnlyTheDeviceStyleBranches) {
  // Unlike Row, an entry runs in one number format and holds one expected text per culture. A
  // difference between the three columns therefore comes from the culture alone.
  struct CultureRow {
    const char* name;
    std::function<void(std::string&)> call;
    int format;
    const char* en;
    const char* de;
    const char* ru;
  };
  // The two-value members print their second argument first, so (99999, 50000) reads 50 000/99
  // 999. In the scientific style their int and double overloads group with a plain space in every
  // culture, while the LargeNum overload follows the device, with a no-break space for Russian.
  // The optional percentage is printed as passed, not computed: 1000 of 4000 is shown with -30%.
  // Percent mixes both kinds: its lower bound takes the device's decimal comma, but its
  // two-decimal form keeps the point.
  const CultureRow rows[] = {
      {"FormStr N0 D", [](std::string& s) { TXTForm::FormStr(s, 12345.0); }, 1, "12,345", "12.345", "12\u00A0345"},
      {"FormStr sci I", [](std::string& s) { TXTForm::FormStr(s, 1234567.0); }, 1, "1.235E+6", "1.235E+6", "1.235E+6"},
      {"FormStr letters D", [](std::string& s) { TXTForm::FormStr(s, 1250.0); }, 2, "1.25K", "1,25K", "1,25K"},
      {"FormStr_Double f2 D", [](std::string& s) { TXTForm::FormStr_Double(s, 5.0); }, 1, "5.00", "5,00", "5,00"},
      {"FormStr_Double f1 F", [](std::string& s) { TXTForm::FormStr_Double(s, 150.0); }, 1, "150.0", "150.0", "150.0"},
      {"FormStrMain sci I", [](std::string& s) { TXTForm::FormStrMain(s, 12345.0, 0); }, 1, "1.23E+4", "1.23E+4",
       "1.23E+4"},
      {"FormStrFloat f2 F", [](std::string& s) { TXTForm::FormStrFloat(s, 5.5); }, 1, "5.50", "5.50", "5.50"},
      {"FormStrFloat4 ch D", [](std::string& s) { TXTForm::FormStrFloat4(s, 5000.0, 'x', ""); }, 1, "x5,000", "x5.000",
       "x5\u00A0000"},
      {"big ParseToString_1 D", [](std::string& s) { TXTForm::FormStr(s, LargeNum(1.5f, 5)); }, 1, "150,000", "150.000",
       "150\u00A0000"},
      {"big ParseToStringPow F", [](std::string& s) { TXTForm::FormStr(s, LargeNum(5, 1234)); }, 1, "5.00E+1 234",
       "5.00E+1 234", "5.00E+1 234"},
      {"big letters D", [](std::string& s) { TXTForm::FormStr(s, LargeNum(1.2345678f, 17)); }, 2, "123.457aa",
       "123,457aa", "123,457aa"},
      {"FormStrFloat big 2 decimals D", [](std::string& s) { TXTForm::FormStrFloat(s, LargeNum(5, 0)); }, 1, "5.00",
       "5,00", "5,00"},
      {"Percent general D", [](std::string& s) { TXTForm::Percent(s, 0.00001, " %", '<'); }, 1, "<0.0001 %",
       "<0,0001 %", "<0,0001 %"},
      {"Percent f2 F", [](std::string& s) { TXTForm::Percent(s, 12.5, " %", '<'); }, 1, "12.50 %", "12.50 %",
       "12.50 %"},
      {"Percent N0 D", [](std::string& s) { TXTForm::Percent(s, 500, " %", '<'); }, 1, "500 %", "500 %", "500 %"},
      {"two ints N0 F", [](std::string& s) { TXTForm::FormStringTwoValue(s, 99999, 50000); }, 1, "50 000/99 999",
       "50 000/99 999", "50 000/99 999"},
      {"two doubles N0 F", [](std::string& s) { TXTForm::FormStringTwoValue(s, 5000.0, 1500.0); }, 1, "1 500/5 000",
       "1 500/5 000", "1 500/5 000"},
      {"two doubles letters D", [](std::string& s) { TXTForm::FormStringTwoValue(s, 2250000.0, 1500.0); }, 2,
       "1.5K/2.25M", "1,5K/2,25M", "1,5K/2,25M"},
      {"two doubles percent", [](std::string& s) { TXTForm::FormStringTwoValue(s, 4000.0, 1000.0, -30); }, 1,
       "1 000/4 000 - -30%", "1 000/4 000 - -30%", "1 000/4 000 - -30%"},
      {"two big sci D", [](std::string& s) { TXTForm::FormStringTwoValue(s, LargeNum(2, 5), LargeNum(1.5f, 3)); }, 1,
       "1,500/200,000", "1.500/200.000", "1\u00A0500/200\u00A0000"},
  };
  for (const char* culture : {"en-US", "de-DE", "ru-RU"}) {
    NumberStyle::SetDeviceCulture(culture);
    for (const CultureRow& r : rows) {
      // The column is picked by the first letter of the culture name, with Russian as the
      // fallback. Another culture in the loop needs its own column and its own test here, or it
      // would be compared with the Russian texts.
      const char* want = culture[0] == 'e' ? r.en : culture[0] == 'd' ? r.de : r.ru;
      EXPECT_EQ(In(r.format, r.call), want) << r.name << " in " << culture;
    }
  }
}

}  // namespace
