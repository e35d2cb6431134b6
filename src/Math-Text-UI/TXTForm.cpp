/*
 * Turns game numbers and durations into short display text. Small values get plain decimals;
 * larger ones get a letter suffix or an exponent, as the static numberFormat decides, while
 * durations ignore that setting. The label overloads skip a null label and forward to the string
 * overloads, which format into stack buffers and pass the pieces to Put, where the target string
 * is changed. When the letter rule refuses a value, Put is not reached and the old text stays.
 * ResetStatics restores numberFormat and the log flags to their startup state.
 */
#include "Math-Text-UI/TXTForm.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>

#include "Engine/Core/StaticReset.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"

// 1 selects exponents; 0 and any other value select letter suffixes. Letter() reads it on each
// call, so a change shows the next time a text is written.
int TXTForm::numberFormat = 0;

namespace {

// ---- the suffix table ---------------------------------------------------------------------------

constexpr std::array<char, 676 * 2> kLetterPairs = [] {
  // Holds aa, ab and so on up to zz as 676 adjacent pairs with no terminator between them, so a
  // pair must be read with its length of two. For i = 27, 27 / 26 and 27 % 26 are both 1, which
  // gives bb.
  std::array<char, 676 * 2> a{};
  for (int i = 0; i < 676; ++i) {
    a[static_cast<size_t>(2 * i)] = static_cast<char>('a' + i / 26);
    a[static_cast<size_t>(2 * i + 1)] = static_cast<char>('a' + i % 26);
  }
  return a;
}();

// Index n stands for 1000 to the power n, and the arithmetic in LetterDouble and LetterBig depends
// on that order. 1e15 has index 5 and gets aa; 5 entries plus 676 pairs make 681.
constexpr std::array<std::string_view, 681> MakeEndNumbers() {
  std::array<std::string_view, 681> t{};
  t[0] = "";
  t[1] = "K";
  t[2] = "M";
  t[3] = "B";
  t[4] = "T";
  // The views point into kLetterPairs, which lives as long as the program, so they never dangle.
  for (size_t i = 5; i < t.size(); ++i) t[i] = std::string_view(kLetterPairs.data() + 2 * (i - 5), 2);
  return t;
}

}  // namespace

// constinit makes the build fail unless the table is computed at compile time, so code running
// during static initialization can already use the suffixes.
constinit const std::array<std::string_view, 681> TXTForm::endNumbers = MakeEndNumbers();

namespace {

// ---- once-per-run developer notes -----------------------------------------------------------------

// The letter branch of these members asks, in the developer log, for a digit number instead.
// They format figures that are refreshed every tick, so the line is written once per member and
// run; written every time it would bury every other line of the log.
enum Note {
  kNoteFloatCh,
  kNoteFloatChCh1,
  kNoteFloatBigCh,
  kNoteFloatStr,
  kNoteFloat4Str,
  kNoteFloat4Ch,
  kNoteFloat5Str,
  kNoteFloat5,
  kNoteFloat6,
  kNoteFloat6Str,
  kNoteFloat7Str,
  kNoteCount
};

// One flag per Note value. kNoteCount sizes the array, so a new note has to be added before it.
bool noted[kNoteCount] = {};

// A flag stays set until ResetStatics clears it.
void NoteOnce(Note n) {
  if (noted[n]) return;
  noted[n] = true;
  Engine::Debug::Log("Должен дать цифровое число");
}

// The initializer runs during static initialization for its side effect of registering the reset;
// the value true only gives the constant something to hold.
[[maybe_unused]] const bool resetRegistered = [] {
  Engine::StaticReset::Register(&TXTForm::ResetStatics);
  return true;
}();

// ---- patterns and styles ---------------------------------------------------------------------

const NumberStyle& D() { return NumberStyle::Device(); }
// Text written through F() keeps its separators whatever culture the device follows, whereas text
// written through D() changes with it.
const NumberStyle& F() { return NumberStyle::Fixed(); }
const NumberStyle& I() { return NumberStyle::Invariant(); }

// "N0".."N3"
std::string_view N(NumberText& b, double v, int decimals, const NumberStyle& s) {
  return NumberPattern::Number(b, v, decimals, s);
}
// "f0".."f9"
std::string_view Fx(NumberText& b, double v, int decimals, const NumberStyle& s) {
  return NumberPattern::FixedPoint(b, v, decimals, s);
}
// "0.00#E+0"
std::string_view E3(NumberText& b, double v, const NumberStyle& s) { return NumberPattern::Scientific(b, v, 2, s); }
// "0.0#E+0"
std::string_view E2(NumberText& b, double v, const NumberStyle& s) { return NumberPattern::Scientific(b, v, 1, s); }

// The usual scientific branch: below the limit "N0" device, else the pattern invariant.
std::string_view SciOrN0(NumberText& b, double v, double limit, int sciDecimals) {
  // The limit itself belongs to the exponent side: with 1e6, 999,999 is written in full and
  // 1,000,000 becomes 1.00E+6. NaN fails the comparison and takes the exponent side too.
  return v < limit ? N(b, v, 0, D()) : NumberPattern::Scientific(b, v, sciDecimals, I());
}

// The view points at the caller's character, so that variable must live until Put has joined the
// parts; the members pass their own parameter. Taking the character by value here would leave a
// view of a dead copy.
std::string_view Chr(const char& c) { return std::string_view(&c, 1); }

// Stores the concatenation of parts as the new text, reusing the string's capacity. A part that
// points into the string itself (a caller passing the old text as an affix) is copied first.
void Put(std::string& out, std::initializer_list<std::string_view> parts) {
  // std::less gives a consistent order for pointers into unrelated buffers, which the plain
  // less-than operator does not guarantee.
  std::less<const char*> before;
  const char* lo = out.data();
  // The range covers the spare capacity and the terminator as well, since assign and append may
  // write anywhere in it.
  const char* hi = lo + out.capacity() + 1;
  size_t total = 0;
  bool aliased = false;
  for (std::string_view p : parts) {
    total += p.size();
    if (!p.empty() && !before(p.data(), lo) && before(p.data(), hi)) aliased = true;
  }
  // Assigning the first part would overwrite old text that a later part still points to, so the
  // whole result is joined elsewhere before the string changes.
  if (aliased) {
    std::string joined;
    joined.reserve(total);
    for (std::string_view p : parts) joined.append(p);
    out.assign(joined);
    return;
  }
  // One reservation up front keeps the appends from reallocating, and text that fits the present
  // capacity allocates nothing.
  if (total > out.capacity()) out.reserve(total);
  // The first part is read unchecked, so callers must pass at least one; an empty result is
  // requested as a single empty part.
  auto it = parts.begin();
  out.assign(*it);
  for (++it; it != parts.end(); ++it) out.append(*it);
}

// Characters, not bytes: a device minus sign such as U+2212 counts once.
size_t CodePoints(std::string_view s) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so the three bytes of
  // U+2212 add one.
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Characters of num written with "f0" in the device style: the digit count of its rounded
// integer part, plus one for a minus sign. Counted directly where the double holds the integer
// exactly (the same rounding as the pattern: nearest, half-way away from zero), else formatted.
size_t F0Length(double num) {
  // Integers below 1e15 are well under 2^53, so the rounded value and the powers of ten in the
  // loop are exact. NaN and infinity fail this test and are counted as formatted text.
  if (std::fabs(num) < 1e15) {
    double r = std::round(num);
    size_t n = std::signbit(r) ? 2 : 1;  // "-0" keeps its sign, as the pattern writes it
    double a = std::fabs(r);
    // Adds one digit per power of ten reached: 1000 passes 10, 100 and 1000, so the count grows
    // from 1 to 4.
    for (double p = 10; a >= p; p *= 10) ++n;
    return n;
  }
  NumberText t;
  return CodePoints(Fx(t, num, 0, D()));
}

// Both tests look at the rounded text, not the value: 1.2996 with three decimals is 1.300 and
// counts as ending in two zeros.
bool EndsInZero(std::string_view t) { return !t.empty() && t.back() == '0'; }
bool EndsInTwoZeros(std::string_view t) { return t.size() >= 2 && t[t.size() - 1] == '0' && t[t.size() - 2] == '0'; }

// ---- the letter rules ----------------------------------------------------------------------------

// Which member family picks the decimals: the plain rule, the variants with string affixes, or
// the variants with a leading character.
enum class Letters { Plain, Strings, Char };

// p + suffix for a double; false when nothing is to be written (p of 1000 or more, or NaN:
// the value was not finite and the field keeps its text).
bool LetterDouble(NumberText& out, double num, Letters kind) {
  // Counting the digits of the rounded value keeps the suffix in step with rounding: 999,999.6
  // counts as 1,000,000, seven digits, so b is 2 and the result is 1.0M. 12,340 has five digits,
  // giving b = 1 and p = 12.34.
  size_t b = (F0Length(num) - 1) / 3;
  // A finite double has at most 309 integer digits, so b stays far below 681; the test guards the
  // table index used further down.
  if (b >= TXTForm::endNumbers.size()) return false;
  double p = num / LargeNum::Pow10(static_cast<int32_t>(3 * b));
  NumberText t;
  // This three-decimal text is only a probe for trailing zeros. It has its own buffer because out
  // receives the final text.
  std::string_view t3 = Fx(t, p, 3, D());
  bool one = EndsInZero(t3);
  bool two = EndsInTwoZeros(t3);
  int decimals;
  bool grouped = true;
  if (p < 10) {
    // Plain and Char drop trailing zeros but keep one decimal: 1,234 reads 1.234K, 1,230 reads
    // 1.23K and 1,500 reads 1.5K. Strings stops at two decimals, so there 1,234 reads 1.23K.
    decimals = kind == Letters::Strings ? (two ? 1 : 2) : (two ? 1 : one ? 2 : 3);
  } else if (p < 100) {
    // The kind makes no difference from 10 to 100. 12,340 probes as 12.340, ends in zero and reads
    // 12.3K, while 12,346 reads 12.35K.
    decimals = one ? 1 : 2;
  } else if (p < 1000) {
    decimals = 1;
    // Grouping shows only when rounding reaches four digits: 999,960 gives p = 999.96, which in
    // en-US is 1000.0K by the plain rule and 1,000.0K in the variants.
    grouped = kind != Letters::Plain;  // "f1" in the plain rule, "N1" in the variants
  } else {
    return false;
  }
  if (grouped)
    N(out, p, decimals, D());
  else
    Fx(out, p, decimals, D());
  out.append(TXTForm::endNumbers[b]);
  return true;
}

// p + suffix for a big number. Beyond the suffix table the scientific text stands in.
void LetterBig(NumberText& out, LargeNum num, Letters kind) {
  // The quotient picks the suffix and the remainder scales the mantissa: vaL 1.5 with poW 7 gives
  // index 2, p = 15 and the text 15.0M. Division truncates toward zero, so poW -1 and -2 still
  // give index 0, and the index turns negative from -3 down.
  int32_t index = num.poW / 3;
  if (index < 0 || index >= static_cast<int32_t>(TXTForm::endNumbers.size())) {
    LargeNum::ParseToStringPow(num, out);
    return;
  }
  double p = static_cast<double>(num.vaL) * LargeNum::Pow10(num.poW % 3);
  NumberText t;
  std::string_view t3 = Fx(t, p, 3, D());
  bool one = EndsInZero(t3);
  bool two = EndsInTwoZeros(t3);
  // Unlike in LetterDouble, the decimals do not depend on the size of p: a p of 12.34 reads 12.34K
  // here under the plain rule but 12.3K there.
  int decimals = kind == Letters::Strings ? (two ? 1 : 2) : (two ? 1 : one ? 2 : 3);
  N(out, p, decimals, D());
  out.append(TXTForm::endNumbers[static_cast<size_t>(index)]);
}

// One value of a two-value text, letter style.
void TwoValueDouble(NumberText& out, double v) {
  if (v < 1000) {
    N(out, v, 0, D());
    return;
  }
  size_t b = (F0Length(v) - 1) / 3;
  // Clamped rather than refused, since the two-value texts need both halves and have no way to
  // skip one.
  if (b >= TXTForm::endNumbers.size()) b = TXTForm::endNumbers.size() - 1;
  double p = v / LargeNum::Pow10(static_cast<int32_t>(3 * b));
  NumberText t;
  // Two decimals, or one when the second would be zero: 1,234 reads 1.23K, 1,500 probes as 1.50
  // and reads 1.5K, and 2,000 reads 2.0K.
  N(out, p, EndsInZero(Fx(t, p, 2, D())) ? 1 : 2, D());
  out.append(TXTForm::endNumbers[b]);
}

void TwoValueBig(NumberText& out, LargeNum v) {
  // Leaving here for exponents up to 2 means the index below is at least 1, so only the upper end
  // of the table has to be checked.
  if (v.poW <= 2) {
    LargeNum::ParseToString_1(v, 0, out);
    return;
  }
  int32_t index = v.poW / 3;
  if (index >= static_cast<int32_t>(TXTForm::endNumbers.size())) {
    LargeNum::ParseToStringPow(v, out);
    return;
  }
  // vaL 2.5 with poW 4 leaves a remainder of 1, so p is 25, the probe is 25.00 and the text is
  // 25.0K.
  double p = static_cast<double>(v.vaL) * LargeNum::Pow10(v.poW % 3);
  NumberText t;
  N(out, p, EndsInZero(Fx(t, p, 2, D())) ? 1 : 2, D());
  out.append(TXTForm::endNumbers[static_cast<size_t>(index)]);
}

// The scientific branch of the big-number members: from the limit on the exponent form.
std::string_view BigSci(NumberText& b, LargeNum v, double limit) {
  return v < limit ? LargeNum::ParseToString_1(v, 0, b) : LargeNum::ParseToStringPow(v, b);
}

// The low branch of the big-number FormStrFloat members (exponent 2 or less).
std::string_view BigSmall(NumberText& b, LargeNum v) {
  // The argument falls from 2 to 0 at the same bounds, 10 and 100, as the decimals in the double
  // version of FormStrFloat.
  if (v < 10.0) return LargeNum::ParseToString_1(v, 2, b);
  if (v < 100.0) return LargeNum::ParseToString_1(v, 1, b);
  return LargeNum::ParseToString_1(v, 0, b);
}

bool Letter() { return TXTForm::numberFormat != 1; }

// ---- durations -------------------------------------------------------------------------------------

constexpr double kIntMaxAsDouble = 2147483647.0;

// Truncation toward zero that saturates instead of overflowing; NaN gives 0.
int32_t TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  // Converting a double outside the int range is undefined behaviour, so both ends are caught
  // before the cast.
  if (v >= kIntMaxAsDouble) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int64_t SecondsToTicks(double seconds) {
  // A tick is 100 nanoseconds, ten million to the second: 1.5 becomes 15,000,000. Anything finer
  // is cut off toward zero by the cast.
  double ticks = seconds * 1e7;
  if (std::isnan(ticks)) return 0;
  // The largest int64_t has no exact double, so the test is against 2^63, the first value that
  // does not fit. -2^63 itself does fit and passes the next test.
  if (ticks >= 0x1p63) return std::numeric_limits<int64_t>::max();
  if (ticks < -0x1p63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(ticks);
}

void AppendDigits(NumberText& out, uint64_t v, int minDigits) {
  char tmp[24];
  int n = 0;
  // Digits come out lowest first and are read back in reverse; the do-while gives zero its one
  // digit. The 24 places hold the 20 digits of the largest uint64_t. With minDigits 2, 7 is
  // written 07.
  do {
    tmp[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  for (int i = n; i < minDigits; ++i) out.push_back('0');
  while (n > 0) out.push_back(tmp[--n]);
}

// "00" custom pattern of a signed value: at least two digits, the device's minus sign.
void AppendPadded(NumberText& out, int64_t v) {
  if (v < 0) out.append(D().negativeSign);
  // Negating as unsigned gives the right magnitude even for the smallest int64_t, which has no
  // positive counterpart. -5 becomes the sign followed by 05.
  AppendDigits(out, v < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), 2);
}

// [-][d.]hh:mm:ss[.fffffff]
std::string_view TimeSpanText(NumberText& out, int64_t ticks) {
  constexpr uint64_t kPerSecond = 10000000;
  out.clear();
  uint64_t a = static_cast<uint64_t>(ticks);
  if (ticks < 0) {
    // A plain ASCII minus, not the device's sign, so this text does not vary with the culture.
    out.push_back('-');
    a = static_cast<uint64_t>(0) - a;
  }
  // For 90,061.5 seconds the fraction is 5,000,000 ticks and 90,061 whole seconds remain: one day
  // plus 3,661 seconds, or 01:01:01. The text is 1.01:01:01.5000000.
  uint64_t fraction = a % kPerSecond;
  uint64_t seconds = a / kPerSecond;
  uint64_t days = seconds / 86400;
  if (days > 0) {
    AppendDigits(out, days, 1);
    out.push_back('.');
  }
  AppendDigits(out, seconds / 3600 % 24, 2);
  out.push_back(':');
  AppendDigits(out, seconds / 60 % 60, 2);
  out.push_back(':');
  AppendDigits(out, seconds % 60, 2);
  if (fraction != 0) {
    out.push_back('.');
    // Seven places keep the leading zeros of the fraction: half a millisecond is 5,000 ticks and
    // reads .0005000.
    AppendDigits(out, fraction, 7);
  }
  return out.view();
}

// Whole seconds as mm:ss, hh:mm:ss or dd:hh:mm:ss, the form chosen by the untruncated value.
// Components of a negative duration are written without sign.
std::string_view ClockText(NumberText& out, double time) {
  out.clear();
  // Held in 64 bits so that negating the smallest int on the next line cannot overflow.
  int64_t t = TruncToInt(time);
  uint64_t a = t < 0 ? static_cast<uint64_t>(-t) : static_cast<uint64_t>(t);
  // 3599.9 is below 3600 and truncates to 3599, giving 59:59; 3600 gives 01:00:00 and 86400 gives
  // 01:00:00:00. NaN fails both tests and takes the longest form, filled with zeros.
  if (time < 3600) {
    AppendDigits(out, a / 60 % 60, 2);
  } else if (time < 86400) {
    AppendDigits(out, a / 3600 % 24, 2);
    out.push_back(':');
    AppendDigits(out, a / 60 % 60, 2);
  } else {
    AppendDigits(out, a / 86400, 2);
    out.push_back(':');
    AppendDigits(out, a / 3600 % 24, 2);
    out.push_back(':');
    AppendDigits(out, a / 60 % 60, 2);
  }
  // Seconds end all three forms, so their colon and digits are written once here.
  out.push_back(':');
  AppendDigits(out, a % 60, 2);
  return out.view();
}

}  // namespace

// A new run starts in letter style again and may log each note once more. Another mutable static
// added to this code needs its reset here too.
void TXTForm::ResetStatics() {
  numberFormat = 0;
  for (bool& n : noted) n = false;
}

// ---- single values ---------------------------------------------------------------------------------

void TXTForm::FormStr(std::string& text, double val) {
  // The formatted views point into b and are good only until this member returns, so Put has to
  // copy them before then. Other members depend on the same order.
  NumberText b;
  if (val < 1000) return Put(text, {N(b, val, 0, D())});
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Plain)) Put(text, {b.view()});
    return;
  }
  // In exponent style the range from 1000 to 1e6 is still written in full: 12,340 stays 12,340,
  // and 2,500,000 becomes 2.50E+6.
  Put(text, {SciOrN0(b, val, 1e6, 2)});
}

void TXTForm::FormStr(std::string& text, double val, double pointNum) {
  NumberText b;
  // The caller's limit replaces both 1000 and 1e6. With pointNum 1e5, 99,999 is written in full in
  // either style, and 100,000 becomes 100.0K or 1.00E+5.
  if (val < pointNum) return Put(text, {N(b, val, 0, D())});
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Plain)) Put(text, {b.view()});
    return;
  }
  Put(text, {E3(b, val, I())});
}

void TXTForm::FormStr(std::string& text, LargeNum val, double pointNum) {
  NumberText b;
  if (val < pointNum) return Put(text, {LargeNum::ParseToString_1(val, 0, b)});
  if (Letter()) {
    // LetterBig has no refusal, so the big-number members replace the text each time, unlike the
    // double ones.
    LetterBig(b, val, Letters::Plain);
    return Put(text, {b.view()});
  }
  Put(text, {LargeNum::ParseToStringPow(val, b)});
}

void TXTForm::FormStr(std::string& text, LargeNum val) {
  NumberText b;
  if (val < 1000.0) return Put(text, {LargeNum::ParseToString_1(val, 0, b)});
  if (Letter()) {
    LetterBig(b, val, Letters::Plain);
    return Put(text, {b.view()});
  }
  Put(text, {BigSci(b, val, 1e6)});
}

void TXTForm::FormStr_Double(std::string& text, double val) {
  NumberText b;
  // Below 100 the decimal separator follows the device's culture; from 100 to 1000 it is that of
  // the fixed style.
  if (val < 100) return Put(text, {Fx(b, val, 2, D())});
  if (val < 1000) return Put(text, {Fx(b, val, 1, F())});
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Plain)) Put(text, {b.view()});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2)});
}

// The last parameter has no effect on the text. Exponents start at 1e4 here: 12,340 reads 1.23E+4
// where FormStr still writes 12,340.
void TXTForm::FormStrMain(std::string& text, double val, int /*num*/) {
  NumberText b;
  if (val < 1000) return Put(text, {N(b, val, 0, D())});
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Plain)) Put(text, {b.view()});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e4, 1)});
}

void TXTForm::FormStr(std::string& text, int val, std::string_view str) {
  NumberText b;
  double v = val;
  if (val < 1000) return Put(text, {N(b, v, 0, D()), str});
  if (Letter()) {
    // An int is finite and has at most ten digits, so LetterDouble never refuses it; the largest
    // reads 2.15B.
    if (LetterDouble(b, v, Letters::Strings)) Put(text, {b.view(), str});
    return;
  }
  Put(text, {SciOrN0(b, v, 1e6, 2), str});
}

void TXTForm::FormStr(std::string& text, double val, std::string_view str, std::string_view str1) {
  NumberText b;
  // Decimals stop at 100: 12.34 is written 12.3, and 150.6 is written 151.
  if (val < 100) return Put(text, {str, Fx(b, val, 1, F()), str1});
  if (val < 1000) return Put(text, {str, N(b, val, 0, D()), str1});
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {str, b.view(), str1});
    return;
  }
  Put(text, {str, SciOrN0(b, val, 1e6, 2), str1});
}

void TXTForm::FormStr(std::string& text, LargeNum val, std::string_view str, std::string_view str1) {
  NumberText b;
  // Tests the value itself, where the big-number FormStrFloat members test the exponent.
  if (val < 100.0) return Put(text, {str, LargeNum::ParseToString_1(val, 1, b), str1});
  if (val < 1000.0) return Put(text, {str, LargeNum::ParseToString_1(val, 0, b), str1});
  if (Letter()) {
    LetterBig(b, val, Letters::Strings);
    return Put(text, {str, b.view(), str1});
  }
  Put(text, {str, BigSci(b, val, 1e6), str1});
}

// There is no low branch, so small values go through the letter rule too: the number 5.25 is
// written 5.25 in letter style and 5 in exponent style. The trailing int only selects this
// overload.
void TXTForm::FormStr(std::string& text, double val, std::string_view str, std::string_view str1, int /*tr*/) {
  NumberText b;
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {str, b.view(), str1});
    return;
  }
  Put(text, {str, SciOrN0(b, val, 1e6, 1), str1});
}

// The affix goes in front of the number here, while the int and float overloads put it behind.
// Changing the type of the value a caller passes therefore moves the affix.
void TXTForm::FormStr(std::string& text, double val, std::string_view str) {
  NumberText b;
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {str, b.view()});
    return;
  }
  Put(text, {str, SciOrN0(b, val, 1e6, 1)});
}

void TXTForm::FormStr(std::string& text, float val, std::string_view str) {
  NumberText b;
  // Widening a float loses nothing, so the limits and the rounding work on exactly the value
  // passed.
  double v = val;
  if (v < 1000) return Put(text, {N(b, v, 0, D()), str});
  if (Letter()) {
    if (LetterDouble(b, v, Letters::Strings)) Put(text, {b.view(), str});
    return;
  }
  Put(text, {SciOrN0(b, v, 1e6, 2), str});
}

void TXTForm::FormStrFloat(std::string& text, double val) {
  NumberText b;
  // About three digits are kept: 1.234 reads 1.23, 12.34 reads 12.3 and 123.4 reads 123.
  if (val < 10) return Put(text, {Fx(b, val, 2, F())});
  if (val < 100) return Put(text, {Fx(b, val, 1, F())});
  if (val < 1000) return Put(text, {N(b, val, 0, D())});
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Plain)) Put(text, {b.view()});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2)});
}

void TXTForm::FormStrFloat1(std::string& text, double val) { FormStrFloat(text, val); }

void TXTForm::FormStrFloat(std::string& text, LargeNum val) {
  NumberText b;
  // Chosen by exponent rather than by value, which also means LetterBig is reached only with an
  // index of 1 or more.
  if (val.poW <= 2) return Put(text, {BigSmall(b, val)});
  if (Letter()) {
    LetterBig(b, val, Letters::Plain);
    return Put(text, {b.view()});
  }
  Put(text, {BigSci(b, val, 1e6)});
}

void TXTForm::FormStrFloat(std::string& text, double val, char ch, std::string_view str) {
  NumberText b;
  // A space separates the character from the number; the character version of FormStrFloat4 writes
  // none.
  if (val < 10) return Put(text, {Chr(ch), " ", Fx(b, val, 2, F()), str});
  if (val < 100) return Put(text, {Chr(ch), " ", Fx(b, val, 1, F()), str});
  if (val < 1000) return Put(text, {Chr(ch), " ", N(b, val, 0, D()), str});
  if (Letter()) {
    // Logged before the letter rule runs, so the note appears even if the value is then refused.
    NoteOnce(kNoteFloatCh);
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {Chr(ch), " ", b.view(), str});
    return;
  }
  Put(text, {Chr(ch), " ", SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::FormStrFloat(std::string& text, double val, char ch, char ch1, std::string_view str) {
  NumberText b;
  // ch1 sits directly behind the number and before str: with + as ch, % as ch1 and a value of 1.5,
  // the text begins + 1.50% and str follows.
  if (val < 10) return Put(text, {Chr(ch), " ", Fx(b, val, 2, F()), Chr(ch1), str});
  if (val < 100) return Put(text, {Chr(ch), " ", Fx(b, val, 1, F()), Chr(ch1), str});
  if (val < 1000) return Put(text, {Chr(ch), " ", N(b, val, 0, D()), Chr(ch1), str});
  if (Letter()) {
    NoteOnce(kNoteFloatChCh1);
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {Chr(ch), " ", b.view(), Chr(ch1), str});
    return;
  }
  Put(text, {Chr(ch), " ", SciOrN0(b, val, 1e6, 2), Chr(ch1), str});
}

void TXTForm::FormStrFloat(std::string& text, LargeNum val, char ch, std::string_view str) {
  NumberText b;
  // Any exponent up to 2, negative ones included, is left to BigSmall.
  if (val.poW <= 2) return Put(text, {Chr(ch), " ", BigSmall(b, val), str});
  if (Letter()) {
    NoteOnce(kNoteFloatBigCh);
    LetterBig(b, val, Letters::Strings);
    return Put(text, {Chr(ch), " ", b.view(), str});
  }
  Put(text, {Chr(ch), " ", BigSci(b, val, 1e6), str});
}

void TXTForm::FormStrFloat(std::string& text, double val, std::string_view str) {
  NumberText b;
  // One decimal even below 10: 1.234 reads 1.2 here and 1.23 in the version without an affix.
  if (val < 100) return Put(text, {Fx(b, val, 1, F()), str});
  if (val < 1000) return Put(text, {N(b, val, 0, D()), str});
  if (Letter()) {
    NoteOnce(kNoteFloatStr);
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {b.view(), str});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::FormStrFloat4(std::string& text, double val, std::string_view str) {
  NumberText b;
  // The third decimal lets 0.004 read 0.004 instead of 0.00. Zero and negative values pass this
  // test as well and also get three decimals.
  if (val < 0.01) return Put(text, {Fx(b, val, 3, F()), str});
  if (val < 100) return Put(text, {Fx(b, val, 2, F()), str});
  if (val < 1000) return Put(text, {Fx(b, val, 1, F()), str});
  if (Letter()) {
    NoteOnce(kNoteFloat4Str);
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {b.view(), str});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::FormStrFloat4(std::string& text, double val, char ch, std::string_view str) {
  NumberText b;
  if (val < 100) return Put(text, {Chr(ch), Fx(b, val, 2, F()), str});
  if (val < 1000) return Put(text, {Chr(ch), Fx(b, val, 1, F()), str});
  if (Letter()) {
    NoteOnce(kNoteFloat4Ch);
    // The Char rule allows three decimals, so 1,234 reads 1.234K here but 1.23K in the version
    // that takes only a string.
    if (LetterDouble(b, val, Letters::Char)) Put(text, {Chr(ch), b.view(), str});
    return;
  }
  Put(text, {Chr(ch), SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::FormStrFloat5(std::string& text, double val, std::string_view str) {
  NumberText b;
  // The text differs from that of FormStrFloat4 only below 0.01, where this version stays at two
  // decimals.
  if (val < 100) return Put(text, {Fx(b, val, 2, F()), str});
  if (val < 1000) return Put(text, {Fx(b, val, 1, F()), str});
  if (Letter()) {
    NoteOnce(kNoteFloat5Str);
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {b.view(), str});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::FormStrFloat5(std::string& text, double val) {
  NumberText b;
  if (val < 100) return Put(text, {Fx(b, val, 2, F())});
  if (val < 1000) return Put(text, {Fx(b, val, 1, F())});
  if (Letter()) {
    NoteOnce(kNoteFloat5);
    // Without an affix the plain letter rule applies, so 1,234 keeps its third decimal and reads
    // 1.234K.
    if (LetterDouble(b, val, Letters::Plain)) Put(text, {b.view()});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2)});
}

namespace {
// Low branch of FormStrFloat6: more decimals the smaller the value.
std::string_view Float6Low(NumberText& b, double val) {
  // 5 reads 5.0000, 12.5 reads 12.500, 75 reads 75.00 and 150 reads 150.0. Negative values fall in
  // the first band and get four decimals.
  int decimals = val < 10 ? 4 : val < 50 ? 3 : val < 100 ? 2 : 1;
  return Fx(b, val, decimals, F());
}
}  // namespace

void TXTForm::FormStrFloat6(std::string& text, double val) {
  NumberText b;
  if (val < 1000) return Put(text, {Float6Low(b, val)});
  if (Letter()) {
    NoteOnce(kNoteFloat6);
    if (LetterDouble(b, val, Letters::Plain)) Put(text, {b.view()});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2)});
}

void TXTForm::FormStrFloat6(std::string& text, double val, std::string_view str) {
  NumberText b;
  // str comes first here, whereas in the FormStrFloat4, FormStrFloat5 and FormStrFloat7 members it
  // follows the number.
  if (val < 1000) return Put(text, {str, Float6Low(b, val)});
  if (Letter()) {
    NoteOnce(kNoteFloat6Str);
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {str, b.view()});
    return;
  }
  Put(text, {str, SciOrN0(b, val, 1e6, 2)});
}

void TXTForm::FormStrFloat7(std::string& text, double val, std::string_view str) {
  NumberText b;
  // Zero clears the text, affix included. Without this test it would fall into the first band
  // below and read 0.000000000.
  if (val == 0) return Put(text, {""});
  if (val < 1000) {
    // From 1e-7 up to 0.01 the bands show at least two significant digits: 0.00005 is below 1e-4,
    // gets six decimals and reads 0.000050. The bounds must rise from test to test, since the
    // first match wins.
    int decimals = val < 1e-7    ? 9
                   : val < 1e-6  ? 8
                   : val < 1e-5  ? 7
                   : val < 1e-4  ? 6
                   : val < 0.001 ? 5
                   : val < 0.01  ? 4
                   : val < 1     ? 3
                                 : 2;
    return Put(text, {Fx(b, val, decimals, F()), str});
  }
  if (Letter()) {
    NoteOnce(kNoteFloat7Str);
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {b.view(), str});
    return;
  }
  Put(text, {SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::FormStrSceins(std::string& text, double val, std::string_view str, std::string_view str1) {
  NumberText b;
  if (val < 1000) return Put(text, {str, Fx(b, val, 0, F()), str1});
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Strings)) Put(text, {str, b.view(), str1});
    return;
  }
  // This pattern writes no group separators, so in exponent style 123,456 appears as 123456 until
  // the exponent form takes over at 1e6.
  Put(text, {str, val < 1e6 ? Fx(b, val, 0, F()) : E3(b, val, I()), str1});
}

void TXTForm::FormStrSceins(std::string& text, double val, char ch, std::string_view str) {
  NumberText b;
  // Zero is written as a bare 0, without ch or str.
  if (val == 0) return Put(text, {"0"});
  if (val < 1000) {
    if (val < 100) {
      // 0.0005 gets four decimals and 0.005 three, so both stay visible; 5 reads 5.00 and 50 reads
      // 50.0.
      int decimals = val < 0.001 ? 4 : val < 0.01 ? 3 : val < 10 ? 2 : 1;
      return Put(text, {Chr(ch), Fx(b, val, decimals, F()), str});
    }
    return Put(text, {Chr(ch), N(b, val, 0, D()), str});
  }
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Char)) Put(text, {Chr(ch), b.view(), str});
    return;
  }
  Put(text, {Chr(ch), SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::FormStrComtTime(std::string& text, double val, char ch, std::string_view str) {
  NumberText b;
  if (val < 1000) {
    if (val < 100) {
      // From 1e-7 to 1e-4 the bands keep at least one significant digit: 0.000005 gets six
      // decimals and reads 0.000005. Zero has no case of its own, unlike in FormStrSceins, and is
      // written with eight decimals.
      int decimals = val < 1e-7 ? 8 : val < 1e-6 ? 7 : val < 1e-5 ? 6 : val < 1e-4 ? 5 : val < 1 ? 3 : 1;
      return Put(text, {Chr(ch), Fx(b, val, decimals, F()), str});
    }
    return Put(text, {Chr(ch), N(b, val, 0, D()), str});
  }
  if (Letter()) {
    if (LetterDouble(b, val, Letters::Char)) Put(text, {Chr(ch), b.view(), str});
    return;
  }
  Put(text, {Chr(ch), SciOrN0(b, val, 1e6, 2), str});
}

void TXTForm::Percent(std::string& text, double val, std::string_view str, char Ch) {
  NumberText b;
  // A value of 1000 or more leaves the old text standing. numberFormat has no influence on this
  // member.
  if (val >= 1000) return;
  // Tiny, zero and negative values are all shown as the bound itself with Ch in front, so a
  // less-than sign as Ch makes the text say that the value lies below the bound.
  if (val < 0.0001) return Put(text, {Chr(Ch), NumberPattern::General(b, 0.0001, D()), str});
  if (val < 0.001) return Put(text, {Fx(b, val, 4, F()), str});
  if (val < 0.01) return Put(text, {Fx(b, val, 3, F()), str});
  if (val < 100) return Put(text, {Fx(b, val, 2, F()), str});
  Put(text, {N(b, val, 0, D()), str});
}

// ---- the letter rule and its variants ---------------------------------------------------------------

void TXTForm::StringNumberFormat(std::string& text, double num) {
  NumberText b;
  // Applies the letter rule whatever numberFormat says and without a low branch, so the number 5
  // is written 5.0.
  if (LetterDouble(b, num, Letters::Plain)) Put(text, {b.view()});
}

void TXTForm::StringNumberFormat(std::string& text, LargeNum num) {
  NumberText b;
  LetterBig(b, num, Letters::Plain);
  Put(text, {b.view()});
}

void TXTForm::StringNumberFormat(std::string& text, double num, std::string_view str1, std::string_view str2) {
  NumberText b;
  if (LetterDouble(b, num, Letters::Strings)) Put(text, {str1, b.view(), str2});
}

void TXTForm::StringNumberFormat(std::string& text, LargeNum num, std::string_view str1, std::string_view str2) {
  NumberText b;
  LetterBig(b, num, Letters::Strings);
  Put(text, {str1, b.view(), str2});
}

void TXTForm::StringNumberFormat(std::string& text, double num, std::string_view str1, std::string_view str2,
                                 std::string_view str3) {
  NumberText b;
  if (LetterDouble(b, num, Letters::Strings)) Put(text, {str1, b.view(), str2, str3});
}

void TXTForm::StringNumberFormat(std::string& text, double num, char ch, std::string_view str2) {
  NumberText b;
  if (LetterDouble(b, num, Letters::Char)) Put(text, {Chr(ch), b.view(), str2});
}

void TXTForm::StringNumberFormat(std::string& text, LargeNum num, char ch, std::string_view str2) {
  NumberText b;
  // LetterBig treats Plain and Char alike, so either one gives the same text here.
  LetterBig(b, num, Letters::Plain);
  Put(text, {Chr(ch), b.view(), str2});
}

// ---- two values ------------------------------------------------------------------------------------

void TXTForm::StringNumberFormat_TwoValue_Int(std::string& text, double big, double litle) {
  // Each value needs its own buffer because both views are joined at the end. litle is written
  // first although it is the last parameter: big 2,000 and litle 1,500 give 1.5K/2.0K.
  NumberText l, b;
  TwoValueDouble(l, litle);
  TwoValueDouble(b, big);
  Put(text, {l.view(), "/", b.view()});
}

void TXTForm::StringNumberFormat_TwoValue_Int(std::string& text, LargeNum big, LargeNum litle) {
  NumberText l, b;
  TwoValueBig(l, litle);
  TwoValueBig(b, big);
  Put(text, {l.view(), "/", b.view()});
}

void TXTForm::StringNumberFormat_TwoValue_Int(std::string& text, double big, double litle, int percent) {
  NumberText l, b, p;
  TwoValueDouble(l, litle);
  TwoValueDouble(b, big);
  // percent is printed as passed and not computed from the two values: 1.5K/2.0K - 75% needs 75
  // from the caller.
  Put(text, {l.view(), "/", b.view(), " - ", NumberPattern::Integer(p, percent, D()), "%"});
}

void TXTForm::StringNumberFormat_TwoValue_Int(std::string& text, double big, double litle, std::string_view str) {
  NumberText l, b;
  TwoValueDouble(l, litle);
  TwoValueDouble(b, big);
  // str takes the place of the slash between the values; it is not an affix behind them.
  Put(text, {l.view(), str, b.view()});
}

void TXTForm::FormStringTwoValue(std::string& text, double bigValue, double litleValue) {
  FormStringTwoValue(text, bigValue, litleValue, 1e6);
}

void TXTForm::FormStringTwoValue(std::string& text, double bigValue, double litleValue, double point) {
  // Letter style ignores point; there each value switches to a suffix at 1000.
  if (Letter()) return StringNumberFormat_TwoValue_Int(text, bigValue, litleValue);
  NumberText l, b;
  // bigValue decides for both: while it is under point, neither value is shortened.
  if (bigValue < point) return Put(text, {N(l, litleValue, 0, F()), "/", N(b, bigValue, 0, F())});
  // Once bigValue has an exponent, litleValue is judged on its own: 500 of 2,000,000 reads
  // 500/2.0E+6 with point at 1e6.
  Put(text, {litleValue < point ? N(l, litleValue, 0, F()) : E2(l, litleValue, F()), "/", E2(b, bigValue, F())});
}

void TXTForm::FormStringTwoValue(std::string& text, LargeNum bigValue, LargeNum litleValue) {
  FormStringTwoValue(text, bigValue, litleValue, 1e6);
}

void TXTForm::FormStringTwoValue(std::string& text, LargeNum bigValue, LargeNum litleValue, double point) {
  if (Letter()) return StringNumberFormat_TwoValue_Int(text, bigValue, litleValue);
  NumberText l, b;
  // BigSci compares each value with point separately, so here the larger one does not decide for
  // both.
  Put(text, {BigSci(l, litleValue, point), "/", BigSci(b, bigValue, point)});
}

void TXTForm::FormStringTwoValue(std::string& text, int bigValue, int litleValue) {
  NumberText l, b;
  double big = bigValue;
  double litle = litleValue;
  // This test comes before the style test, so pairs with a small bigValue use the fixed style
  // whichever format is set.
  if (bigValue < 1000) return Put(text, {N(l, litle, 0, F()), "/", N(b, big, 0, F())});
  if (Letter()) return StringNumberFormat_TwoValue_Int(text, big, litle);
  if (bigValue < 100000) return Put(text, {N(l, litle, 0, F()), "/", N(b, big, 0, F())});
  // Exponents begin at 100,000: litleValue 1,234 with bigValue 250,000 gives 1 234/2.50E+5.
  Put(text, {litleValue < 100000 ? N(l, litle, 0, F()) : E3(l, litle, F()), "/", E3(b, big, F())});
}

// An int as the last argument is a percentage, while a double there selects the overload with the
// limit point. Passing 1000000 instead of 1e6 would therefore print a percentage.
void TXTForm::FormStringTwoValue(std::string& text, double bigValue, double litleValue, int percent) {
  NumberText l, b, p;
  if (bigValue < 1000) {
    return Put(text, {N(l, litleValue, 0, F()), "/", N(b, bigValue, 0, F()), " - ",
                      NumberPattern::Integer(p, percent, D()), "%"});
  }
  if (Letter()) return StringNumberFormat_TwoValue_Int(text, bigValue, litleValue, percent);
  std::string_view pct = NumberPattern::Integer(p, percent, D());
  if (bigValue < 1e5) return Put(text, {N(l, litleValue, 0, F()), "/", N(b, bigValue, 0, F()), " - ", pct, "%"});
  Put(text, {litleValue < 1e5 ? N(l, litleValue, 0, F()) : E3(l, litleValue, F()), "/", E3(b, bigValue, F()), " - ",
             pct, "%"});
}

namespace {
// The scientific branch shared by FormStringTwoValue1 and FormStringTwoValue11.
void TwoValue1Sci(std::string& text, double bigValue, double litleValue, std::string_view sep) {
  // The callers handle values below 1000 and the letter style first, so bigValue is 1000 or more
  // here, or NaN.
  NumberText l, b;
  if (bigValue < 1e5) return Put(text, {Fx(l, litleValue, 0, F()), sep, Fx(b, bigValue, 0, F())});
  // The smaller value loses decimals as it grows: beside 2.00E+5, 5.5 reads 5.50, 55 reads 55.0
  // and 5,500 reads 5500.
  std::string_view lt = litleValue < 10     ? Fx(l, litleValue, 2, F())
                        : litleValue < 1000 ? Fx(l, litleValue, 1, F())
                        : litleValue < 1e6  ? Fx(l, litleValue, 0, F())
                                            : E3(l, litleValue, F());
  Put(text, {lt, sep, E3(b, bigValue, F())});
}
}  // namespace

void TXTForm::FormStringTwoValue1(std::string& text, double bigValue, double litleValue) {
  FormStringTwoValue1(text, bigValue, litleValue, "/");
}

void TXTForm::FormStringTwoValue1(std::string& text, double bigValue, double litleValue, std::string_view str) {
  NumberText l, b;
  // In this branch bigValue has one decimal, and litleValue gets two while bigValue is under 10:
  // 2.5 of 5 is written 2.50 and 5.0 around the separator.
  if (bigValue < 1000) return Put(text, {Fx(l, litleValue, bigValue < 10 ? 2 : 1, F()), str, Fx(b, bigValue, 1, F())});
  if (Letter()) return StringNumberFormat_TwoValue_Int(text, bigValue, litleValue, str);
  TwoValue1Sci(text, bigValue, litleValue, str);
}

void TXTForm::FormStringTwoValue11(std::string& text, double bigValue, double litleValue) {
  NumberText l, b;
  // Both values get two decimals all the way to 1000, so 2.5 of 5 reads 2.50/5.00. From there on
  // the rules are those of FormStringTwoValue1.
  if (bigValue < 1000) return Put(text, {Fx(l, litleValue, 2, F()), "/", Fx(b, bigValue, 2, F())});
  if (Letter()) return StringNumberFormat_TwoValue_Int(text, bigValue, litleValue);
  TwoValue1Sci(text, bigValue, litleValue, "/");
}

void TXTForm::FormStringTwoValue2(std::string& text, double bigValue, double litleValue) {
  NumberText l, b;
  if (bigValue < 1000) return Put(text, {Fx(l, litleValue, 1, F()), "/", Fx(b, bigValue, 1, F())});
  if (Letter()) return StringNumberFormat_TwoValue_Int(text, bigValue, litleValue);
  // litleValue keeps its decimal where TwoValue1Sci would round it to a whole number: beside
  // 5,000, 2.5 reads 2.5/5000, and beside 200,000 it reads 2.5/2.00E+5.
  if (bigValue < 1e5) return Put(text, {Fx(l, litleValue, 1, F()), "/", Fx(b, bigValue, 0, F())});
  Put(text, {litleValue < 1e6 ? Fx(l, litleValue, 1, F()) : E3(l, litleValue, F()), "/", E3(b, bigValue, F())});
}

// ---- durations ------------------------------------------------------------------------------------

std::string TXTForm::DefaultTimeText(double seconds) {
  // The buffer ends with this call, so the text is returned as a string of its own rather than as
  // a view.
  NumberText b;
  return std::string(TimeSpanText(b, SecondsToTicks(seconds)));
}

void TXTForm::FormatToStringTime3(std::string& text, double time) {
  // TruncToInt would hold all these times at the same largest int, so they are written as a word
  // instead.
  if (time >= kIntMaxAsDouble) return Put(text, {"Infinity"});
  int32_t t = TruncToInt(time);
  NumberText b;
  // Minutes are not folded into hours: 3,725 seconds split into 62 and 5 and read 62 : 05.
  AppendPadded(b, t / 60);
  b.append(" : ");
  AppendPadded(b, t % 60);
  Put(text, {b.view()});
}

void TXTForm::FormatToStringTime(std::string& text, double maxTime, double time) {
  NumberText t, m;
  // time is written first although maxTime comes first in the parameters: time 90 and maxTime 300
  // give 00:01:30 / 00:05:00.
  Put(text, {TimeSpanText(t, SecondsToTicks(time)), " / ", TimeSpanText(m, SecondsToTicks(maxTime))});
}

void TXTForm::FormatToStringTimeNew(std::string& text, int time) {
  NumberText b;
  // Widened before multiplying, because from 215 seconds on the tick count no longer fits in a
  // 32-bit int.
  Put(text, {TimeSpanText(b, static_cast<int64_t>(time) * 10000000)});
}

void TXTForm::FormatToStringTime2(std::string& text, int time) {
  NumberText b;
  // Cuts off the hour and its colon: 125 seconds are 00:02:05 and read 02:05. This suits times
  // from 0 to under an hour. The full text has at least eight characters, so substr cannot throw.
  Put(text, {TimeSpanText(b, static_cast<int64_t>(time) * 10000000).substr(3)});
}

void TXTForm::FormatToStringTime4(std::string& text, double time) {
  if (time >= kIntMaxAsDouble) return Put(text, {"Infinity"});
  NumberText b;
  Put(text, {ClockText(b, time)});
}

void TXTForm::FormatToTimeMilisecond(std::string& text, double time) {
  if (time >= kIntMaxAsDouble) return Put(text, {"Infinity"});
  NumberText b;
  // The negated test sends NaN to ClockText as well. From 10 seconds on the fraction is dropped:
  // 12.5 reads 00:12.
  if (!(time < 10)) return Put(text, {ClockText(b, time)});
  int64_t t = TruncToInt(time);
  // Below 10 the text is seconds and hundredths instead of minutes and seconds, so 7.25 reads
  // 07:25.
  AppendDigits(b, static_cast<uint64_t>(t < 0 ? -t : t) % 60, 2);
  b.push_back(':');
  // Hundredths in single precision, as the timer has always shown them (3.05 reads 03:4).
  float f = static_cast<float>(time);
  // As a float, 3.05 is about 3.0499999; its fraction times 100 is about 4.999995, which floor
  // brings down to 4.
  float hundredths = std::floor((f - std::floor(f)) * 100.0f);
  NumberText h;
  b.append(NumberPattern::Integer(h, TruncToInt(hundredths), D()));
  Put(text, {b.view()});
}

// ---- widget layer ---------------------------------------------------------------------------------

void TXTForm::FormStr(Engine::Text* text, double val) {
  // The string overload writes straight into the label's own text, so its capacity is reused from
  // one refresh to the next. text->text is a string and not a pointer, which keeps this call from
  // selecting itself again.
  if (text) FormStr(text->text, val);
}

void TXTForm::FormStr(Engine::Text* text, double val, double pointNum) {
  if (text) FormStr(text->text, val, pointNum);
}

void TXTForm::FormStr(Engine::Text* text, LargeNum val, double pointNum) {
  if (text) FormStr(text->text, val, pointNum);
}

void TXTForm::FormStr(Engine::Text* text, LargeNum val) {
  if (text) FormStr(text->text, val);
}

void TXTForm::FormStr_Double(Engine::Text* text, double val) {
  if (text) FormStr_Double(text->text, val);
}

void TXTForm::FormStrMain(Engine::Text* text, double val, int num) {
  if (text) FormStrMain(text->text, val, num);
}

void TXTForm::FormStr(Engine::Text* text, int val, std::string_view str) {
  if (text) FormStr(text->text, val, str);
}

void TXTForm::FormStr(Engine::Text* text, double val, std::string_view str, std::string_view str1) {
  if (text) FormStr(text->text, val, str, str1);
}

void TXTForm::FormStr(Engine::Text* text, LargeNum val, std::string_view str, std::string_view str1) {
  if (text) FormStr(text->text, val, str, str1);
}

// tr has to be passed on, or the call would land in the overload that has a low branch for values
// under 1000.
void TXTForm::FormStr(Engine::Text* text, double val, std::string_view str, std::string_view str1, int tr) {
  if (text) FormStr(text->text, val, str, str1, tr);
}

void TXTForm::FormStr(Engine::Text* text, double val, std::string_view str) {
  if (text) FormStr(text->text, val, str);
}

// The value must stay a float on the way: as a double it would reach the overload that puts str in
// front of the number.
void TXTForm::FormStr(Engine::Text* text, float val, std::string_view str) {
  if (text) FormStr(text->text, val, str);
}

void TXTForm::FormStrFloat(Engine::Text* text, double val) {
  if (text) FormStrFloat(text->text, val);
}

void TXTForm::FormStrFloat1(Engine::Text* text, double val) {
  if (text) FormStrFloat1(text->text, val);
}

void TXTForm::FormStrFloat(Engine::Text* text, LargeNum val) {
  if (text) FormStrFloat(text->text, val);
}

void TXTForm::FormStrFloat(Engine::Text* text, double val, char ch, std::string_view str) {
  if (text) FormStrFloat(text->text, val, ch, str);
}

void TXTForm::FormStrFloat(Engine::Text* text, double val, char ch, char ch1, std::string_view str) {
  if (text) FormStrFloat(text->text, val, ch, ch1, str);
}

void TXTForm::FormStrFloat(Engine::Text* text, LargeNum val, char ch, std::string_view str) {
  if (text) FormStrFloat(text->text, val, ch, str);
}

void TXTForm::FormStrFloat(Engine::Text* text, double val, std::string_view str) {
  if (text) FormStrFloat(text->text, val, str);
}

void TXTForm::FormStrFloat4(Engine::Text* text, double val, std::string_view str) {
  if (text) FormStrFloat4(text->text, val, str);
}

void TXTForm::FormStrFloat4(Engine::Text* text, double val, char ch, std::string_view str) {
  if (text) FormStrFloat4(text->text, val, ch, str);
}

void TXTForm::FormStrFloat5(Engine::Text* text, double val, std::string_view str) {
  if (text) FormStrFloat5(text->text, val, str);
}

void TXTForm::FormStrFloat5(Engine::Text* text, double val) {
  if (text) FormStrFloat5(text->text, val);
}

void TXTForm::FormStrFloat6(Engine::Text* text, double val) {
  if (text) FormStrFloat6(text->text, val);
}

void TXTForm::FormStrFloat6(Engine::Text* text, double val, std::string_view str) {
  if (text) FormStrFloat6(text->text, val, str);
}

// A value of zero empties the label, affix included.
void TXTForm::FormStrFloat7(Engine::Text* text, double val, std::string_view str) {
  if (text) FormStrFloat7(text->text, val, str);
}

void TXTForm::FormStrSceins(Engine::Text* text, double val, std::string_view str, std::string_view str1) {
  if (text) FormStrSceins(text->text, val, str, str1);
}

void TXTForm::FormStrSceins(Engine::Text* text, double val, char ch, std::string_view str) {
  if (text) FormStrSceins(text->text, val, ch, str);
}

void TXTForm::FormStrComtTime(Engine::Text* text, double val, char ch, std::string_view str) {
  if (text) FormStrComtTime(text->text, val, ch, str);
}

// From 1000 on the label keeps its previous text.
void TXTForm::Percent(Engine::Text* text, double val, std::string_view str, char Ch) {
  if (text) Percent(text->text, val, str, Ch);
}

void TXTForm::StringNumberFormat(Engine::Text* text, double num) {
  if (text) StringNumberFormat(text->text, num);
}

void TXTForm::StringNumberFormat(Engine::Text* text, LargeNum num) {
  if (text) StringNumberFormat(text->text, num);
}

void TXTForm::StringNumberFormat(Engine::Text* text, double num, std::string_view str1, std::string_view str2) {
  if (text) StringNumberFormat(text->text, num, str1, str2);
}

void TXTForm::StringNumberFormat(Engine::Text* text, LargeNum num, std::string_view str1, std::string_view str2) {
  if (text) StringNumberFormat(text->text, num, str1, str2);
}

void TXTForm::StringNumberFormat(Engine::Text* text, double num, std::string_view str1, std::string_view str2,
                                 std::string_view str3) {
  if (text) StringNumberFormat(text->text, num, str1, str2, str3);
}

void TXTForm::StringNumberFormat(Engine::Text* text, double num, char ch, std::string_view str2) {
  if (text) StringNumberFormat(text->text, num, ch, str2);
}

void TXTForm::StringNumberFormat(Engine::Text* text, LargeNum num, char ch, std::string_view str2) {
  if (text) StringNumberFormat(text->text, num, ch, str2);
}

void TXTForm::StringNumberFormat_TwoValue_Int(Engine::Text* text, double big, double litle) {
  if (text) StringNumberFormat_TwoValue_Int(text->text, big, litle);
}

void TXTForm::StringNumberFormat_TwoValue_Int(Engine::Text* text, LargeNum big, LargeNum litle) {
  if (text) StringNumberFormat_TwoValue_Int(text->text, big, litle);
}

void TXTForm::StringNumberFormat_TwoValue_Int(Engine::Text* text, double big, double litle, int percent) {
  if (text) StringNumberFormat_TwoValue_Int(text->text, big, litle, percent);
}

// A string as the last argument is the separator between the values; an int there is a percentage
// behind them.
void TXTForm::StringNumberFormat_TwoValue_Int(Engine::Text* text, double big, double litle, std::string_view str) {
  if (text) StringNumberFormat_TwoValue_Int(text->text, big, litle, str);
}

void TXTForm::FormStringTwoValue(Engine::Text* text, double bigValue, double litleValue) {
  if (text) FormStringTwoValue(text->text, bigValue, litleValue);
}

// point matters in exponent style only.
void TXTForm::FormStringTwoValue(Engine::Text* text, double bigValue, double litleValue, double point) {
  if (text) FormStringTwoValue(text->text, bigValue, litleValue, point);
}

void TXTForm::FormStringTwoValue(Engine::Text* text, LargeNum bigValue, LargeNum litleValue) {
  if (text) FormStringTwoValue(text->text, bigValue, litleValue);
}

void TXTForm::FormStringTwoValue(Engine::Text* text, LargeNum bigValue, LargeNum litleValue, double point) {
  if (text) FormStringTwoValue(text->text, bigValue, litleValue, point);
}

void TXTForm::FormStringTwoValue(Engine::Text* text, int bigValue, int litleValue) {
  if (text) FormStringTwoValue(text->text, bigValue, litleValue);
}

// Forwarding percent as an int keeps it from being taken for the limit point.
void TXTForm::FormStringTwoValue(Engine::Text* text, double bigValue, double litleValue, int percent) {
  if (text) FormStringTwoValue(text->text, bigValue, litleValue, percent);
}

void TXTForm::FormStringTwoValue1(Engine::Text* text, double bigValue, double litleValue) {
  if (text) FormStringTwoValue1(text->text, bigValue, litleValue);
}

void TXTForm::FormStringTwoValue1(Engine::Text* text, double bigValue, double litleValue, std::string_view str) {
  if (text) FormStringTwoValue1(text->text, bigValue, litleValue, str);
}

void TXTForm::FormStringTwoValue11(Engine::Text* text, double bigValue, double litleValue) {
  if (text) FormStringTwoValue11(text->text, bigValue, litleValue);
}

void TXTForm::FormStringTwoValue2(Engine::Text* text, double bigValue, double litleValue) {
  if (text) FormStringTwoValue2(text->text, bigValue, litleValue);
}

void TXTForm::FormatToStringTime3(Engine::Text* text, double time) {
  if (text) FormatToStringTime3(text->text, time);
}

void TXTForm::FormatToStringTime(Engine::Text* text, double maxTime, double time) {
  if (text) FormatToStringTime(text->text, maxTime, time);
}

void TXTForm::FormatToStringTimeNew(Engine::Text* text, int time) {
  if (text) FormatToStringTimeNew(text->text, time);
}

// Meant for times under an hour, since the hour is cut from the text.
void TXTForm::FormatToStringTime2(Engine::Text* text, int time) {
  if (text) FormatToStringTime2(text->text, time);
}

void TXTForm::FormatToStringTime4(Engine::Text* text, double time) {
  if (text) FormatToStringTime4(text->text, time);
}

// The form changes at 10 seconds: 9.5 shows 09:50, and 10 shows 00:10.
void TXTForm::FormatToTimeMilisecond(Engine::Text* text, double time) {
  if (text) FormatToTimeMilisecond(text->text, time);
}
