// The country lookup's answer comes from the network: it reads when well formed, and hostile text
// costs little.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Shop/CountryIP.h"

TEST(CountryIP, ReadsTheAnswerAndRefusesOtherText) {
  const struct {
    const char* what;
    std::string text;
    bool ok;
    const char* ip;
    const char* country;
  } cases[] = {
      {"an answer", R"({"ip":"203.0.113.7","country":"DE","city":"x"})", true, "203.0.113.7", "DE"},
      {"members missing or null", R"({"country":null})", true, "", ""},
      {"a member of the wrong kind", R"({"ip":"1.2.3.4","country":7})", false, "", ""},
      {"not an object", R"(["DE"])", false, "", ""},
      {"not JSON", "<html>", false, "", ""},
      {"nested past the parser's limit", "{\"a\":" + std::string(600, '[') + std::string(600, ']') + "}", false, "",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<CountryIP> read = CountryIP::FromJson(c.text);
    ASSERT_EQ(read.has_value(), c.ok);
    if (read) {
      EXPECT_EQ(read->ip, c.ip);
      EXPECT_EQ(read->country, c.country);
    }
  }
}

// 16 MiB of '[' took 1.3 GB when parsed without a depth limit; it is now refused after one scan.
TEST(CountryIP, DeepNestingIsRefusedCheaply) {
  const std::string text(16u << 20, '[');
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(CountryIP::FromJson(text));
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
}
