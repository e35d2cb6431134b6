#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Json/JsonFields.h"

// The game server's records, field by field in the order they travel, and the rules the game
// reads its answers by.

struct EventData {
  int32_t id = 0;
  std::string type;
  std::string status;
  std::string startTime;
  std::string endTime;
  int32_t secondsUntilEventCompletion = 0;
  template <class V>
  void JsonFields(V& v) {
    v("id", id);
    v("type", type);
    v("status", status);
    v("startTime", startTime);
    v("endTime", endTime);
    v("secondsUntilEventCompletion", secondsUntilEventCompletion);
  }
};

struct ApiResponse {
  bool success = false;
  std::string message;
  EventData data;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};

struct EventTimeResponse {
  bool success = false;
  std::string message;
  int32_t data = 0;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};

struct ParticipationResponse {
  bool success = false;
  std::string message;
  bool data = false;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};

struct ServerResponse {
  bool success = false;
  std::string message;
  int32_t data = 0;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};

struct CreateRequest {
  std::string guid;
  std::string name;
  template <class V>
  void JsonFields(V& v) {
    v("guid", guid);
    v("name", name);
  }
};

struct UserInfo {
  int32_t id = 0;
  std::string name;
  template <class V>
  void JsonFields(V& v) {
    v("id", id);
    v("name", name);
  }
};

struct PlayerTopEntry {
  UserInfo user;
  double score = 0.0;
  int32_t rating = 0;
  int32_t usersCount = 0;
  template <class V>
  void JsonFields(V& v) {
    v("user", user);
    v("score", score);
    v("rating", rating);
    v("usersCount", usersCount);
  }
};

struct TopPlayersResponse {
  bool success = false;
  std::string message;
  std::vector<PlayerTopEntry> data;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};

// Declared with the others; no request reads or writes them.
struct ScoreData {
  int32_t score = 0;
  template <class V>
  void JsonFields(V& v) {
    v("score", score);
  }
};
struct RatingResponse {
  bool success = false;
  std::string message;
  int64_t data = 0;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};
struct ScoreResponse {
  bool success = false;
  std::string message;
  int64_t data = 0;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};
struct EventResponse {
  bool success = false;
  std::string message;
  int32_t data = 0;
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
    v("data", data);
  }
};

namespace ServerWire {

// Every request gets a limit, so a server that never answers cannot hold a routine forever.
inline constexpr float kDefaultTimeoutSeconds = 20.0f;

// Drops every member whose value is null, in this object and the objects below it: the server
// writes an absent payload as null, and an absent member reads as the field's default.
void DropNullMembers(Engine::Json::Document& j);

// An answer read as a record: nothing when the text is not a JSON object or a member the record
// knows has the wrong type. Missing (or null) members keep their defaults, so a nested record
// or list the answer lacks reads as an empty one; unknown members are ignored.
template <class R>
std::optional<R> ReadAnswer(std::string_view text) {
  std::optional<Engine::Json::Document> doc = Engine::Json::Parse(text);
  if (!doc || !doc->is_object()) return std::nullopt;
  DropNullMembers(*doc);
  R record{};
  if (!Engine::Json::ReadRecord(*doc, record).empty()) return std::nullopt;
  return record;
}

// A rating answer whose "data" came as one row instead of a list reads as a list of that row.
// Done on the parsed document; a text that is not a JSON object, and an answer whose "data" is
// an array, null, absent or not an object, is returned unchanged.
std::string FixJsonArray(std::string_view text);

// The rating score as the invariant culture's general format writes a double: up to 15
// significant digits, "." as separator, exponent form "1E+20" for large and small values.
std::string FormatScore(double score);

// The record as the JSON text the server is sent.
std::string WriteCreateRequest(const CreateRequest& request);

}  // namespace ServerWire
