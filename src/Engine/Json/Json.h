#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Json {

// Records keep their members in declared order.
using ordered_json = nlohmann::ordered_json;

// What Parse gives: the type records are read from. Its objects look members up
// in logarithmic time, so reading a record of many members stays linear.
using Document = nlohmann::json;

// Parse refuses an object or array of more members than this. Real records hold
// a few hundred; a million is far past any of them and still cheap to read.
inline constexpr std::size_t maxMembers = std::size_t{1} << 20;

// A number written as the shortest text that reads back to the same float
// (0.1f is written 0.1, not 0.10000000149011612). Non-finite values become a
// number that nlohmann writes as null; use FromFloatChecked where they matter.
ordered_json FromFloat(float f);

// Like FromFloat, but NaN and the infinities become the strings "NaN",
// "Infinity" and "-Infinity", which ToFloat/ToDouble read back.
ordered_json FromFloatChecked(float f);

// Doubles are already written in shortest round-trip form by nlohmann; this only
// adds the same string encoding for non-finite values.
ordered_json FromDoubleChecked(double d);

// A JSON number (integer or not) or one of the strings "NaN", "Infinity",
// "-Infinity". Numbers beyond the float range round as IEEE does (to the largest
// float, or to infinity). Anything else gives no value.
// Both forms are read: a Document as parsed, an ordered_json as just written.
std::optional<float> TryToFloat(const Document& j);
std::optional<float> TryToFloat(const ordered_json& j);
std::optional<double> TryToDouble(const Document& j);
std::optional<double> TryToDouble(const ordered_json& j);

// As TryToFloat/TryToDouble, with a fallback for values that are not numbers.
float ToFloat(const Document& j, float fallback = 0.0f);
float ToFloat(const ordered_json& j, float fallback = 0.0f);
double ToDouble(const Document& j, double fallback = 0.0);
double ToDouble(const ordered_json& j, double fallback = 0.0);

// Compact text, UTF-8 kept as is; invalid UTF-8 in strings is replaced by
// U+FFFD instead of throwing. Floating-point numbers are written in their
// shortest round-trip form (nlohmann's own dump() is not always shortest), and
// non-finite ones as null, as nlohmann does. Use this rather than dump().
std::string Dump(const ordered_json& j);
std::string Dump(const Document& j);

// Parses a whole document; never throws. On failure returns nothing and, when
// error is given, a readable reason. Documents nested deeper than maxDepth are
// refused so that later recursive walks and dumps stay within the stack, and so
// is an object or array of more than maxMembers members. A repeated key keeps
// its last value.
std::optional<Document> Parse(std::string_view text, std::string* error = nullptr,
                              int maxDepth = 512);

}  // namespace Engine::Json
