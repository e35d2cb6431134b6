// The game server's records and the rules its answers are read by.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/ServerRecords.h"

namespace {

using ServerWire::FixJsonArray;
using ServerWire::FormatScore;
using ServerWire::ReadAnswer;

// The server may send a single row as a bare object under "data". The repair puts it into a list
// before reading; the escaped quotes and the non-ASCII letter in the name check that the text
// inside strings comes through unchanged.
TEST(ServerRecords, ALoneRatingRowReadsAsAListOfThatRow) {
  const std::string lone =
      R"({"success":true,"message":"","data":{"user":{"id":77,"name":"Ada \"A\" Ł"},"score":12.5,"rating":3,"usersCount":10}})";
  const std::optional<TopPlayersResponse> r = ReadAnswer<TopPlayersResponse>(FixJsonArray(lone));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->success);
  ASSERT_EQ(r->data.size(), 1u);
  EXPECT_EQ(r->data[0].user.id, 77);
  EXPECT_EQ(r->data[0].user.name, "Ada \"A\" Ł");
  EXPECT_EQ(r->data[0].score, 12.5);
  EXPECT_EQ(r->data[0].rating, 3);
  EXPECT_EQ(r->data[0].usersCount, 10);
  // The client's own repair is this one.
  EXPECT_EQ(GetPaleyerDatasInServer::FixJsonArray(lone), FixJsonArray(lone));
  // Unread as a lone object the answer is a parse failure, not a silent empty list.
  EXPECT_FALSE(ReadAnswer<TopPlayersResponse>(lone));
}

// The repair acts on an object under "data" and returns other texts byte for byte. Whether such a
// text then reads is a separate matter: missing or null data gives an empty list, a number under
// "data" fails, and so does an object that is cut off before its end.
TEST(ServerRecords, TheRepairLeavesEveryOtherAnswerAsItCame) {
  struct Case {
    const char* name;
    const char* text;
    bool reads;
    size_t rows;
  } const cases[] = {
      {"array", R"({"success":true,"message":"","data":[{"user":{"id":1,"name":"A"},"score":2,"rating":1,"usersCount":2},{"user":{"id":2,"name":"B"},"score":1,"rating":2,"usersCount":2}]})", true, 2},
      {"spaced array", R"({ "success" : true, "data" : [ ] })", true, 0},
      {"no data key", R"({"success":false,"message":"no event"})", true, 0},
      {"data null", R"({"success":false,"message":"no event","data":null})", true, 0},
      {"data a number", R"({"success":true,"data":5})", false, 0},
      {"not JSON", "<html>502</html>", false, 0},
      {"cut short", R"({"success":true,"data":{"user":)", false, 0},
      {"empty", "", false, 0},
      {"top-level array", "[1,2]", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FixJsonArray(c.text), c.text);
    const std::optional<TopPlayersResponse> r = ReadAnswer<TopPlayersResponse>(FixJsonArray(c.text));
    ASSERT_EQ(r.has_value(), c.reads);
    // The row count has a meaning only for texts that read; for the others the table's 0 is a
    // filler.
    if (r) {
      EXPECT_EQ(r->data.size(), c.rows);
    }
  }
}

TEST(ServerRecords, AnswersReadMissingPartsAsDefaultsAndWrongOnesAsFailures) {
  // A refusal without its payload still reads, with an empty event, so the refusal is seen.
  for (const char* text : {R"({"success":false,"message":"closed"})", R"({"success":false,"message":"closed","data":null})",
                           R"({"success":false,"message":"closed","data":{"id":null,"type":null},"extra":[1,{}]})"}) {
    SCOPED_TRACE(text);
    const std::optional<ApiResponse> r = ReadAnswer<ApiResponse>(text);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->success);
    EXPECT_EQ(r->message, "closed");
    // A null member counts as missing, so id and type keep their defaults, and the unknown "extra"
    // is passed over.
    EXPECT_EQ(r->data.id, 0);
    EXPECT_EQ(r->data.type, "");
    EXPECT_EQ(r->data.secondsUntilEventCompletion, 0);
  }
  const std::optional<ApiResponse> full = ReadAnswer<ApiResponse>(
      R"({"success":true,"message":"","data":{"id":12,"type":"GUN","status":"ACTIVE","startTime":"a","endTime":"b","secondsUntilEventCompletion":3600,"unknown":7}})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->data.id, 12);
  EXPECT_EQ(full->data.type, "GUN");
  EXPECT_EQ(full->data.status, "ACTIVE");
  EXPECT_EQ(full->data.secondsUntilEventCompletion, 3600);

  // Not JSON, not an object, or a known member of the wrong kind: a parse failure.
  for (const char* text : {"not json", "", "null", "[]", "\"text\"", R"({"success":"yes","data":1})",
                           R"({"success":true,"data":4294967296})", R"({"success":true,"data":{"id":1}})",
                           R"({"success":true,"data":[]})", R"({"success":true,"data":1}trailing)"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadAnswer<ServerResponse>(text));
  }
  // The same strictness holds inside the nested event: a number in quotes is not taken as a
  // number.
  EXPECT_FALSE(ReadAnswer<ApiResponse>(R"({"success":true,"data":{"id":"12"}})"));
  const std::optional<ParticipationResponse> took = ReadAnswer<ParticipationResponse>(R"({"success":true,"data":true})");
  ASSERT_TRUE(took);
  EXPECT_TRUE(took->data);
  const std::optional<EventTimeResponse> seconds = ReadAnswer<EventTimeResponse>(R"({"success":true,"data":59})");
  ASSERT_TRUE(seconds);
  EXPECT_EQ(seconds->data, 59);
}

// Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3 and rounds
// 123456789012345678 to 1.23456789012346E+17. Exponents from -4 to 14 are written plainly, so
// 123456789012345 stays as it is while 1e15 becomes 1E+15 and 0.00001 becomes 1E-05, with at least
// two exponent digits.
TEST(ServerRecords, TheScoreIsWrittenInTheInvariantGeneralFormatWhateverTheLocale) {
  struct Case {
    double score;
    const char* text;
  } const cases[] = {
      {0.5, "0.5"},
      {1e20, "1E+20"},
      {1.5e20, "1.5E+20"},
      {0.1 + 0.2, "0.3"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1234567.25, "1234567.25"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {0.0, "0"},
      {-2.5, "-2.5"},
      {0.01, "0.01"},
  };
  auto check = [&] {
    for (const Case& c : cases) EXPECT_EQ(FormatScore(c.score), c.text) << c.score;
  };
  check();

  // A device set to German: comma as separator, dots between thousands.
  struct German : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet, so the bare new needs no delete.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new German));
  check();
  // The C library keeps its own locale for printf and its kin, so it is switched separately. The
  // name differs between systems; if none of the three is installed, this pass is skipped without
  // a failure.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if (std::setlocale(LC_ALL, name)) {
      check();
      break;
    }
  }
  // Both are process-wide and have to be put back, or later tests would run with German number
  // formats.
  std::setlocale(LC_ALL, "C");
  std::locale::global(previous);
}

TEST(ServerRecords, RecordsTravelWithTheirKeysInDeclaredOrder) {
  auto keys = [](const auto& record) {
    std::vector<std::string> k;
    // Held in a named variable because items() refers to the object while the loop runs. The
    // ordered type keeps keys as written instead of sorting them.
    const Engine::Json::ordered_json written = Engine::Json::WriteRecord(record);
    for (const auto& item : written.items()) k.push_back(item.key());
    return k;
  };
  using V = std::vector<std::string>;
  const V envelope = {"success", "message", "data"};
  EXPECT_EQ(keys(EventData{}), (V{"id", "type", "status", "startTime", "endTime", "secondsUntilEventCompletion"}));
  EXPECT_EQ(keys(ApiResponse{}), envelope);
  EXPECT_EQ(keys(EventTimeResponse{}), envelope);
  EXPECT_EQ(keys(ParticipationResponse{}), envelope);
  EXPECT_EQ(keys(ServerResponse{}), envelope);
  EXPECT_EQ(keys(TopPlayersResponse{}), envelope);
  EXPECT_EQ(keys(RatingResponse{}), envelope);
  EXPECT_EQ(keys(ScoreResponse{}), envelope);
  EXPECT_EQ(keys(EventResponse{}), envelope);
  EXPECT_EQ(keys(CreateRequest{}), (V{"guid", "name"}));
  EXPECT_EQ(keys(UserInfo{}), (V{"id", "name"}));
  EXPECT_EQ(keys(PlayerTopEntry{}), (V{"user", "score", "rating", "usersCount"}));
  EXPECT_EQ(keys(ScoreData{}), (V{"score"}));

  CreateRequest request;
  request.guid = "Q7fK2mZp9XcV4bN1sR8t";
  request.name = "Мария \"M\"";
  EXPECT_EQ(ServerWire::WriteCreateRequest(request), R"({"guid":"Q7fK2mZp9XcV4bN1sR8t","name":"Мария \"M\""})");
}

}  // namespace
