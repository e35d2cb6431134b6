#include "Engine/Json/Json.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <system_error>
#include <vector>

namespace Engine::Json {
namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

template <class J>
std::optional<double> NonFiniteFromString(const J& j) {
  if (!j.is_string()) return std::nullopt;
  const std::string& s = j.template get_ref<const std::string&>();
  if (s == kNaN) return std::numeric_limits<double>::quiet_NaN();
  if (s == kInfinity) return std::numeric_limits<double>::infinity();
  if (s == kMinusInfinity) return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

ordered_json NonFiniteToString(double d) {
  if (std::isnan(d)) return std::string(kNaN);
  return std::string(d > 0 ? kInfinity : kMinusInfinity);
}

// Converting an out-of-range double to float is undefined in C++; spell out the
// IEEE round-to-nearest result instead. Halfway between the largest float and
// 2^128 rounds to even, which is infinity.
float NarrowToFloat(double d) {
  if (std::isfinite(d)) {
    const double limit = 0x1.ffffffp127;
    if (d >= limit) return std::numeric_limits<float>::infinity();
    if (d <= -limit) return -std::numeric_limits<float>::infinity();
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  }
  return static_cast<float>(d);
}

// One pass over the text, looking past strings, that finds what the parser
// should not be handed: nesting deeper than maxDepth, or a container whose
// separators say it has more than maxMembers members. Malformed text is left for
// the parser to reject.
std::string TooLarge(std::string_view text, int maxDepth) {
  // Separators seen so far in each open container.
  std::vector<std::size_t> commas;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (commas.size() >= static_cast<std::size_t>(std::max(maxDepth, 0)))
          return "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
        commas.push_back(0);
        break;
      case ']':
      case '}':
        if (!commas.empty()) commas.pop_back();
        break;
      case ',':
        if (!commas.empty() && ++commas.back() >= maxMembers)
          return "JSON object or array of more than " + std::to_string(maxMembers) + " members";
        break;
      default: break;
    }
  }
  return {};
}

// nlohmann's own writer uses Grisu2, which round-trips but is not always the
// shortest text (2.672e-42 comes out as 2.6720000000000002e-42); std::to_chars
// is. Floating-point numbers keep a '.' or an exponent so they read back as such.
void AppendDouble(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
  if (ec != std::errc()) {
    out += "null";
    return;
  }
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  out += text;
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <class Int>
void AppendInteger(std::string& out, Int value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, static_cast<std::size_t>(end - buffer));
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one; on 0,
// bad is the length of the maximal invalid subpart (at least 1), which becomes
// one U+FFFD.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i, std::size_t& bad) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  bad = 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) length = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;          // no overlong forms
    else if (c == 0xED) high = 0x9F;    // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    else if (c == 0xF4) high = 0x8F;    // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= s.size()) return 0;
    const unsigned char b = byte(i + k);
    const bool ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
    if (!ok) return 0;
    bad = k + 1;
  }
  return length;
}

void AppendString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      std::size_t bad = 1;
      const std::size_t length = Utf8SequenceLength(s, i, bad);
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        i += bad;
      } else {
        out.append(s.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

template <class J>
void DumpTo(std::string& out, const J& j) {
  switch (j.type()) {
    case J::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        first = false;
        AppendString(out, it.key());
        out += ':';
        DumpTo(out, it.value());
      }
      out += '}';
      return;
    }
    case J::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& value : j) {
        if (!first) out += ',';
        first = false;
        DumpTo(out, value);
      }
      out += ']';
      return;
    }
    case J::value_t::string: AppendString(out, j.template get_ref<const std::string&>()); return;
    case J::value_t::boolean: out += j.template get<bool>() ? "true" : "false"; return;
    case J::value_t::number_integer: AppendInteger(out, j.template get<std::int64_t>()); return;
    case J::value_t::number_unsigned: AppendInteger(out, j.template get<std::uint64_t>()); return;
    case J::value_t::number_float: AppendDouble(out, j.template get<double>()); return;
    case J::value_t::null: out += "null"; return;
    default:  // binary and discarded values: whatever nlohmann makes of them
      out += j.dump(-1, ' ', false, J::error_handler_t::replace);
      return;
  }
}

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

ordered_json FromFloat(float f) {
  if (!std::isfinite(f)) return ordered_json(static_cast<double>(f));
  // The float's shortest text, read as a double; Dump writes that double as the
  // same text. A reader that goes through double must land on f again: for a few
  // floats (7.038531e-26) the shortest text's double sits on a float midpoint and
  // rounds away, so those take one or more digits more. Nine digits always work.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  if (ec == std::errc()) {
    double parsed = 0;
    auto [pend, pec] = std::from_chars(buffer, end, parsed);
    if (pec == std::errc() && pend == end && SameBits(static_cast<float>(parsed), f)) {
      return ordered_json(parsed);
    }
  }
  for (int precision = 1; precision <= 9; ++precision) {
    auto [pe, pc] = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::scientific,
                                  precision - 1);
    if (pc != std::errc()) continue;
    double parsed = 0;
    float direct = 0;
    auto [pend, pec] = std::from_chars(buffer, pe, parsed);
    auto [fend, fec] = std::from_chars(buffer, pe, direct);
    if (pec == std::errc() && fec == std::errc() && SameBits(static_cast<float>(parsed), f) &&
        SameBits(direct, f)) {
      return ordered_json(parsed);
    }
  }
  return ordered_json(static_cast<double>(f));
}

ordered_json FromFloatChecked(float f) {
  if (!std::isfinite(f)) return NonFiniteToString(f);
  return FromFloat(f);
}

ordered_json FromDoubleChecked(double d) {
  if (!std::isfinite(d)) return NonFiniteToString(d);
  return ordered_json(d);
}

namespace {

template <class J>
std::optional<double> DoubleOf(const J& j) {
  switch (j.type()) {
    case J::value_t::number_float: return j.template get<double>();
    case J::value_t::number_integer: return static_cast<double>(j.template get<std::int64_t>());
    case J::value_t::number_unsigned: return static_cast<double>(j.template get<std::uint64_t>());
    case J::value_t::string: return NonFiniteFromString(j);
    default: return std::nullopt;
  }
}

template <class J>
std::optional<float> FloatOf(const J& j) {
  switch (j.type()) {
    case J::value_t::number_float: return NarrowToFloat(j.template get<double>());
    case J::value_t::number_integer: return static_cast<float>(j.template get<std::int64_t>());
    case J::value_t::number_unsigned: return static_cast<float>(j.template get<std::uint64_t>());
    case J::value_t::string: {
      std::optional<double> d = NonFiniteFromString(j);
      if (!d) return std::nullopt;
      return static_cast<float>(*d);
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<double> TryToDouble(const Document& j) { return DoubleOf(j); }
std::optional<double> TryToDouble(const ordered_json& j) { return DoubleOf(j); }
std::optional<float> TryToFloat(const Document& j) { return FloatOf(j); }
std::optional<float> TryToFloat(const ordered_json& j) { return FloatOf(j); }

float ToFloat(const Document& j, float fallback) { return FloatOf(j).value_or(fallback); }
float ToFloat(const ordered_json& j, float fallback) { return FloatOf(j).value_or(fallback); }
double ToDouble(const Document& j, double fallback) { return DoubleOf(j).value_or(fallback); }
double ToDouble(const ordered_json& j, double fallback) { return DoubleOf(j).value_or(fallback); }

std::string Dump(const ordered_json& j) {
  std::string out;
  DumpTo(out, j);
  return out;
}

std::string Dump(const Document& j) {
  std::string out;
  DumpTo(out, j);
  return out;
}

std::optional<Document> Parse(std::string_view text, std::string* error, int maxDepth) {
  if (error) error->clear();
  if (std::string why = TooLarge(text, maxDepth); !why.empty()) {
    if (error) *error = std::move(why);
    return std::nullopt;
  }
  try {
    return Document::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  } catch (...) {
    if (error) *error = "unknown error while parsing JSON";
  }
  return std::nullopt;
}

}  // namespace Engine::Json
