/*
 * Converts between the server's JSON text and the game's records: tidies answers before they are
 * read, and writes scores and requests as text.
 */
#include "OnlineControl/ServerRecords.h"

#include <cmath>
#include <charconv>
#include <system_error>

namespace ServerWire {

void DropNullMembers(Engine::Json::Document& j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end();) {
      // erase returns the next element, so the iterator is advanced by hand only when nothing was
      // removed.
      if (it->is_null()) {
        it = j.erase(it);
      } else {
        DropNullMembers(*it);
        ++it;
      }
    }
  } else if (j.is_array()) {
    // Nulls that are themselves list elements stay, so the list keeps its length and order.
    for (Engine::Json::Document& element : j) DropNullMembers(element);
  }
}

std::string FixJsonArray(std::string_view text) {
  std::optional<Engine::Json::Document> doc = Engine::Json::Parse(text);
  if (!doc || !doc->is_object()) return std::string(text);
  auto it = doc->find("data");
  if (it == doc->end() || !it->is_object()) return std::string(text);
  // Moved out first because the assignment below replaces the very value it wraps: {"data":{..}}
  // becomes {"data":[{..}]}.
  Engine::Json::Document lone = std::move(*it);
  *it = Engine::Json::Document::array({std::move(lone)});
  return Engine::Json::Dump(*doc);
}

std::string FormatScore(double score) {
  if (std::isnan(score)) return "NaN";
  if (std::isinf(score)) return score > 0 ? "Infinity" : "-Infinity";
  // to_chars ignores the device's locale; %g's rules (15 digits, trailing zeros dropped, an
  // exponent of at least two digits) are those of the general format.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, score, std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  std::string s(buf, end);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

std::string WriteCreateRequest(const CreateRequest& request) {
  // JsonFields is not const, so the const request is copied to be walked.
  CreateRequest copy = request;
  return Engine::Json::Dump(Engine::Json::WriteRecord(copy));
}

}  // namespace ServerWire
