#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace NucleonServer {

// The checks every piece of outside input passes before it reaches the store.

// 20 characters from A-Z, a-z, 0-9.
bool IsPlayerId(std::string_view id);

// A display name as the game may send it: the generated "Player N" (N from 1 to 99998), or a
// name the rename rules accept. Returns the trimmed name, or nothing when it is refused.
std::optional<std::string> AcceptName(std::string_view name);

// A finite number in the plain or exponent form ("0.5", "1E+20"); nothing else.
std::optional<double> ParseScore(std::string_view text);

// A non-negative decimal integer not above `max`.
std::optional<int64_t> ParseCount(std::string_view text, int64_t max);

// The query of a raw request target, percent-decoded. A "+" stays a "+": the game writes
// scores such as 1E+20 into the query unescaped. The first of repeated keys counts.
std::map<std::string, std::string> ParseQuery(std::string_view target);

}  // namespace NucleonServer
