/*
 * Reads the text table's JSON files, checks them against their schema and works out the text of a
 * cell. Load reads the files and hands them to FromJson, which builds the schema first because the
 * common and language texts are checked against its entries; the glossary comes last, since its
 * references point into the schema. Problems are collected in a list of errors, so one run can
 * show many of them. Validate then goes through the finished data cell by cell and ends with the
 * glossary. Cell holds the rule for common, empty and fallback texts, and StorageOrder uses it to
 * lay out an entry.
 */
#include "texttable/TextSchema.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace texttable {

namespace {

using nlohmann::json;

// Gives the place named in messages, such as "de: name[3]". An entry of shape Text has one item,
// so its index is left out.
std::string Where(const std::string& lang, const Entry& e, int item) {
  std::string w = lang + ": " + e.name;
  if (e.shape != Shape::Text) w += "[" + std::to_string(item) + "]";
  return w;
}

// Items of a per-item rule: a list for a per-language entry (item 0) or an object keyed by item.
template <class T>
void ReadItemMap(const json& node, std::map<int, T>& out, const std::string& what, const Entry& e,
                 std::vector<std::string>& errors) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      // Stays -1 when the key does not begin with a number, so such a key ends in the same message
      // as an item outside the entry.
      int item = -1;
      try {
        item = std::stoi(it.key());
      } catch (...) {
      }
      if (item < 0 || item >= e.items) {
        errors.push_back(e.name + ": " + what + " names item " + it.key() + " outside the entry");
        continue;
      }
      // get throws when the value has the wrong type; FromJson catches that and stops reading the
      // schema.
      out[item] = it.value().get<T>();
    }
  } else {
    out[0] = node.get<T>();
  }
}

std::set<int> ReadItemSet(const json& node, const Entry& e, const std::string& what, std::vector<std::string>& errors) {
  std::set<int> out;
  for (const json& v : node) {
    const int item = v.get<int>();
    if (item < 0 || item >= e.items)
      errors.push_back(e.name + ": " + what + " names item " + std::to_string(item) + " outside the entry");
    else
      out.insert(item);
  }
  return out;
}

// Two kinds of failure are kept apart: at() throws on a missing key, which ends the reading of the
// schema in FromJson, while a bad value is noted in errors and reading goes on.
Entry ReadEntry(const json& node, int languageCount, std::vector<std::string>& errors) {
  Entry e;
  e.name = node.at("name").get<std::string>();
  const std::string shape = node.at("shape").get<std::string>();
  if (shape == "text") {
    e.shape = Shape::Text;
    e.items = 1;
    e.languages = languageCount;
  } else if (shape == "common") {
    e.shape = Shape::Common;
    e.items = node.at("items").get<int>();
    // A common entry has no language columns, so loops over its languages do nothing.
    e.languages = 0;
  } else if (shape == "grid") {
    e.shape = Shape::Grid;
    e.items = node.at("items").get<int>();
    // A grid may cover fewer languages than the schema has. Its columns are then the first ones in
    // the schema's order, so with 3 the languages 0, 1 and 2.
    e.languages = node.value("languages", languageCount);
    const std::string o = node.at("orientation").get<std::string>();
    if (o == "item-first") {
      e.orientation = Orientation::ItemFirst;
    } else if (o == "language-first") {
      e.orientation = Orientation::LanguageFirst;
    } else {
      errors.push_back(e.name + ": unknown orientation \"" + o + "\"");
    }
    if (e.orientation == Orientation::LanguageFirst && e.languages != languageCount)
      errors.push_back(e.name + ": a language-first grid has a row for every language");
  } else {
    errors.push_back(e.name + ": unknown shape \"" + shape + "\"");
  }
  if (e.items <= 0) errors.push_back(e.name + ": no items");
  if (e.languages < 0 || e.languages > languageCount) errors.push_back(e.name + ": bad language count");
  e.commonGrid = node.value("common", false);
  // Read after the shape, because ReadItemSet checks against the number of items set there.
  if (node.contains("commonItems")) e.commonItems = ReadItemSet(node["commonItems"], e, "commonItems", errors);
  if (node.contains("empty")) e.emptyItems = ReadItemSet(node["empty"], e, "empty", errors);
  e.required = node.value("required", false);
  e.systematic = node.value("systematic", std::string());
  // "symbol" and "latin" fix one form for each number, while "name" lets Validate choose by
  // language.
  if (!e.systematic.empty() && e.systematic != "symbol" && e.systematic != "latin" && e.systematic != "name")
    errors.push_back(e.name + ": unknown systematic kind \"" + e.systematic + "\"");
  if (node.contains("english")) ReadItemMap(node["english"], e.english, "english", e, errors);
  if (node.contains("contains")) ReadItemMap(node["contains"], e.contains, "contains", e, errors);
  if (node.contains("englishContains")) ReadItemMap(node["englishContains"], e.englishContains, "englishContains", e, errors);
  if (node.contains("startsWith")) ReadItemMap(node["startsWith"], e.startsWith, "startsWith", e, errors);
  if (node.contains("sameAs")) ReadItemMap(node["sameAs"], e.sameAs, "sameAs", e, errors);
  if (node.contains("budget")) {
    // The type is tested first, so get<double>() is not reached for a text. Zero is refused
    // because Validate takes a budget that is not above 0 as no budget.
    if (!node["budget"].is_number() || node["budget"].get<double>() <= 0)
      errors.push_back(e.name + ": the budget must be a positive number of ems");
    else
      e.budget = node["budget"].get<double>();
  }
  return e;
}

// The texts of one file ("texts" object) checked against the entries' shapes.
LanguageTexts ReadTexts(const json& doc, const Schema& schema, const std::string& who, bool commonFile,
                        std::vector<std::string>& errors) {
  // An entry that fails a check as a whole is left out of the result; a bad item inside a list
  // just leaves its own slot without a text.
  LanguageTexts out;
  if (!doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object()) {
    errors.push_back(who + ": no \"texts\" object");
    return out;
  }
  for (auto it = doc["texts"].begin(); it != doc["texts"].end(); ++it) {
    const Entry* e = schema.Find(it.key());
    if (!e) {
      errors.push_back(who + ": unknown entry " + it.key());
      continue;
    }
    // A grid with some common items belongs in both kinds of file, so it passes here from either;
    // Validate later checks its single cells.
    const bool commonEntry = e->shape == Shape::Common || e->commonGrid || !e->commonItems.empty();
    if (commonFile && !commonEntry) {
      errors.push_back(who + ": " + e->name + " is not language-independent");
      continue;
    }
    if (!commonFile && e->shape == Shape::Common) {
      errors.push_back(who + ": " + e->name + " is the same in every language and belongs in common.json");
      continue;
    }
    // A slot without a value means "no text", which differs from an empty text: Validate counts
    // the first as missing but reports the second as an error.
    std::vector<std::optional<std::string>> items(static_cast<std::size_t>(e->items));
    const json& v = it.value();
    if (e->shape == Shape::Text) {
      if (!v.is_string()) {
        errors.push_back(who + ": " + e->name + " must be one text");
        continue;
      }
      items[0] = v.get<std::string>();
    } else {
      // The length has to match exactly, because a text's position in the list is its item number.
      if (!v.is_array() || static_cast<int>(v.size()) != e->items) {
        errors.push_back(who + ": " + e->name + " must be a list of " + std::to_string(e->items) + " texts");
        continue;
      }
      for (std::size_t i = 0; i < v.size(); ++i) {
        // null keeps the place of a text not yet there, so the ones after it stay at their items.
        if (v[i].is_null()) continue;
        if (!v[i].is_string()) {
          errors.push_back(who + ": " + e->name + "[" + std::to_string(i) + "] is not a text");
          continue;
        }
        items[i] = v[i].get<std::string>();
      }
    }
    out[e->name] = std::move(items);
  }
  return out;
}

// Gives back a null value when the file cannot be opened or parsed, with the reason added to
// errors.
json ReadJsonFile(const std::filesystem::path& path, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path.string() + ": cannot be read");
    return json();
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    return json::parse(buffer.str());
  } catch (const json::parse_error& ex) {
    errors.push_back(path.string() + ": " + ex.what());
    return json();
  }
}

// Counts matches that do not overlap. The searched text must not be empty, or the search would
// stay at one position for ever.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

std::vector<std::string> Tags(const std::string& text) {
  std::vector<std::string> tags;
  for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
    // Takes the nearest ">" after the "<". If there is none, no later "<" can be closed either, so
    // the search ends.
    const std::size_t close = text.find('>', open);
    if (close == std::string::npos) break;
    const std::string tag = text.substr(open, close - open + 1);
    // A "<" inside means that the first one was plain text. In "a < b <b>x</b>" the piece "< b
    // <b>" is dropped, and the search goes on one character later and finds "<b>" and "</b>".
    if (tag.find('<', 1) == std::string::npos) tags.push_back(tag);
  }
  return tags;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number stands as a whole: no digit glued to either side (a decimal comma counts as a point).
bool ContainsNumber(const std::string& text, const std::string& token) {
  // The token must not be empty, since its first and last characters are read below. "1.5" is
  // looked for as "1.5" and as "1,5".
  std::vector<std::string> forms{token};
  if (token.find('.') != std::string::npos) {
    std::string comma = token;
    std::replace(comma.begin(), comma.end(), '.', ',');
    forms.push_back(comma);
  }
  for (const std::string& form : forms) {
    for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 1)) {
      // A side is checked just where the token itself begins or ends with a digit.
      const bool digitFirst = IsDigit(form.front());
      const bool digitLast = IsDigit(form.back());
      if (digitFirst && at > 0) {
        const char before = text[at - 1];
        if (IsDigit(before)) continue;
        // A point or comma with a digit before it belongs to a longer number: 5 does not count in
        // "2.5", but it does in "No.5".
        if ((before == '.' || before == ',') && at > 1 && IsDigit(text[at - 2])) continue;
      }
      const std::size_t end = at + form.size();
      if (digitLast && end < text.size()) {
        const char after = text[end];
        if (IsDigit(after)) continue;
        // The same on the right: 5 does not count in "5.2", but it does in "5." at the end of a
        // sentence.
        if ((after == '.' || after == ',') && end + 1 < text.size() && IsDigit(text[end + 1])) continue;
      }
      return true;
    }
  }
  return false;
}

// A caption that ends in a colon (and maybe blanks) keeps that ending, the full-width colon
// counting as a colon.
bool EndsLike(const std::string& english, const std::string& text) {
  std::size_t blanks = 0;
  while (blanks < english.size() && english[english.size() - 1 - blanks] == ' ') ++blanks;
  // English without a closing colon, or made of blanks alone, asks nothing of the translation.
  if (blanks == english.size() || english[english.size() - 1 - blanks] != ':') return true;
  if (text.size() < blanks) return false;
  for (std::size_t i = 0; i < blanks; ++i)
    if (text[text.size() - 1 - i] != ' ') return false;
  // One blank more than in English is refused as well. For "Cost: " the text "Preis: " passes,
  // while "Preis:" and "Preis:  " do not.
  if (text.size() > blanks && text[text.size() - 1 - blanks] == ' ') return false;
  const std::string body = text.substr(0, text.size() - blanks);
  // The three UTF-8 bytes of the full-width colon, U+FF1A.
  static const std::string kWideColon = "\xEF\xBC\x9A";
  return (!body.empty() && body.back() == ':') ||
         (body.size() >= kWideColon.size() && body.compare(body.size() - kWideColon.size(), kWideColon.size(), kWideColon) == 0);
}

// The index is the digit, 0 to 9. SystematicSymbol takes the first letter of each root.
const std::array<const char*, 10> kLatinRoots = {"nil", "un", "bi", "tri", "quad", "pent", "hex", "sept", "oct", "enn"};
// These letters take two bytes each in UTF-8, which is why they are shortened with PopCharacter
// and not with pop_back alone.
const std::array<const char*, 10> kCyrillicRoots = {"нил", "ун", "би", "три", "квад", "пент", "гекс", "септ", "окт", "енн"};

// Drops the last UTF-8 character of s.
void PopCharacter(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  // The continuation bytes are gone by now, so this removes the lead byte, or the one byte of an
  // ASCII character.
  if (!s.empty()) s.pop_back();
}

// Joins one root for each decimal digit and adds the ending: 119 gives un + un + enn + ium,
// "ununennium". n must not be negative, because a minus sign has no root.
std::string Systematic(int n, const std::array<const char*, 10>& roots, const char* ending) {
  const std::string digits = std::to_string(n);
  std::string name;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    std::string root = roots[static_cast<std::size_t>(digits[i] - '0')];
    // "enn" before "nil" loses its last n.
    if (digits[i] == '9' && i + 1 < digits.size() && digits[i + 1] == '0') PopCharacter(root);
    name += root;
  }
  // "bi" and "tri" lose their i before the ending.
  if (digits.back() == '2' || digits.back() == '3') PopCharacter(name);
  name += ending;
  return name;
}

// First letter upper case, for ASCII and the Cyrillic letters the roots begin with.
std::string Capitalised(std::string s) {
  if (s.empty()) return s;
  if (std::islower(static_cast<unsigned char>(s[0]))) {
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
  }
  // Cyrillic а..п (D0 B0..D0 BF) -> А..П (D0 90..D0 9F); р..я (D1 80..D1 8F) -> Р..Я (D0 A0..D0 AF).
  const auto b0 = static_cast<unsigned char>(s[0]);
  // Reading s[1] is allowed even for a string of one byte, where it gives the closing zero and
  // matches no range below.
  const auto b1 = static_cast<unsigned char>(s[1]);
  if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) {
    s[1] = static_cast<char>(b1 - 0x20);
  } else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) {
    // The capitals of this second group have a different lead byte, so both bytes change: D1 83
    // becomes D0 A3, as 0x83 + 0x20 = 0xA3.
    s[0] = static_cast<char>(0xD0);
    s[1] = static_cast<char>(b1 + 0x20);
  }
  return s;
}


// Maps one code point to exactly one, so a folded text keeps its length. It covers the Latin,
// Greek and Cyrillic ranges listed and leaves other characters as they are.
char32_t FoldChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // The dotted capital and the dotless small i both become a plain i. This stands before the even
  // and odd rule below, which would turn 0x130 into 0x131.
  if (c == 0x130 || c == 0x131) return 'i';
  // 0xD7 is the multiplication sign in the middle of the capital letters, and it has no small
  // form.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Romanian s and t with a cedilla stand for the comma letters.
  if (c == 0x15E || c == 0x15F) return 0x219;
  if (c == 0x162 || c == 0x163) return 0x21B;
  // In these ranges the capital is even and its small letter follows it: 0x100 becomes 0x101. The
  // cedilla letters lie in the same ranges, so they have to be handled before this line.
  if (((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x218 && c <= 0x21B)) && c % 2 == 0) return c + 1;
  // Here the capital is the odd one: 0x141 becomes 0x142.
  if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1) return c + 1;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F)) return c + 32;
  // This block lies 80 away from its small letters: 0x401 becomes 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  // No-break blanks become plain ones, so a glossary form of several words is found whichever
  // blank the text uses.
  if (c == 0xA0 || c == 0x202F) return ' ';
  return c;
}

// The Unicode object replacement character; IsWide includes it, so a sprite is counted as 1 em.
constexpr char32_t kSprite = 0xFFFC;

// The code points a reader sees: tags left out, a sprite as one object character.
std::u32string Visible(const std::string& text) {
  std::vector<char32_t> cps;
  // Text that is not valid UTF-8 gives an empty result, so the width and punctuation checks find
  // nothing in it; Validate reports the bad encoding itself.
  if (!DecodeUtf8(text, cps)) return {};
  std::u32string out;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (cps[i] == '<') {
      std::size_t close = i + 1;
      while (close < cps.size() && cps[close] != '>' && cps[close] != '<') ++close;
      // A "<" that meets another "<" or the end of the text before a ">" is not a tag and stays
      // visible, as in "a < b".
      if (close < cps.size() && cps[close] == '>') {
        static const std::u32string kSpriteTag = U"<sprite";
        if (std::u32string(cps.begin() + static_cast<std::ptrdiff_t>(i),
                           cps.begin() + static_cast<std::ptrdiff_t>(std::min(cps.size(), i + kSpriteTag.size()))) == kSpriteTag)
          out.push_back(kSprite);
        // Moves to the ">", and the loop's own step then goes past it.
        i = close;
        continue;
      }
    }
    out.push_back(cps[i]);
  }
  return out;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3040 && c <= 0x9FFF) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || c == kSprite;
}

bool IsHan(char32_t c) { return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF); }
bool IsDigit32(char32_t c) { return c >= '0' && c <= '9'; }
bool IsBlank(char32_t c) { return c == ' ' || c == 0xA0 || c == 0x202F || c == 0x2009; }
bool IsNoBreakBlank(char32_t c) { return c == 0xA0 || c == 0x202F; }
// Decides where words begin for the glossary. Beyond ASCII it accepts what is not listed as a
// sign, blank or punctuation, so Han characters count as parts of words.
bool IsWordChar(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit32(c);
  return c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) && !IsBlank(c) && !(c >= 0x3000 && c <= 0x303F) &&
         !(c >= 0xFF00 && c <= 0xFF0F) && !(c >= 0xFF1A && c <= 0xFF20);
}

std::u32string FoldVisible(const std::u32string& v) {
  std::u32string out = v;
  for (char32_t& c : out) c = FoldChar(c);
  return out;
}

// Writes a mark into a message: U+FF01 becomes the bytes EF BC 81. There is no range check,
// because the callers pass code points that DecodeUtf8 has already accepted.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// An English form stands at the start of a word of the text.
bool HoldsAtWordStart(const std::u32string& text, const std::u32string& form) {
  // Just the left side is checked, so "ion" is found in "ions" but not in "million".
  for (std::size_t at = text.find(form); at != std::u32string::npos; at = text.find(form, at + 1))
    if (at == 0 || !IsWordChar(text[at - 1])) return true;
  return false;
}

// The text without the blanks and punctuation around it.
std::u32string Trimmed(const std::u32string& text) {
  // Moves both ends inwards to the first and last word characters, so "gold:" becomes "gold". A
  // text with no word character gives an empty result.
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && !IsWordChar(text[b])) ++b;
  while (e > b && !IsWordChar(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// How a language sets its punctuation. English is the quoted original and keeps its own.
struct Punctuation {
  bool noBlankBeforeMark = false;  // none before : ! ?
  bool french = false;      // a no-break space before : ! ? ; and inside « »
  bool wideColon = false;   // the full-width colon, but between digits (15:00)
  bool hanDigitTight = false;  // no blank between a Han character and a digit
};

Punctuation PunctuationOf(const std::string& code) {
  Punctuation p;
  // With no rule switched on, CheckPunctuation finds nothing in English texts.
  if (code == "en") return p;
  if (code == "fr") {
    p.french = true;
    return p;
  }
  // The rule for each language other than English and French, including codes not named in this
  // function.
  p.noBlankBeforeMark = true;
  if (code == "ja" || code == "zh") p.wideColon = true;
  if (code == "zh") p.hanDigitTight = true;
  return p;
}

void CheckPunctuation(const std::string& where, const std::string& code, const std::string& text,
                      std::vector<std::string>& errors) {
  const Punctuation p = PunctuationOf(code);
  const std::u32string v = Visible(text);
  // A set, so the same finding in one text is reported once, however often it occurs.
  std::set<std::string> found;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char32_t c = v[i];
    // The ends of the text look like line breaks, so a mark at the very start is treated like one
    // at the start of a line.
    const char32_t before = i > 0 ? v[i - 1] : U'\n';
    const char32_t after = i + 1 < v.size() ? v[i + 1] : U'\n';
    const bool colon = c == ':' || c == 0xFF1A;
    // Has to come first: the colon in "15:00" would otherwise be reported as half-width in
    // Japanese or Chinese.
    if (colon && IsDigit32(before) && IsDigit32(after)) continue;  // a time or a ratio
    const bool mark = c == '!' || c == '?' || c == 0xFF01 || c == 0xFF1F;
    if (colon && p.noBlankBeforeMark && IsBlank(before)) found.insert("a blank before a colon");
    if (mark && p.noBlankBeforeMark && IsBlank(before)) found.insert("a blank before \"" + Utf8(c) + "\"");
    if (c == ':' && p.wideColon) found.insert("a half-width colon (this language uses \xEF\xBC\x9A)");
    if (p.french) {
      const bool high = c == ':' || c == '!' || c == '?' || c == ';';
      // In "?!" the no-break space is required before the first mark alone.
      const bool inRun = (c == '!' || c == '?') && (before == '!' || before == '?');
      if (high && !inRun && before != '\n' && !IsNoBreakBlank(before))
        found.insert("no no-break space before \"" + Utf8(c) + "\"");
      // An opening quote at the end of the text is reported too, since the line break standing in
      // for the next character is not a blank.
      if (c == 0xAB && !IsNoBreakBlank(after)) found.insert("no no-break space after \xC2\xAB");
      if (c == 0xBB && !IsNoBreakBlank(before)) found.insert("no no-break space before \xC2\xBB");
    }
    if (p.hanDigitTight && c == ' ' && ((IsHan(before) && IsDigit32(after)) || (IsDigit32(before) && IsHan(after))))
      found.insert("a blank between a Han character and a digit");
  }
  for (const std::string& f : found) errors.push_back(where + ": " + f);
}

std::string Ems(double w) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", w);
  return buf;
}

// Every text that says a glossary term in English says it the glossary's way, and no text uses
// a variant the glossary rules out.
void CheckGlossary(const DataSet& data, Report& r) {
  const Schema& schema = data.schema;
  // nullptr means that there is no text: the entry is absent, the item lies past its list, or its
  // slot is unset. The pointer leads into data and holds while that is unchanged.
  const auto lookup = [](const LanguageTexts& texts, const std::string& name, int item) -> const std::string* {
    auto it = texts.find(name);
    if (it == texts.end() || item >= static_cast<int>(it->second.size())) return nullptr;
    const auto& v = it->second[static_cast<std::size_t>(item)];
    return v ? &*v : nullptr;
  };
  const auto folded = [](const std::vector<std::string>& forms) {
    std::vector<std::u32string> out;
    for (const std::string& f : forms) out.push_back(Fold(f));
    return out;
  };
  // The English forms are looked for in the texts of the fallback language, which is itself not
  // checked against the glossary.
  const auto& english = data.languages[static_cast<std::size_t>(schema.fallback)];
  for (const GlossaryTerm& term : data.glossary) {
    const std::vector<std::u32string> englishForms = folded(term.english);
    for (std::size_t l = 0; l < schema.languages.size(); ++l) {
      const std::string& code = schema.languages[l];
      if (static_cast<int>(l) == schema.fallback) continue;
      const auto formsIt = term.forms.find(code);
      const auto forbiddenIt = term.forbidden.find(code);
      const std::vector<std::u32string> forms = formsIt == term.forms.end() ? std::vector<std::u32string>{} : folded(formsIt->second);
      const std::vector<std::u32string> forbidden =
          forbiddenIt == term.forbidden.end() ? std::vector<std::u32string>{} : folded(forbiddenIt->second);
      // An exception names a whole entry or one cell, such as "name[3]", and stands under "*" for
      // all languages or under one code.
      const auto excepted = [&](const Entry& e, int item) {
        const std::string cell = e.name + "[" + std::to_string(item) + "]";
        for (const char* who : {"*", code.c_str()}) {
          auto it = term.except.find(who);
          if (it != term.except.end() && (it->second.count(e.name) || it->second.count(cell))) return true;
        }
        return false;
      };
      for (const Entry& e : schema.entries) {
        if (e.shape == Shape::Common || static_cast<int>(l) >= e.languages) continue;
        for (int item = 0; item < e.items; ++item) {
          if (e.IsCommonItem(item) || e.IsEmptyItem(item) || excepted(e, item)) continue;
          const std::string* t = lookup(data.languages[l], e.name, item);
          if (!t) continue;
          const std::u32string text = FoldVisible(Visible(*t));
          const std::string where = Where(code, e, item);
          // Runs before the English text is looked up, so a ruled-out variant is reported even
          // where English does not use the term. The folded list keeps the order of the original,
          // so f also finds the form to quote.
          for (std::size_t f = 0; f < forbidden.size(); ++f)
            if (text.find(forbidden[f]) != std::u32string::npos)
              r.errors.push_back(where + ": \"" + forbiddenIt->second[f] + "\" is not the glossary's " + term.term);
          const std::string* en = lookup(english, e.name, item);
          if (forms.empty() || !en) continue;
          const std::u32string source = FoldVisible(Visible(*en));
          bool said = false;
          // A term marked whole must be the entire English text apart from the signs around it;
          // otherwise it is enough that a word begins with it.
          for (const std::u32string& f : englishForms)
            said = said || (term.whole ? Trimmed(source) == f : HoldsAtWordStart(source, f));
          if (!said) continue;
          bool kept = false;
          // One of the forms is enough, and it may stand inside a longer word, which lets
          // compounds and endings through.
          for (const std::u32string& f : forms) kept = kept || text.find(f) != std::u32string::npos;
          if (!kept) r.errors.push_back(where + ": says " + term.term + " without the glossary's \"" + formsIt->second.front() + "\"");
        }
      }
    }
  }
}

}  // namespace

// The pointer leads into the entries vector and would no longer hold if an entry were added, so
// look up entries after the schema is complete. An unknown name gives nullptr.
const Entry* Schema::Find(const std::string& name) const {
  auto it = index.find(name);
  return it == index.end() ? nullptr : &entries[it->second];
}

// Takes the first letter of the root for each digit: 119 gives "uue" and then "Uue", 120 gives
// "Ubn".
std::string SystematicSymbol(int n) {
  std::string s;
  for (char d : std::to_string(n)) s += kLatinRoots[static_cast<std::size_t>(d - '0')][0];
  return Capitalised(s);
}
std::string SystematicLatin(int n) { return Capitalised(Systematic(n, kLatinRoots, "ium")); }
std::string SystematicCyrillic(int n) { return Capitalised(Systematic(n, kCyrillicRoots, "ий")); }

bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out) {
  // Code points are gathered here and added to out at the very end, so a failed call leaves out as
  // it was.
  std::vector<char32_t> cps;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // A continuation byte with no lead byte before it, or a byte from 0xF8 up, cannot begin a
      // character.
      return false;
    }
    // The character's last byte must still lie inside the text. Without this test a text cut off
    // in the middle of a character would be read past its end.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // kMin is indexed by the number of extra bytes. C1 81 would decode to 0x41, which fits in one
    // byte and is below 0x80, so it is refused.
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    cps.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  out.insert(out.end(), cps.begin(), cps.end());
  return true;
}


// An estimate in ems by kind of character, not a measurement with a font; the widest line counts.
// "Go 15" gives 0.6 + 0.6 + 0.32 + 0.64 + 0.64 = 2.80.
double TextWidth(const std::string& text) {
  double widest = 0;
  double line = 0;
  // Tags take no width, since Visible has removed them.
  for (char32_t c : Visible(text)) {
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      continue;
    }
    if (IsBlank(c)) {
      line += 0.32;
    } else if (IsDigit32(c)) {
      line += 0.64;
    } else if (IsWide(c)) {
      line += 1.0;
    } else if (std::u32string_view(U".,:;!?'\"()[]|-/`\u2018\u2019\u201C\u201D\u00AB\u00BB").find(c) != std::u32string_view::npos) {
      line += 0.35;
    } else {
      line += 0.6;
    }
  }
  // The last line has no line break after it, so it is compared here.
  return std::max(widest, line);
}

// Used for glossary forms, while texts go through Visible and FoldVisible. Both end in FoldChar,
// which is what makes them comparable. Text that is not valid UTF-8 gives an empty result.
std::u32string Fold(const std::string& text) {
  std::vector<char32_t> cps;
  DecodeUtf8(text, cps);
  std::u32string out(cps.begin(), cps.end());
  for (char32_t& c : out) c = FoldChar(c);
  return out;
}

std::vector<GlossaryTerm> GlossaryFromJson(const json& doc, const Schema& schema, std::vector<std::string>& errors) {
  std::vector<GlossaryTerm> out;
  const auto knownLanguage = [&](const std::string& code) {
    return std::find(schema.languages.begin(), schema.languages.end(), code) != schema.languages.end();
  };
  // Accepts "name" or "name[2]". Without a bracket, substr returns the whole reference and the
  // entry alone has to exist; with one, the item must be in range and the reference must end in
  // "]".
  const auto knownCell = [&](const std::string& ref) {
    const std::string name = ref.substr(0, ref.find('['));
    const Entry* e = schema.Find(name);
    if (!e || name.size() == ref.size()) return e != nullptr;
    int item = -1;
    try {
      item = std::stoi(ref.substr(name.size() + 1));
    } catch (...) {
    }
    return item >= 0 && item < e->items && ref.back() == ']';
  };
  try {
    std::set<std::string> everywhere;
    if (doc.contains("except"))
      for (const json& ref : doc["except"]) everywhere.insert(ref.get<std::string>());
    for (const json& node : doc.at("terms")) {
      GlossaryTerm t;
      t.term = node.at("term").get<std::string>();
      t.english = node.at("english").get<std::vector<std::string>>();
      t.whole = node.value("whole", false);
      if (t.english.empty()) errors.push_back("glossary: " + t.term + " has no English form");
      // Assigned before the term's own exceptions are added, because a later assignment would wipe
      // those listed under "*".
      t.except["*"] = everywhere;
      if (node.contains("except"))
        for (auto it = node["except"].begin(); it != node["except"].end(); ++it)
          for (const json& ref : it.value()) t.except[it.key()].insert(ref.get<std::string>());
      for (auto it = node.at("languages").begin(); it != node.at("languages").end(); ++it) {
        if (!knownLanguage(it.key())) {
          errors.push_back("glossary: " + t.term + " names the unknown language " + it.key());
          continue;
        }
        // Forms are stored even when the list is empty, which is reported next; CheckGlossary then
        // has nothing to require for that language.
        t.forms[it.key()] = it.value().at("forms").get<std::vector<std::string>>();
        if (t.forms[it.key()].empty()) errors.push_back("glossary: " + t.term + " has no " + it.key() + " form");
        if (it.value().contains("forbidden"))
          t.forbidden[it.key()] = it.value()["forbidden"].get<std::vector<std::string>>();
      }
      // References are checked here because a misspelt one would match no cell and its exception
      // would have no effect.
      for (const auto& [code, refs] : t.except) {
        if (code != "*" && !knownLanguage(code)) errors.push_back("glossary: " + t.term + " names the unknown language " + code);
        for (const std::string& ref : refs)
          if (!knownCell(ref)) errors.push_back("glossary: " + t.term + " names the unknown text " + ref);
      }
      out.push_back(std::move(t));
    }
  } catch (const json::exception& ex) {
    // A missing key or a wrong type ends the reading here; the terms finished before it are still
    // returned.
    errors.push_back(std::string("glossary: ") + ex.what());
  }
  return out;
}

DataSet FromJson(const json& schemaDoc, const json& commonDoc, const std::vector<json>& languageFiles,
                 std::vector<std::string>& errors) {
  DataSet data;
  Schema& schema = data.schema;
  try {
    schema.languages = schemaDoc.at("languages").get<std::vector<std::string>>();
    const std::string fallback = schemaDoc.at("fallback").get<std::string>();
    auto f = std::find(schema.languages.begin(), schema.languages.end(), fallback);
    if (f == schema.languages.end()) {
      errors.push_back("schema: the fallback language " + fallback + " is not one of the languages");
      // Without a fallback language there is no index to compare against or fall back on, so
      // reading stops.
      return data;
    }
    schema.fallback = static_cast<int>(f - schema.languages.begin());
    for (const json& node : schemaDoc.at("entries")) {
      Entry e = ReadEntry(node, static_cast<int>(schema.languages.size()), errors);
      if (schema.index.count(e.name)) {
        errors.push_back("schema: " + e.name + " is listed twice");
        // The first entry of that name stays, and the second is dropped.
        continue;
      }
      // Taken before the push, so the current size is the position the new entry will get.
      schema.index[e.name] = schema.entries.size();
      schema.entries.push_back(std::move(e));
    }
  } catch (const json::exception& ex) {
    errors.push_back(std::string("schema: ") + ex.what());
    // The languages vector has not been sized yet, which Validate notices and reports.
    return data;
  }

  data.common = ReadTexts(commonDoc, schema, "common", true, errors);
  // One slot for each language, in the schema's order. A language without a file keeps an empty
  // slot and later counts as missing its texts.
  data.languages.resize(schema.languages.size());
  for (const json& doc : languageFiles) {
    const std::string code = doc.is_object() ? doc.value("language", std::string()) : std::string();
    auto at = std::find(schema.languages.begin(), schema.languages.end(), code);
    if (at == schema.languages.end()) {
      errors.push_back("a language file names the unknown language \"" + code + "\"");
      continue;
    }
    // The slot is found by the code inside the file, so the files may come in any order; a second
    // one for the same language replaces the first.
    data.languages[static_cast<std::size_t>(at - schema.languages.begin())] = ReadTexts(doc, schema, code, false, errors);
  }
  return data;
}

DataSet Load(const std::filesystem::path& dir, std::vector<std::string>& errors) {
  const json schema = ReadJsonFile(dir / "schema.json", errors);
  const json common = ReadJsonFile(dir / "common.json", errors);
  // The list of languages comes from the schema, so nothing more is read after a failure. The
  // errors passed in should be empty, because older ones stop the load here as well.
  if (!errors.empty()) return {};
  std::vector<json> files;
  try {
    for (const std::string& code : schema.at("languages").get<std::vector<std::string>>()) {
      json doc = ReadJsonFile(dir / (code + ".json"), errors);
      // A file that could not be read has already been reported; the others are still read, so
      // their problems show in the same run.
      if (!doc.is_null()) {
        if (doc.value("language", std::string()) != code)
          errors.push_back(code + ".json: \"language\" must be \"" + code + "\"");
        files.push_back(std::move(doc));
      }
    }
  } catch (const json::exception& ex) {
    errors.push_back(std::string("schema: ") + ex.what());
  }
  DataSet data = FromJson(schema, common, files, errors);
  // The glossary is optional: without the file the data simply has no terms.
  if (std::filesystem::exists(dir / "glossary.json")) {
    const json glossary = ReadJsonFile(dir / "glossary.json", errors);
    if (!glossary.is_null()) data.glossary = GlossaryFromJson(glossary, data.schema, errors);
  }
  return data;
}

// The order decides the result: a common item first, then one that is meant to be empty, then the
// language's own text, then the fallback. data.languages must have a slot for the fallback
// language.
std::string Cell(const DataSet& data, const Entry& entry, int item, int lang, bool* fromFallback) {
  if (fromFallback) *fromFallback = false;
  const auto text = [&](const LanguageTexts& texts) -> const std::optional<std::string>* {
    auto it = texts.find(entry.name);
    if (it == texts.end() || item >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<std::size_t>(item)].has_value() ? &it->second[static_cast<std::size_t>(item)] : nullptr;
  };
  if (entry.IsCommonItem(item)) {
    const auto* t = text(data.common);
    // A missing common text gives an empty string and does not count as a fallback.
    return t ? **t : std::string();
  }
  if (entry.IsEmptyItem(item)) return std::string();
  // A language outside the range, such as -1, has no text of its own and goes on to the fallback.
  if (lang >= 0 && lang < static_cast<int>(data.languages.size())) {
    if (const auto* t = text(data.languages[static_cast<std::size_t>(lang)])) return **t;
  }
  // Set even when the fallback language has no text either and the result is empty.
  if (fromFallback) *fromFallback = true;
  if (const auto* t = text(data.languages[static_cast<std::size_t>(data.schema.fallback)])) return **t;
  return std::string();
}

std::vector<std::string> StorageOrder(const DataSet& data, const Entry& entry) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(entry.Cells()));
  switch (entry.shape) {
    case Shape::Text:
      for (int l = 0; l < entry.languages; ++l) out.push_back(Cell(data, entry, 0, l));
      break;
    case Shape::Common:
      // -1 because the entry has no language column.
      for (int i = 0; i < entry.items; ++i) out.push_back(Cell(data, entry, i, -1));
      break;
    case Shape::Grid:
      // With 2 items and 3 languages, item-first gives the three languages of item 0 and then
      // those of item 1; language-first gives both items of language 0, then of language 1, then
      // of language 2.
      if (entry.orientation == Orientation::ItemFirst) {
        for (int i = 0; i < entry.items; ++i)
          for (int l = 0; l < entry.languages; ++l) out.push_back(Cell(data, entry, i, l));
      } else {
        for (int l = 0; l < entry.languages; ++l)
          for (int i = 0; i < entry.items; ++i) out.push_back(Cell(data, entry, i, l));
      }
      break;
  }
  return out;
}

Report Validate(const DataSet& data) {
  Report r;
  const Schema& schema = data.schema;
  const std::size_t langCount = schema.languages.size();
  // Sized before the early return below, so a caller can index both lists by language even then.
  r.missingTexts.assign(langCount, 0);
  r.missingEntries.assign(langCount, {});
  if (data.languages.size() != langCount) {
    r.errors.push_back("the data set has no texts for some languages");
    return r;
  }
  const int fb = schema.fallback;
  const std::string& fbCode = schema.languages[static_cast<std::size_t>(fb)];

  const auto lookup = [](const LanguageTexts& texts, const std::string& name, int item) -> const std::string* {
    auto it = texts.find(name);
    if (it == texts.end() || item >= static_cast<int>(it->second.size())) return nullptr;
    const auto& v = it->second[static_cast<std::size_t>(item)];
    return v ? &*v : nullptr;
  };

  // Rules every text of a cell must keep, whatever the language.
  const auto checkCommonRules = [&](const std::string& where, const Entry& e, int item, const std::string& text) {
    std::vector<char32_t> cps;
    if (!DecodeUtf8(text, cps)) r.errors.push_back(where + ": not valid UTF-8");
    if (auto it = e.contains.find(item); it != e.contains.end())
      for (const std::string& n : it->second)
        if (!ContainsNumber(text, n)) r.errors.push_back(where + ": must carry the number " + n);
    if (auto it = e.startsWith.find(item); it != e.startsWith.end())
      for (const std::string& s : it->second)
        if (text.rfind(s, 0) != 0) r.errors.push_back(where + ": must begin with \"" + s + "\"");
  };

  const auto checkSystematic = [&](const std::string& where, const Entry& e, int item, const std::string& code,
                                   const std::string& text) {
    // Items count from 0, so item 118 is number 119, the first one checked. For the kind "symbol"
    // it must read "Uue".
    if (e.systematic.empty() || item < 118) return;
    const int n = item + 1;
    std::string expected;
    if (e.systematic == "symbol") {
      expected = SystematicSymbol(n);
    } else if (e.systematic == "latin") {
      expected = SystematicLatin(n);
    } else {
      // Common cells pass an empty code and so get the Latin form.
      expected = code == "ru" ? SystematicCyrillic(n) : SystematicLatin(n);
    }
    if (text != expected) r.errors.push_back(where + ": the systematic name is \"" + expected + "\", not \"" + text + "\"");
  };

  for (const Entry& e : schema.entries) {
    for (int item = 0; item < e.items; ++item) {
      if (e.IsCommonItem(item)) {
        // Stored once for a common array, once per language column for a common grid item.
        r.totalTexts += e.shape == Shape::Common ? 1 : e.languages;
        const std::string where = Where("common", e, item);
        const std::string* t = lookup(data.common, e.name, item);
        // A common text has no other language to fall back on, so a missing one is an error.
        if (!t) {
          r.errors.push_back(where + ": missing");
          continue;
        }
        if (t->empty()) r.errors.push_back(where + ": empty");
        if (auto it = e.english.find(item); it != e.english.end() && *t != it->second)
          r.errors.push_back(where + ": must read \"" + it->second + "\"");
        checkCommonRules(where, e, item, *t);
        checkSystematic(where, e, item, "", *t);
        // A language file must not hold a text for a common cell: Cell would not use it, and
        // changing it there would have no effect.
        for (std::size_t l = 0; l < langCount; ++l)
          if (lookup(data.languages[l], e.name, item))
            r.errors.push_back(Where(schema.languages[l], e, item) +
                               ": the same in every language; it belongs in common.json");
        continue;
      }
      // Common entries belong to the branch above and have no columns to go through here.
      if (e.shape == Shape::Common) continue;
      const std::string* english = lookup(data.languages[static_cast<std::size_t>(fb)], e.name, item);
      for (int l = 0; l < e.languages; ++l) {
        ++r.totalTexts;
        const std::string& code = schema.languages[static_cast<std::size_t>(l)];
        const std::string where = Where(code, e, item);
        const std::string* t = lookup(data.languages[static_cast<std::size_t>(l)], e.name, item);
        if (e.IsEmptyItem(item)) {
          // A cell that is meant to be empty may be absent or hold an empty text.
          if (t && !t->empty()) r.errors.push_back(where + ": must be empty");
          continue;
        }
        if (!t) {
          // A missing text is an error in the fallback language and in a required entry; elsewhere
          // it is just counted, since Cell puts the fallback there.
          if (l == fb) {
            r.errors.push_back(where + ": the " + fbCode + " text is missing");
          } else if (e.required) {
            r.errors.push_back(where + ": missing, and this entry has no fallback");
          } else {
            ++r.missingTexts[static_cast<std::size_t>(l)];
            auto& names = r.missingEntries[static_cast<std::size_t>(l)];
            // Comparing with the last name is enough, because the items of one entry are handled
            // one after another. With items 0 and 4 missing, the texts go up by 2 and the entry is
            // listed once.
            if (names.empty() || names.back() != e.name) names.push_back(e.name);
          }
          continue;
        }
        // To leave a text untranslated, its slot has to be unset. An empty text would be taken by
        // Cell as it is and hide the fallback.
        if (t->empty()) {
          r.errors.push_back(where + ": empty");
          continue;
        }
        checkCommonRules(where, e, item, *t);
        checkSystematic(where, e, item, code, *t);
        CheckPunctuation(where, code, *t, r.errors);
        // The small margin absorbs rounding: sums of widths such as 0.32 and 0.6 are not exact in
        // binary, and a text that just fits should pass.
        if (e.budget > 0 && TextWidth(*t) > e.budget + 1e-9)
          r.errors.push_back(where + ": " + Ems(TextWidth(*t)) + " em wide, over its budget of " + Ems(e.budget) + " em");
        if (auto it = e.sameAs.find(item); it != e.sameAs.end()) {
          const Entry* other = schema.Find(it->second);
          // The comparison is with item 0 of the other entry in the same language. If that text is
          // missing, nothing is reported at this cell.
          const std::string* o = other ? lookup(data.languages[static_cast<std::size_t>(l)], other->name, 0) : nullptr;
          if (!other) {
            r.errors.push_back(where + ": sameAs names the unknown entry " + it->second);
          } else if (o && *o != *t) {
            r.errors.push_back(where + ": must be the same text as " + other->name);
          }
        }
        if (l == fb) {
          if (auto it = e.english.find(item); it != e.english.end() && *t != it->second)
            r.errors.push_back(where + ": must read exactly \"" + it->second + "\"");
          if (auto it = e.englishContains.find(item); it != e.englishContains.end())
            for (const std::string& s : it->second)
              if (t->find(s) == std::string::npos) r.errors.push_back(where + ": must contain \"" + s + "\"");
          // The checks after this compare with the fallback text, so that language is done here.
          continue;
        }
        // The missing text is reported when the loop reaches the fallback language, so there is no
        // second message for each translation.
        if (!english) continue;
        if (Count(*t, "\n") != Count(*english, "\n"))
          r.errors.push_back(where + ": " + std::to_string(Count(*t, "\n")) + " line breaks, the " + fbCode + " text has " +
                             std::to_string(Count(*english, "\n")));
        // Both the tags and their order must match, so a translation that swaps two different tags
        // is reported.
        if (Tags(*t) != Tags(*english)) r.errors.push_back(where + ": its tags differ from the " + fbCode + " text");
        if (!EndsLike(*english, *t)) r.errors.push_back(where + ": must end with a colon like the " + fbCode + " text");
        // Counts from 16 bytes, since short words and names are often the same in two languages.
        // It is a warning and not an error, and systematic names are left out because they may
        // rightly be equal.
        if (*t == *english && english->size() >= 16 && e.systematic.empty())
          r.warnings.push_back(where + ": the same as the " + fbCode + " text");
      }
    }
  }
  // Runs over the complete data and adds to the same list of errors, so its messages come after
  // those of the single cells.
  CheckGlossary(data, r);
  return r;
}

}  // namespace texttable
