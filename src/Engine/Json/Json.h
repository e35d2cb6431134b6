#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Json {

// Records keep their members in declared order.
using ordered_json = nlohmann::ordered_json;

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
std::optional<float> TryToFloat(const ordered_json& j);
std::optional<double> TryToDouble(const ordered_json& j);

// As TryToFloat/TryToDouble, with a fallback for values that are not numbers.
float ToFloat(const ordered_json& j, float fallback = 0.0f);
double ToDouble(const ordered_json& j, double fallback = 0.0);

// Compact text, UTF-8 kept as is; invalid UTF-8 in strings is replaced by
// U+FFFD instead of throwing. Floating-point numbers are written in their
// shortest round-trip form (nlohmann's own dump() is not always shortest), and
// non-finite ones as null, as nlohmann does. Use this rather than dump().
std::string Dump(const ordered_json& j);

// Parses a whole document; never throws. On failure returns nothing and, when
// error is given, a readable reason. Documents nested deeper than maxDepth are
// refused so that later recursive walks and dumps stay within the stack.
std::optional<ordered_json> Parse(std::string_view text, std::string* error = nullptr,
                                  int maxDepth = 512);

}  // namespace Engine::Json
