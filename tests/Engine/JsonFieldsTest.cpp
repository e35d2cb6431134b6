/*
 * Checks that records survive the trip to JSON and back, and that bad input is reported by path
 * while the other fields still load. A record names its fields once in a JsonFields template,
 * which serves both WriteRecord and ReadRecord. ReadRecord fills a record that already has values
 * and returns its problems as a list of strings, so the tests set up old values first and then
 * look at both the list and the fields. Written output is compared as exact text, which fixes
 * member order and number format too.
 */
#include "Engine/Json/JsonFields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Json = Engine::Json;
using Json::ordered_json;

namespace {

// The visitor gets each member by reference with its JSON name, so one template can both read and
// write it. Staying an aggregate allows the {7, "seven"} form used below.
struct Inner {
  int id = 0;
  std::string name;
  template <class V>
  void JsonFields(V& v) {
    v("id", id);
    v("name", name);
  }
};

// Stored in JSON as its number. The range check goes by the underlying type, 0 to 255, so 300 and
// -1 are refused as out of range for uint8.
enum class Mode : std::uint8_t { Idle, Busy, Done };

// Holds one field of each supported kind. The order of the v calls, which here equals the order of
// the members, decides the order of the output and of the reported errors.
struct Score {
  float scoreNow_Pow = 0;
  double scoreNow_Value = 0;
  int level = 0;
  std::int64_t big = 0;
  bool on = false;
  std::string title;
  std::vector<int> list;
  std::vector<float> floats;
  std::vector<bool> flags;
  Inner inner;
  std::vector<Inner> inners;
  std::shared_ptr<std::vector<int>> shared;
  Mode mode = Mode::Idle;

  template <class V>
  void JsonFields(V& v) {
    v("scoreNow_Pow", scoreNow_Pow);
    v("scoreNow_Value", scoreNow_Value);
    v("level", level);
    v("big", big);
    v("on", on);
    v("title", title);
    v("list", list);
    v("floats", floats);
    v("flags", flags);
    v("inner", inner);
    v("inners", inners);
    v("shared", shared);
    v("mode", mode);
  }
};

// Comparing bits tells -0.0f from 0.0f, which == treats as equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A parse failure fails the test but hands back a default document, so the test goes on instead of
// throwing.
Json::Document ParseOrDie(const std::string& text) {
  std::string error;
  std::optional<Json::Document> j = Json::Parse(text, &error);
  EXPECT_TRUE(j) << error;
  return j.value_or(Json::Document());
}

std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  return all;
}

}  // namespace

// Declared outside the record, found by argument-dependent lookup.
namespace foreign {
struct Sample {
  float a = 0;
  std::string b;
  std::vector<int> c;
};
template <class V>
void JsonFields(Sample& s, V& v) {
  v("a", s.a);
  v("b", s.b);
  v("c", s.c);
}
}  // namespace foreign

TEST(JsonFields, WritesInDeclaredOrderAndReadsBackExactly) {
  Score s;
  // Has to come out as 0.1, the shortest text that gives this float back, not as the
  // 0.10000000149011612 of its value widened to double.
  s.scoreNow_Pow = 0.1f;
  s.scoreNow_Value = 1e300;
  // Spelled as a subtraction because 2147483648 itself does not fit an int.
  s.level = -2147483647 - 1;
  // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
  // turn it into 9007199254740992.
  s.big = 9007199254740993;
  s.on = true;
  // The three bytes are the UTF-8 form of the atom sign, which must appear unescaped in the
  // output, while the quotes are escaped.
  s.title = "\xE2\x9A\x9B \"quoted\"";
  s.list = {3, 1, 2};
  // JSON numbers have no NaN or infinity, so those two are written as strings. The others are
  // negative zero, the smallest subnormal and the largest finite float.
  s.floats = {-0.0f, 1e-45f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(),
              3.4028235e38f};
  s.flags = {true, false, true};
  s.inner = {7, "seven"};
  s.inners = {{1, "one"}, {2, "two"}};
  s.shared = std::make_shared<std::vector<int>>(std::vector<int>{9});
  s.mode = Mode::Done;

  const std::string text = Json::Dump(Json::WriteRecord(s));
  EXPECT_EQ(text,
            R"({"scoreNow_Pow":0.1,"scoreNow_Value":1e+300,"level":-2147483648,"big":9007199254740993,)"
            R"("on":true,"title":"⚛ \"quoted\"","list":[3,1,2],)"
            R"("floats":[-0.0,1e-45,"NaN","-Infinity",3.4028235e+38],"flags":[true,false,true],)"
            R"("inner":{"id":7,"name":"seven"},"inners":[{"id":1,"name":"one"},{"id":2,"name":"two"}],)"
            R"("shared":[9],"mode":2})");

  Score r;
  const std::vector<std::string> errors = Json::ReadRecord(ParseOrDie(text), r);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_EQ(Bits(r.scoreNow_Pow), Bits(s.scoreNow_Pow));
  EXPECT_EQ(r.scoreNow_Value, s.scoreNow_Value);
  EXPECT_EQ(r.level, s.level);
  EXPECT_EQ(r.big, s.big);
  EXPECT_EQ(r.on, s.on);
  EXPECT_EQ(r.title, s.title);
  EXPECT_EQ(r.list, s.list);
  ASSERT_EQ(r.floats.size(), s.floats.size());
  for (std::size_t i = 0; i < s.floats.size(); ++i) {
    // NaN is unequal even to itself, so it gets its own test.
    if (std::isnan(s.floats[i])) EXPECT_TRUE(std::isnan(r.floats[i]));
    else EXPECT_EQ(Bits(r.floats[i]), Bits(s.floats[i])) << i;
  }
  EXPECT_EQ(r.flags, s.flags);
  EXPECT_EQ(r.inner.id, 7);
  EXPECT_EQ(r.inner.name, "seven");
  ASSERT_EQ(r.inners.size(), 2u);
  EXPECT_EQ(r.inners[1].name, "two");
  ASSERT_TRUE(r.shared);
  EXPECT_EQ(*r.shared, std::vector<int>{9});
  EXPECT_EQ(r.mode, Mode::Done);

  // The written form reads back as it is, without going through text.
  Score direct;
  // Covers the document as WriteRecord builds it, where number types have not been settled anew by
  // the parser. Score has no ==, so the result is compared through its text.
  const std::vector<std::string> directErrors = Json::ReadRecord(Json::WriteRecord(s), direct);
  EXPECT_TRUE(directErrors.empty()) << Joined(directErrors);
  EXPECT_EQ(Json::Dump(Json::WriteRecord(direct)), text);
}

TEST(JsonFields, SharedVectors) {
  Score s;  // shared is null
  // A null pointer is written as an empty array, not as null.
  EXPECT_EQ(Json::WriteRecord(s)["shared"], ordered_json::array());

  // Reading into a null pointer makes the vector.
  EXPECT_TRUE(Json::ReadRecord(ParseOrDie(R"({"shared":[1,2]})"), s).empty());
  ASSERT_TRUE(s.shared);
  EXPECT_EQ(*s.shared, (std::vector<int>{1, 2}));

  // Reading again fills the same vector, so whoever shares it sees the load.
  std::shared_ptr<std::vector<int>> owner = s.shared;
  EXPECT_TRUE(Json::ReadRecord(ParseOrDie(R"({"shared":[5,6,7]})"), s).empty());
  // Compares the pointers themselves: equal contents in a new vector would not be enough.
  EXPECT_EQ(s.shared, owner);
  EXPECT_EQ(*owner, (std::vector<int>{5, 6, 7}));

  // null reads as empty; a bad element leaves the shared vector as it was.
  EXPECT_FALSE(Json::ReadRecord(ParseOrDie(R"({"shared":[1,"x"]})"), s).empty());
  // Element 0 was readable, yet nothing of the array is stored once element 1 fails.
  EXPECT_EQ(*owner, (std::vector<int>{5, 6, 7}));
  EXPECT_TRUE(Json::ReadRecord(ParseOrDie(R"({"shared":null})"), s).empty());
  // Looking through owner shows that the vector was emptied in place and not replaced.
  EXPECT_TRUE(owner->empty());
}

TEST(JsonFields, MissingMembersKeepValuesAndUnknownOnesAreIgnored) {
  Score s;
  s.level = 4;
  s.title = "kept";
  s.list = {1};
  s.inner = {3, "inner kept"};
  s.inners = {{1, "first"}, {2, "second"}};
  const std::vector<std::string> errors = Json::ReadRecord(
      ParseOrDie(R"({"unknown":{"deep":[1,{"x":null}]},"level":5,"inner":{"id":9},)"
                 R"("inners":[{"id":10},{"name":"renamed"},{"id":30}],"another":"ignored"})"),
      s);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_EQ(s.level, 5);
  EXPECT_EQ(s.title, "kept");
  EXPECT_EQ(s.list, std::vector<int>{1});
  EXPECT_EQ(s.inner.id, 9);
  EXPECT_EQ(s.inner.name, "inner kept");
  // Array elements read over the existing ones; a new one starts from scratch.
  ASSERT_EQ(s.inners.size(), 3u);
  // Elements are merged by index: {"id":10} over {1, "first"} gives {10, "first"}.
  EXPECT_EQ(s.inners[0].id, 10);
  EXPECT_EQ(s.inners[0].name, "first");
  EXPECT_EQ(s.inners[1].id, 2);
  EXPECT_EQ(s.inners[1].name, "renamed");
  EXPECT_EQ(s.inners[2].id, 30);
  EXPECT_EQ(s.inners[2].name, "");
}

TEST(JsonFields, WrongTypesAndRangesAreReportedAndLeaveTheField) {
  struct Case {
    const char* json;
    const char* error;  // empty: accepted
    // Gets the record from before and after the read, so that one function can serve all rejected
    // cases.
    void (*check)(const Score& before, const Score& after);
  };
  // Captures nothing, which is what lets it convert to the plain function pointer in Case.
  const auto unchanged = [](const Score& b, const Score& a) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(Bits(a.scoreNow_Pow), Bits(b.scoreNow_Pow));
    EXPECT_EQ(a.on, b.on);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(a.inners.size(), b.inners.size());
    EXPECT_EQ(a.mode, b.mode);
  };
  // The value decides, not the spelling: 3.0 is a fine integer, 3.5 is not, and 2147483648.0 is
  // one too large. Floats are laxer: 1e39 becomes infinity, and 16777217, which is 2^24 + 1,
  // rounds to 16777216, both without an error.
  const Case cases[] = {
      {R"({"level":"5"})", "level: expected an integer, found string", unchanged},
      {R"({"level":3000000000})", "level: number 3000000000 is out of range for int32", unchanged},
      {R"({"level":-2147483649})", "level: number -2147483649 is out of range for int32", unchanged},
      {R"({"level":2147483647})", "", [](const Score&, const Score& a) { EXPECT_EQ(a.level, 2147483647); }},
      {R"({"level":3.0})", "", [](const Score&, const Score& a) { EXPECT_EQ(a.level, 3); }},
      {R"({"level":3.5})", "level: expected an integer, found number 3.5", unchanged},
      {R"({"level":2147483648.0})", "level: number 2147483648.0 is out of range for int32", unchanged},
      {R"({"level":null})", "level: expected an integer, found null", unchanged},
      {R"({"big":9223372036854775808})", "big: number 9223372036854775808 is out of range for int64", unchanged},
      {R"({"big":-9223372036854775808})", "",
       [](const Score&, const Score& a) { EXPECT_EQ(a.big, std::numeric_limits<std::int64_t>::min()); }},
      {R"({"scoreNow_Pow":"abc"})", "scoreNow_Pow: expected a number, found string", unchanged},
      {R"({"scoreNow_Pow":1e39})", "",
       [](const Score&, const Score& a) { EXPECT_EQ(a.scoreNow_Pow, std::numeric_limits<float>::infinity()); }},
      {R"({"scoreNow_Pow":16777217})", "", [](const Score&, const Score& a) { EXPECT_EQ(a.scoreNow_Pow, 16777216.0f); }},
      {R"({"on":1})", "on: expected a boolean, found number 1", unchanged},
      {R"({"title":5})", "title: expected a string, found number 5", unchanged},
      {R"({"list":[1,"x",3]})", "list[1]: expected an integer, found string", unchanged},
      {R"({"list":{}})", "list: expected an array, found object", unchanged},
      {R"({"inners":[{"id":1},{"id":"x"}]})", "inners[1].id: expected an integer, found string", unchanged},
      {R"({"inners":[1]})", "inners[0]: expected an object, found number 1", unchanged},
      {R"({"mode":300})", "mode: number 300 is out of range for uint8", unchanged},
      {R"({"mode":-1})", "mode: number -1 is out of range for uint8", unchanged},
      {R"([1,2])", "(root): expected an object, found array", unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Score before;
    before.level = 11;
    before.big = 12;
    before.scoreNow_Pow = 0.5f;
    before.title = "t";
    before.list = {4, 5};
    before.inners = {{1, "a"}};
    before.mode = Mode::Busy;
    // A plain copy is independent here only because shared is null; otherwise both records would
    // point to one vector.
    Score after = before;
    const std::vector<std::string> errors = Json::ReadRecord(ParseOrDie(c.json), after);
    if (*c.error) {
      // One bad value must give exactly one message, and the count has to hold before errors[0] is
      // read.
      ASSERT_EQ(errors.size(), 1u) << Joined(errors);
      EXPECT_EQ(errors[0], c.error);
    } else {
      EXPECT_TRUE(errors.empty()) << Joined(errors);
    }
    c.check(before, after);
  }
}

TEST(JsonFields, EveryProblemIsCollectedAndGoodFieldsStillRead) {
  Score s;
  s.inner = {1, "old"};
  const std::vector<std::string> errors = Json::ReadRecord(
      ParseOrDie(R"({"level":"x","title":"new","inner":{"id":"bad","name":"n"},"on":null,"big":7})"), s);
  // The order follows the fields of Score, not the text, where inner comes before on.
  EXPECT_EQ(errors, (std::vector<std::string>{"level: expected an integer, found string",
                                              "on: expected a boolean, found null",
                                              "inner.id: expected an integer, found string"}));
  EXPECT_EQ(s.title, "new");
  EXPECT_EQ(s.big, 7);
  // Unlike an array, a nested record is taken in part: the bad id keeps its old 1 while the good
  // name is stored.
  EXPECT_EQ(s.inner.id, 1);
  EXPECT_EQ(s.inner.name, "n");
}

// Input with odd spacing, tabs, line breaks, unknown members and an exponent must load just like
// the compact form that Dump writes.
TEST(JsonFields, TextFromAnotherWriterLoads) {
  foreign::Sample s;
  const std::vector<std::string> errors = Json::ReadRecord(
      ParseOrDie("  {\n \"z\" : { \"q\" : [ true , null ] } ,\t\"a\" : 1.5 ,  \"b\":\"x\" , \"c\" : [ 1 , 2 ] ,"
                 " \"extra\" : -0.25e+2 }  "),
      s);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_EQ(s.a, 1.5f);
  EXPECT_EQ(s.b, "x");
  EXPECT_EQ(s.c, (std::vector<int>{1, 2}));
  // And the free-function record writes too, in its own order.
  EXPECT_EQ(Json::Dump(Json::WriteRecord(s)), R"({"a":1.5,"b":"x","c":[1,2]})");

  // Integers where floats are declared, as a writer without floats would give.
  EXPECT_TRUE(Json::ReadRecord(ParseOrDie(R"({"a":3})"), s).empty());
  EXPECT_EQ(s.a, 3.0f);
}

TEST(JsonFields, InvalidUtf8InAStringFieldIsWrittenReplaced) {
  foreign::Sample s;
  // 0xC3 opens a two-byte UTF-8 sequence, but a space follows, so the byte is invalid. That space
  // also ends the hex escape, which would otherwise swallow the b.
  s.b = "bad \xC3 byte";
  std::string text;
  // The JSON library's dump throws on invalid UTF-8 in its default strict mode, so this needs the
  // replacing mode.
  ASSERT_NO_THROW(text = Json::Dump(Json::WriteRecord(s)));
  foreign::Sample back;
  EXPECT_TRUE(Json::ReadRecord(ParseOrDie(text), back).empty());
  // EF BF BD is U+FFFD, the replacement character; only the bad byte is exchanged and the text
  // around it stays.
  EXPECT_EQ(back.b, "bad \xEF\xBF\xBD byte");
}
