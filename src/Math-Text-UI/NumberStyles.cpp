/*
 * Turns a culture tag into the separators and symbols that numbers are written with. A raw tag is
 * normalised, looked up in a constant table, first whole and then by its language, and the row
 * found becomes a NumberStyle. The device style sits in one shared state, filled from the
 * environment on first use and overwritten in place by SetDeviceCulture, so a reference taken
 * earlier shows the new culture.
 */
#include "Math-Text-UI/NumberStyles.h"

#include <cstdlib>

namespace {

// Number conventions of the cultures the game is translated into (and the regions of those
// languages that write numbers differently). Group size is 3 everywhere here.
struct CultureRow {
  std::string_view tag;
  std::string_view group;
  std::string_view decimal;
  std::string_view minus;
};

constexpr std::string_view kNbsp = "\u00A0";
constexpr std::string_view kNarrowNbsp = "\u202F";
constexpr std::string_view kMinus = "\u2212";

// A region needs a row only where it differs from its language: pt-BR falls back to pt, pt-PT has
// its own. The "en" row must stay, as Apply and Fixed use it without a null check.
constexpr CultureRow kCultures[] = {
    {"en", ",", ".", "-"},         {"en-ZA", kNbsp, ",", "-"},    {"ru", kNbsp, ",", "-"},
    {"es", ".", ",", "-"},         {"es-MX", ",", ".", "-"},      {"es-US", ",", ".", "-"},
    {"es-419", ",", ".", "-"},     {"de", ".", ",", "-"},         {"de-AT", kNbsp, ",", "-"},
    {"de-CH", "\u2019", ".", "-"}, {"de-LI", "\u2019", ".", "-"}, {"pt", ".", ",", "-"},
    {"pt-PT", kNbsp, ",", "-"},    {"fr", kNarrowNbsp, ",", "-"}, {"it", ".", ",", "-"},
    {"it-CH", "\u2019", ".", "-"}, {"ko", ",", ".", "-"},         {"ja", ",", ".", "-"},
    {"zh", ",", ".", "-"},         {"nb", kNbsp, ",", kMinus},    {"no", kNbsp, ",", kMinus},
    {"nn", kNbsp, ",", kMinus},    {"sv", kNbsp, ",", kMinus},    {"pl", kNbsp, ",", "-"},
    {"tr", ".", ",", "-"},         {"hu", kNbsp, ",", "-"},       {"cs", kNbsp, ",", "-"},
    {"ro", ".", ",", "-"},
};

const CultureRow* FindRow(std::string_view tag) {
  for (const CultureRow& row : kCultures)
    if (row.tag == tag) return &row;
  return nullptr;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "de_DE.UTF-8" -> "de-DE", "PT-br" -> "pt-BR", "zh_Hans_CN" -> "zh-Hans-CN".
std::string NormaliseTag(std::string_view raw) {
  size_t cut = raw.find_first_of(".@");
  if (cut != std::string_view::npos) raw = raw.substr(0, cut);
  std::string tag;
  size_t part = 0;
  size_t partStart = 0;
  // Runs one step past the end so that the last piece is closed by the same branch as the others.
  for (size_t i = 0; i <= raw.size(); ++i) {
    if (i == raw.size() || raw[i] == '_' || raw[i] == '-') {
      std::string_view piece = raw.substr(partStart, i - partStart);
      // Empty pieces are dropped and not counted, so "de__DE" still gives "de-DE".
      if (!piece.empty()) {
        if (part > 0) tag += '-';
        for (size_t k = 0; k < piece.size(); ++k) {
          char c = piece[k];
          if (part == 0)
            c = Lower(c);
          else if (piece.size() == 2)
            c = Upper(c);  // region
          else if (piece.size() == 4)
            c = k == 0 ? Upper(c) : Lower(c);  // script
          tag += c;
        }
        ++part;
      }
      partStart = i + 1;
    }
  }
  return tag;
}

NumberStyle StyleOf(const CultureRow& row) {
  NumberStyle s;
  s.groupSeparator = row.group;
  s.decimalSeparator = row.decimal;
  s.negativeSign = row.minus;
  s.positiveInfinity = "\u221E";
  // The sign before infinity follows the row's minus: U+2212 for nb, a plain hyphen for de.
  s.negativeInfinity = row.minus == kMinus ? "\u2212\u221E" : "-\u221E";
  s.nanSymbol = "NaN";
  return s;
}

struct DeviceState {
  NumberStyle style;
  std::string culture;
};

void Apply(DeviceState& state, std::string_view culture) {
  std::string tag = NormaliseTag(culture);
  const CultureRow* row = FindRow(tag);
  if (!row) {
    size_t dash = tag.find('-');
    // Without a dash, substr takes the whole tag and the lookup simply fails again. With one,
    // "fr-CA" gets the fr row but stays "fr-CA" as the culture name.
    row = FindRow(std::string_view(tag).substr(0, dash));
  }
  if (!row || tag.empty()) {
    tag = "en-US";
    row = FindRow("en");
  }
  state.style = StyleOf(*row);
  state.culture = std::move(tag);
}

DeviceState& Device() {
  // The initialiser fills a local state, because calling Device() from inside it would re-enter
  // the static's own initialisation.
  static DeviceState state = [] {
    DeviceState s;
    Apply(s, NumberStyle::CultureFromEnvironment());
    return s;
  }();
  return state;
}

}  // namespace

const NumberStyle& NumberStyle::Fixed() {
  static const NumberStyle style = [] {
    NumberStyle s = StyleOf(*FindRow("en"));
    // Groups are split by a space whatever the device culture: 1234.5 with two decimals reads "1
    // 234.50".
    s.groupSeparator = " ";
    return s;
  }();
  return style;
}

const NumberStyle& NumberStyle::Invariant() {
  static const NumberStyle style = [] {
    NumberStyle s;
    s.groupSeparator = ",";
    s.decimalSeparator = ".";
    s.negativeSign = "-";
    s.positiveInfinity = "Infinity";
    s.negativeInfinity = "-Infinity";
    s.nanSymbol = "NaN";
    return s;
  }();
  return style;
}

const NumberStyle& NumberStyle::Device() { return ::Device().style; }

void NumberStyle::SetDeviceCulture(std::string_view culture) { Apply(::Device(), culture); }

const std::string& NumberStyle::DeviceCulture() { return ::Device().culture; }

std::string NumberStyle::CultureFromEnvironment() {
  // The first variable that is set and not empty decides, even when it gives the default: LC_ALL
  // "C.UTF-8" becomes "c" and returns en-US without looking at LANG.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string tag = NormaliseTag(value);
    if (tag.empty() || tag == "c" || tag == "posix") return "en-US";
    return tag;
  }
  return "en-US";
}
