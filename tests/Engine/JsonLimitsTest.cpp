// What hostile JSON may cost: many members read in linear time, and containers of absurdly many
// members are refused before they are built.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Engine/Json/Json.h"
#include "Engine/Json/JsonFields.h"

namespace Json = Engine::Json;

namespace {

struct Small {
  int level = 0;
  std::string name;
  template <class V>
  void JsonFields(V& v) {
    v("level", level);
    v("name", name);
  }
};

// {"k0":0,"k1":1,...} with the record's own members last.
std::string ManyMembers(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += R"("level":7,"name":"last"})";
  return text;
}

// A container of count members: "[0,0,...]" or "{"0":0,...}".
std::string Container(std::size_t count, bool object) {
  std::string text(1, object ? '{' : '[');
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += ',';
    if (object) text += '"' + std::to_string(i) + "\":";
    text += '0';
  }
  text += object ? '}' : ']';
  return text;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// With a list behind each object, 100,000 members took about 16 s to parse; a map takes tens of
// milliseconds. The bound leaves room for a sanitizer build.
TEST(JsonLimits, ARecordOfManyUnknownMembersReadsInLinearTime) {
  const std::string text = ManyMembers(100000);
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  const std::optional<Json::Document> j = Json::Parse(text, &error);
  ASSERT_TRUE(j) << error;
  Small s;
  EXPECT_TRUE(Json::ReadRecord(*j, s).empty());
  EXPECT_LT(SecondsSince(start), 1.0);
  EXPECT_EQ(s.level, 7);
  EXPECT_EQ(s.name, "last");
  EXPECT_EQ(j->size(), 100002u);
  EXPECT_EQ(j->at("k99999"), 99999);
}

TEST(JsonLimits, ContainersOfTooManyMembersAreRefused) {
  const std::size_t cap = Json::maxMembers;
  const std::string commas(cap + 10, ',');
  const struct {
    const char* what;
    std::string text;
    bool ok;
  } cases[] = {
      {"array at the cap", Container(cap, false), true},
      {"array one past the cap", Container(cap + 1, false), false},
      {"object one past the cap", Container(cap + 1, true), false},
      {"too many inside an array", "[1,{\"a\":" + Container(cap + 1, false) + "}]", false},
      // Each container counts its own members, not its children's.
      {"two halves nested", "[" + Container(cap / 2 + 1, false) + "," + Container(cap / 2 + 1, false) + "]", true},
      {"separators inside a string", "[\"" + commas + "\"]", true},
      {"separators outside any container", "0" + commas, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const std::optional<Json::Document> j = Json::Parse(c.text, &error);
    EXPECT_EQ(j.has_value(), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  EXPECT_FALSE(Json::Parse(Container(cap + 1, true), &error));
  EXPECT_NE(error.find("members"), std::string::npos) << error;
}

// A repeated member is read once, with its last value, as before the map.
TEST(JsonLimits, ARepeatedMemberKeepsItsLastValue) {
  const std::optional<Json::Document> j = Json::Parse(R"({"level":1,"name":"a","level":3})");
  ASSERT_TRUE(j);
  Small s;
  EXPECT_TRUE(Json::ReadRecord(*j, s).empty());
  EXPECT_EQ(s.level, 3);
}
