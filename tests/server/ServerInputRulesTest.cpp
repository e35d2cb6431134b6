// The checks outside input passes before it reaches the store.
#include <gtest/gtest.h>

#include "InputRules.h"

using namespace NucleonServer;

TEST(ServerInputRules, ScoresInThePlainAndExponentForms) {
  // The refused forms include several that strtod would take: "NaN", "inf", the hexadecimal
  // "0x1p3" and " 1" with its leading blank. "1e999" is too large for a double and must be
  // refused, not turned into infinity.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"0.5", 0.5},   {"1E+20", 1e20},        {"1.5E-07", 1.5e-7}, {"12", 12.0},
               {"-3", -3.0},   {"", std::nullopt},     {"1e999", std::nullopt}, {"NaN", std::nullopt},
               {"inf", std::nullopt}, {"0x1p3", std::nullopt}, {" 1", std::nullopt}, {"1,5", std::nullopt},
               {"1 E+20", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseScore(c.text), c.value) << c.text;
}

TEST(ServerInputRules, TheQueryKeepsPlusSigns) {
  // Form decoding would turn the plus into a blank and "1E+20" into "1E 20", so it has to stay.
  // "%41b" becomes "Ab", and a key without "=" is present with an empty value.
  const auto q = ParseQuery("/api/v1/x/set-score?value=1E+20&a=%41b&flag&value=2");
  EXPECT_EQ(q.at("value"), "1E+20");  // the first of repeated keys counts
  EXPECT_EQ(q.at("a"), "Ab");
  EXPECT_EQ(q.at("flag"), "");
  EXPECT_TRUE(ParseQuery("/api/v1/event").empty());
}

TEST(ServerInputRules, PlayerIdsAndCounts) {
  // An id is exactly 20 ASCII letters or digits: this one has 10 + 8 + 2, the next has 19, and the
  // last two end in a hyphen and in a byte outside ASCII.
  EXPECT_TRUE(IsPlayerId("abcdefghijABCDEFGH09"));
  EXPECT_FALSE(IsPlayerId("abcdefghijABCDEFGH0"));
  EXPECT_FALSE(IsPlayerId("abcdefghijABCDEFGH0-"));
  EXPECT_FALSE(IsPlayerId("abcdefghijABCDEFGH0\xc3"));
  EXPECT_EQ(ParseCount("0", 10), 0);
  // The limit itself is still accepted.
  EXPECT_EQ(ParseCount("10", 10), 10);
  EXPECT_EQ(ParseCount("11", 10), std::nullopt);
  EXPECT_EQ(ParseCount("-1", 10), std::nullopt);
  // Too large for a 32-bit int, so it must be refused and not wrap round to a small count.
  EXPECT_EQ(ParseCount("999999999999999999", 10), std::nullopt);
}

TEST(ServerInputRules, NamesFollowTheRenameRulesOrTheGeneratedForm) {
  // After trimming, 4 to 11 characters pass: "abcdefghijk" has 11, "abcdefghijkl" 12. "Player
  // 99998" has 12 and a blank inside, so it passes just as a generated name, whose number runs
  // from 1 to 99998 without leading zeros.
  const struct {
    const char* name;
    const char* accepted;  // nullptr: refused
  } cases[] = {{"  abcd  ", "abcd"}, {"abc", nullptr},         {"abcdefghijk", "abcdefghijk"},
               {"abcdefghijkl", nullptr}, {"Player.1", "Player.1"}, {"Player 1", "Player 1"},
               {"Player 99998", "Player 99998"}, {"Player 99999", nullptr}, {"Player 0", nullptr},
               {"Player 012", nullptr}, {"Player  12", nullptr}, {"two words", nullptr},
               {"with_score", nullptr}, {"caf\xc3\xa9s", nullptr}, {"4dm1n", nullptr},
               {"ADMIN7", nullptr}, {"xxadminxx", nullptr}, {"N@m3!$|.", "N@m3!$|."}, {"", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = AcceptName(c.name);
    if (c.accepted) {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, c.accepted);
    } else {
      EXPECT_FALSE(got.has_value());
    }
  }
}
