/*
 * Checks and converts the text that requests bring in: player ids, names, scores, whole numbers
 * and query strings. Bad input gives false or nullopt instead of an exception, and the caller
 * chooses the answer. ParseQuery is usually the first step, since its decoded values are what
 * ParseScore and ParseCount are given. The functions keep no state, so several threads can call
 * them at once.
 */
#include "InputRules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace NucleonServer {
namespace {

bool IsAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Looked-alike characters read as the letters they stand for before the refused words are sought.
char Unleet(char c) {
  switch (c) {
    case '@': case '4': return 'a';
    case '3': return 'e';
    case '1': case '!': case '|': return 'i';
    case '0': return 'o';
    case '$': case '5': return 's';
    case '7': return 't';
    default: return c;
  }
}

// Sought as substrings of the lower-cased, un-leeted name, in this order.
constexpr std::array<std::string_view, 10> kRefusedWords = {"fuck", "shit", "cunt", "bitch", "nigg",
                                                            "fag",  "dick", "whore", "slut", "admin"};

// "Player 42" passes; "Player 042", "Player 0" and "Player 99999" do not. At most five digits are
// read, so `value` cannot overflow.
bool IsGeneratedName(std::string_view name) {
  constexpr std::string_view prefix = "Player ";
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || digits.size() > 5 || digits.front() == '0') return false;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 99998;
}

bool PassesRenameRules(std::string_view t) {
  if (t.size() < 4 || t.size() > 11) return false;  // ASCII only, so bytes are UTF-16 units
  std::string compared;
  for (char c : t) {
    const bool allowed = IsAlnum(c) || c == '@' || c == '!' || c == '$' || c == '|' || c == '.';
    if (!allowed) return false;
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    // Only this copy is folded, for the word search; the name itself keeps its spelling. "4dm1N"
    // is compared as "admin" and refused.
    compared.push_back(Unleet(lower));
  }
  for (std::string_view word : kRefusedWords)
    if (compared.find(word) != std::string::npos) return false;
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // "%4a" becomes "J". A "%" without two hex digits after it stays as it is, and so does "+",
    // which is not read as a space.
    if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

}  // namespace

bool IsPlayerId(std::string_view id) {
  if (id.size() != 20) return false;
  for (char c : id)
    if (!IsAlnum(c)) return false;
  return true;
}

std::optional<std::string> AcceptName(std::string_view name) {
  // White space as the game trims it: ASCII blanks, tabs and line ends at both ends.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!name.empty() && blank(name.front())) name.remove_prefix(1);
  while (!name.empty() && blank(name.back())) name.remove_suffix(1);
  // Either rule is enough. Generated names need the first one, as the second refuses the space in
  // them.
  if (IsGeneratedName(name) || PassesRenameRules(name)) return std::string(name);
  return std::nullopt;
}

std::optional<double> ParseScore(std::string_view text) {
  if (text.empty() || text.size() > 40) return std::nullopt;
  for (char c : text) {
    // strtod would also take leading blanks, "inf", "nan" and hex numbers; this character set
    // keeps them out.
    const bool ok = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    if (!ok) return std::nullopt;
  }
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // "1e" is refused because strtod stops before its end, and "1e999" because it overflows to
  // infinity.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> ParseCount(std::string_view text, int64_t max) {
  // Eighteen digits always fit in int64_t, so the loop cannot overflow and `max` can be checked
  // after it.
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > max) return std::nullopt;
  return v;
}

std::map<std::string, std::string> ParseQuery(std::string_view target) {
  std::map<std::string, std::string> out;
  const size_t q = target.find('?');
  if (q == std::string_view::npos) return out;
  std::string_view rest = target.substr(q + 1);
  const size_t hash = rest.find('#');
  if (hash != std::string_view::npos) rest = rest.substr(0, hash);
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    // Pairs are split before decoding, so an encoded "&" or "=" stays part of its value.
    std::string key = PercentDecode(pair.substr(0, eq));
    std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
    // emplace keeps the first of repeated keys: "a=1&a=2" gives 1.
    out.emplace(std::move(key), std::move(value));
  }
  return out;
}

}  // namespace NucleonServer
