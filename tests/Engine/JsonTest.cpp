#include "Engine/Json/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

using Engine::Json::Dump;
using Engine::Json::FromDoubleChecked;
using Engine::Json::FromFloat;
using Engine::Json::FromFloatChecked;
using Engine::Json::ordered_json;
using Engine::Json::Parse;
using Engine::Json::ToDouble;
using Engine::Json::ToFloat;
using Engine::Json::TryToFloat;

namespace {

// Floats are compared by bit pattern because == takes -0.0 and 0.0 as equal, so a lost sign would
// go unnoticed.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// What a shortest writer gives, with ".0" so the number stays non-integral.
template <class F>
std::string Shortest(F value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  // 16777216 comes out of to_chars without a point and becomes "16777216.0", while "1e+16" already
  // has its 'e' and is left alone. Callers must pass finite values: "inf" has neither character
  // and would turn into "inf.0".
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// A failed parse is reported here and yields -12345, a value that none of the tables expects, so
// the caller's comparison fails as well instead of reading an empty optional.
float ReadBack(const std::string& text) {
  std::string error;
  std::optional<ordered_json> j = Parse(text, &error);
  EXPECT_TRUE(j) << text << ": " << error;
  return j ? ToFloat(*j, -12345.0f) : -12345.0f;
}

}  // namespace

// Each text has to satisfy two readers: one that parses to a double and then narrows to float, as
// ToFloat does on a parsed number, and one that parses straight to float. Rounding twice can give
// a different result from rounding once, which is why both are tried.
TEST(JsonFloat, TrickyValuesAreShortestAndExact) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},
      {1e-45f, "1e-45"},                      // smallest denormal
      {3.4028235e38f, "3.4028235e+38"},       // largest float
      {static_cast<float>(16777217), "16777216.0"},
      {-0.0f, "-0.0"},
      {1.17549435e-38f, "1.1754944e-38"},     // smallest normal
      {1.0f, "1.0"},
      {-2.5f, "-2.5"},
      {123456.79f, "123456.79"},
      {2.672e-42f, "2.672e-42"},              // nlohmann's own dump writes 2.6720000000000002e-42
      {0.3f, "0.3"},
      {1e16f, "1e+16"},
      // Its shortest text, 7.038531e-26, read as a double lands on a float
      // midpoint and rounds to the neighbour; one more digit reads back right.
      {7.038531e-26f, "7.0385307e-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = Dump(FromFloat(c.value));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(Bits(ReadBack(text)), Bits(c.value));
    // Starts at 0, so a from_chars call that fails and leaves it untouched shows up as a mismatch
    // for these values, none of which is +0.
    float direct = 0;
    std::from_chars(text.data(), text.data() + text.size(), direct);
    EXPECT_EQ(Bits(direct), Bits(c.value)) << "a reader parsing straight to float gets another value";
  }
}

// The fixed seed gives the same bit patterns on each run, so a failure can be repeated. Drawing
// raw bits instead of a range of values spreads the samples over all exponents, denormals
// included.
TEST(JsonFloat, RandomBitPatternsRoundTripInShortestText) {
  std::mt19937 rng(20240611);
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    // Infinities and NaNs have an exponent of all ones, one pattern in 256, so about 780 of the
    // 200,000 are skipped.
    if (!std::isfinite(f)) continue;
    ++checked;
    const std::string text = Dump(FromFloat(f));
    ASSERT_EQ(Bits(ReadBack(text)), Bits(f)) << text;
    ASSERT_EQ(text, Shortest(f));
  }
  // Guards against a loop that passes because it skipped nearly everything; about 199,200 values
  // are expected to get this far.
  EXPECT_GT(checked, 190000);
}

TEST(JsonDouble, WrittenShortestAndReadBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  // 0.1f widened to a double is not the double 0.1 and needs 17 digits of its own.
  // 9007199254740993 is 2^53 + 1, which no double holds, so the literal is already
  // 9007199254740992 before Dump sees it.
  const Case cases[] = {
      {0.1, "0.1"},
      {-0.0, "-0.0"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {1e300, "1e+300"},
      {2.672e-42, "2.672e-42"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {9007199254740993.0, "9007199254740992.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = Dump(ordered_json(c.value));
    EXPECT_EQ(text, c.text);
    std::optional<ordered_json> back = Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(Bits(ToDouble(*back)), Bits(c.value));
  }

  std::mt19937_64 rng(77);
  for (int i = 0; i < 200000; ++i) {
    const double d = std::bit_cast<double>(rng());
    if (!std::isfinite(d)) continue;
    const std::string text = Dump(ordered_json(d));
    std::optional<ordered_json> back = Parse(text);
    ASSERT_TRUE(back) << text;
    // Without the ".0" a whole number such as 3.0 would be written as "3" and parse as an integer,
    // changing the type of the value on the way.
    ASSERT_TRUE(back->is_number_float()) << text;
    ASSERT_EQ(Bits(back->get<double>()), Bits(d)) << text;
    ASSERT_EQ(text, Shortest(d));
  }
}

TEST(JsonFloat, NonFiniteValues) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Plain FromFloat behaves as nlohmann does: null, which does not read back.
  EXPECT_EQ(Dump(FromFloat(nan)), "null");
  EXPECT_EQ(Dump(FromFloat(inf)), "null");

  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{nan, "\"NaN\""}, {inf, "\"Infinity\""}, {-inf, "\"-Infinity\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const float f = static_cast<float>(c.value);
    EXPECT_EQ(Dump(FromFloatChecked(f)), c.text);
    EXPECT_EQ(Dump(FromDoubleChecked(c.value)), c.text);
    std::optional<ordered_json> j = Parse(c.text);
    ASSERT_TRUE(j);
    const float back = ToFloat(*j, 0.0f);
    const double backDouble = ToDouble(*j, 0.0);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct result.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(back));
      EXPECT_TRUE(std::isnan(backDouble));
    } else {
      EXPECT_EQ(back, f);
      EXPECT_EQ(backDouble, c.value);
    }
  }
  // Finite values are unaffected by the checked form.
  EXPECT_EQ(Dump(FromFloatChecked(0.1f)), "0.1");
  EXPECT_EQ(Dump(FromDoubleChecked(0.1)), "0.1");
}

TEST(JsonFloat, ToFloatConversions) {
  const float inf = std::numeric_limits<float>::infinity();
  const float max = std::numeric_limits<float>::max();
  struct Case {
    const char* text;
    float expected;
  };
  // A number out of a float's range still converts: it becomes infinity or a zero that keeps its
  // sign, and TryToFloat does not report failure. 16777217 is 2^24 + 1, halfway between two
  // floats, and goes to the even one, 16777216.
  const Case cases[] = {
      {"16777217", 16777216.0f},
      {"18446744073709551615", 18446744073709551616.0f},
      {"-9223372036854775808", -9223372036854775808.0f},
      {"1e39", inf},
      {"-1e39", -inf},
      {"3.4028234663852886e+38", max},                 // exactly the largest float
      {"3.4028235e38", max},
      {"3.4028236692093846e+38", inf},                 // 2^128
      {"1e-50", 0.0f},
      {"-1e-50", -0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<ordered_json> j = Parse(c.text);
    ASSERT_TRUE(j);
    std::optional<float> f = TryToFloat(*j);
    ASSERT_TRUE(f);
    EXPECT_EQ(Bits(*f), Bits(c.expected));
  }
  // Between the largest float and 2^128, IEEE rounds to the nearer; the
  // midpoint goes to even, which is infinity.
  const double midpoint = 0x1.ffffffp127;
  // nextafter towards zero gives the double just below the midpoint, the largest one that still
  // rounds down to the largest float.
  EXPECT_EQ(ToFloat(ordered_json(std::nextafter(midpoint, 0.0))), max);
  EXPECT_EQ(ToFloat(ordered_json(midpoint)), inf);
  EXPECT_EQ(ToFloat(ordered_json(-std::nextafter(midpoint, 0.0))), -max);
  EXPECT_EQ(ToFloat(ordered_json(-midpoint)), -inf);

  // None of these counts as a number. "nan" differs from the accepted "NaN" in case alone, and
  // true is not taken as 1. TryToFloat returns empty, and the other two hand back the caller's
  // fallback.
  for (const char* text : {"\"abc\"", "\"nan\"", "null", "true", "[1]", "{}"}) {
    SCOPED_TRACE(text);
    std::optional<ordered_json> j = Parse(text);
    ASSERT_TRUE(j);
    EXPECT_FALSE(TryToFloat(*j));
    EXPECT_EQ(ToFloat(*j, 7.5f), 7.5f);
    EXPECT_EQ(ToDouble(*j, 7.5), 7.5);
  }
}

TEST(JsonDump, MatchesNlohmannExceptForNumbersAndKeepsOrder) {
  ordered_json j = ordered_json::object();
  j["zeta"] = 1;
  j["alpha"] = "quote \" backslash \\ tab \t newline \n bell \x07 del \x7f";
  j["mid"] = ordered_json::array({true, false, nullptr, -5, 18446744073709551615ull});
  j["emoji"] = "\xF0\x9F\xA7\xAA \xE2\x9A\x9B\xEF\xB8\x8F";
  // nlohmann turns a braced list into an object when every entry is a pair that starts with a
  // string, so this is {"b":[],"a":{}} and not an array.
  j["nested"] = {{"b", ordered_json::array()}, {"a", ordered_json::object()}};
  EXPECT_EQ(Dump(j), j.dump());
  // "zeta" comes first because it was inserted first; a sorted map would start with "alpha".
  EXPECT_EQ(Dump(j).substr(0, 9), "{\"zeta\":1");

  // A parsed document is a map: every member reads back by name, nested ones too (the order
  // is kept only where records are written).
  std::optional<Engine::Json::Document> back = Parse(R"({"z":1,"a":2,"m":{"y":1,"b":2}})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->at("z"), 1);
  EXPECT_EQ(back->at("a"), 2);
  EXPECT_EQ(back->at("m").at("b"), 2);
  EXPECT_EQ(back->size(), 3u);
}

TEST(JsonDump, InvalidUtf8IsReplacedNotThrown) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string input;
    std::string expected;
  };
  // The literals are split, as in "a\xFF" "b", because a hex escape takes every hex digit that
  // follows and would swallow the b. A cut-short but valid start gets one mark for the whole
  // piece; bytes that cannot start or continue a sequence get one mark each.
  const Case cases[] = {
      {"a\xFF" "b", "a" + replacement + "b"},
      {"\xE2\x82" "A", replacement + "A"},                          // cut-short sequence: one mark
      {"\xC0\xAF", replacement + replacement},                      // overlong '/'
      {"\xED\xA0\x80", replacement + replacement + replacement},    // a surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // above U+10FFFF
      {"end\xF0\x9F\xA7", "end" + replacement},
      {"ok \xC3\xA9", "ok \xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string text;
    // nlohmann's dump throws on such input by default. Replacing the bytes also keeps the text
    // readable, since Parse refuses invalid UTF-8.
    ASSERT_NO_THROW(text = Dump(ordered_json(c.input)));
    std::optional<ordered_json> back = Parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->get<std::string>(), c.expected);
  }
  // Keys are strings too.
  ordered_json j = ordered_json::object();
  j["k\xFF"] = 1;
  EXPECT_EQ(Dump(j), "{\"k" + replacement + "\":1}");
}

TEST(JsonParse, NeverThrows) {
  struct Case {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {R"( { "a" : 1.5 , "b" :"x", "c":[ 1 , 2 ] } )", true},
      {"\xEF\xBB\xBF{}", true},  // byte order mark
      {"", false},
      {"{", false},
      {"{\"a\":1} trailing", false},
      {"{'a':1}", false},
      {"[1,]", false},
      {"NaN", false},
      {"1e400", false},  // beyond a double
      {"\"bad \xFF utf8\"", false},
      {std::string(100, '[') + std::string(100, ']'), true},
      {std::string(600, '[') + std::string(600, ']'), false},  // deeper than the limit
      {"[\"" + std::string(600, '[') + "\"]", true},             // brackets inside a string do not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // Starts non-empty to show that a successful Parse clears an old message.
    std::string error = "stale";
    std::optional<ordered_json> j;
    ASSERT_NO_THROW(j = Parse(c.text, &error));
    EXPECT_EQ(j.has_value(), c.ok);
    if (c.ok) EXPECT_TRUE(error.empty());
    else EXPECT_FALSE(error.empty());
  }

  // Random text of 0 to 39 characters, drawn mostly from JSON's own symbols so that it gets past
  // the first character more often. The backslash, the u and the 0xFF byte bring in broken escapes
  // and bad UTF-8. Whether a text parses is not checked, just that nothing is thrown.
  std::mt19937 rng(5);
  const std::string alphabet = "{}[]\",:0123456789.eE+-truefalsnl \\u\xFF";
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int length = static_cast<int>(rng() % 40);
    for (int k = 0; k < length; ++k) text += alphabet[rng() % alphabet.size()];
    ASSERT_NO_THROW(Parse(text));
  }
}
