/*
 * Turns a label's string into runs of one style, or into plain text with the tags removed.
 * ParseRich drives the work: Tokenise cuts the string into literals and tags, Match pairs the
 * tags, and a last pass tracks the style in force while it appends text. The tokens are views into
 * the caller's string, so that string must stay alive during the call; the resulting spans own
 * their text.
 */
#include "Engine/UI/Text.h"

#include <cstdint>

namespace Engine {

namespace {

enum class TagKind { Bold, Italic, Size, Color };

struct Token {
  enum class Type { Literal, Open, Close } type = Type::Literal;
  TagKind kind = TagKind::Bold;
  std::string_view raw;  // the characters as typed
  Color color;           // Open Color
  int size = 0;          // Open Size
  // Set by Match on both halves of a pair; a tag left at false is printed from raw.
  bool matched = false;
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\''))) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// Four digits at most keep n at 9999 or below, so it cannot overflow. Zero is refused because a
// span size of 0 already stands for the label's fontSize.
bool ParseSize(std::string_view v, int& out) {
  v = Unquote(v);
  if (v.empty() || v.size() > 4) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n <= 0) return false;
  out = n;
  return true;
}

// Reads the tag body between '<' and '>'.
bool ParseTag(std::string_view body, Token& t) {
  bool closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body;
  std::string_view value;
  std::size_t eq = body.find('=');
  if (eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
  }
  TagKind kind;
  if (EqualsNoCase(name, "b")) {
    kind = TagKind::Bold;
  } else if (EqualsNoCase(name, "i")) {
    kind = TagKind::Italic;
  } else if (EqualsNoCase(name, "size")) {
    kind = TagKind::Size;
  } else if (EqualsNoCase(name, "color")) {
    kind = TagKind::Color;
  } else {
    return false;
  }
  t.kind = kind;
  if (closing) {
    // A closing tag takes no value, so /size=3 is refused and stays text.
    if (eq != std::string_view::npos) return false;
    t.type = Token::Type::Close;
    return true;
  }
  t.type = Token::Type::Open;
  switch (kind) {
    case TagKind::Bold:
    case TagKind::Italic:
      return eq == std::string_view::npos;
    case TagKind::Size:
      return eq != std::string_view::npos && ParseSize(value, t.size);
    case TagKind::Color:
      return eq != std::string_view::npos && Text::ParseColor(Unquote(value), t.color);
  }
  return false;
}

// literalStart marks the first character not yet in a token. A '<' that starts no valid tag is
// stepped over and joins the surrounding literal, so the raw parts joined together give back s in
// full.
std::vector<Token> Tokenise(std::string_view s) {
  std::vector<Token> out;
  std::size_t literalStart = 0;
  std::size_t i = 0;
  auto flushLiteral = [&](std::size_t end) {
    if (end > literalStart) {
      Token t;
      t.raw = s.substr(literalStart, end - literalStart);
      out.push_back(t);
    }
  };
  while (i < s.size()) {
    if (s[i] == '<') {
      std::size_t close = s.find('>', i + 1);
      // A tag never spans another '<'.
      std::size_t nextOpen = s.find('<', i + 1);
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
        Token t;
        if (ParseTag(s.substr(i + 1, close - i - 1), t)) {
          flushLiteral(i);
          t.raw = s.substr(i, close - i + 1);
          out.push_back(t);
          i = close + 1;
          literalStart = i;
          continue;
        }
      }
    }
    ++i;
  }
  flushLiteral(s.size());
  return out;
}

// A closing tag matches the innermost open tag when that is of its kind; anything left over is
// shown as typed.
void Match(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.type == Token::Type::Open) {
      open.push_back(i);
    } else if (t.type == Token::Type::Close) {
      // An open tag that is never closed stays on top and blocks those outside it: for b, i, text,
      // /b the closing b meets i, and all three tags are shown as typed.
      if (!open.empty() && tokens[open.back()].kind == t.kind) {
        tokens[open.back()].matched = true;
        t.matched = true;
        open.pop_back();
      }
    }
  }
}

struct NamedColor {
  const char* name;
  std::uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

}  // namespace

bool Text::ParseColor(std::string_view v, Color& out) {
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    int d[8] = {};
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
      d[i] = HexDigit(v[i]);
      if (d[i] < 0) return false;
    }
    int r, g, b, a = 255;
    if (v.size() <= 4) {
      // A short digit stands for itself doubled: f gives 15 * 17 = 255 and 8 gives 136, the same
      // as 88.
      r = d[0] * 17;
      g = d[1] * 17;
      b = d[2] * 17;
      if (v.size() == 4) a = d[3] * 17;
    } else {
      r = d[0] * 16 + d[1];
      g = d[2] * 16 + d[3];
      b = d[4] * 16 + d[5];
      if (v.size() == 8) a = d[6] * 16 + d[7];
    }
    out = Color::FromBytes(r, g, b, a);
    return true;
  }
  for (const NamedColor& c : kNamedColors) {
    if (EqualsNoCase(v, c.name)) {
      // Red is the top byte of the three: 0xffa500 gives 255, 165, 0.
      out = Color::FromBytes(static_cast<int>((c.rgb >> 16) & 0xff), static_cast<int>((c.rgb >> 8) & 0xff),
                             static_cast<int>(c.rgb & 0xff));
      return true;
    }
  }
  return false;
}

std::vector<Text::RichSpan> Text::ParseRich(std::string_view s, Color base) {
  std::vector<Token> tokens = Tokenise(s);
  Match(tokens);

  std::vector<RichSpan> out;
  // The first entries are the base style. Matched tags nest properly, so each pop removes what its
  // own open tag pushed and the base entries stay.
  std::vector<Color> colors{base};
  std::vector<int> sizes{0};
  // Depths rather than flags: closing an inner bold must leave an outer one in force.
  int bold = 0;
  int italic = 0;
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    RichSpan span;
    span.color = colors.back();
    span.bold = bold > 0;
    span.italic = italic > 0;
    span.size = sizes.back();
    // Neighbours can be equal when a tag repeats the current style, or when an unmatched tag has
    // split the text.
    if (!out.empty() && out.back().color == span.color && out.back().bold == span.bold &&
        out.back().italic == span.italic && out.back().size == span.size) {
      out.back().text.append(piece);
      return;
    }
    span.text.assign(piece);
    out.push_back(std::move(span));
  };

  for (const Token& t : tokens) {
    // An unmatched tag goes through append like any text, so it takes the style around it.
    if (t.type == Token::Type::Literal || !t.matched) {
      append(t.raw);
      continue;
    }
    const bool opening = t.type == Token::Type::Open;
    switch (t.kind) {
      case TagKind::Bold:
        bold += opening ? 1 : -1;
        break;
      case TagKind::Italic:
        italic += opening ? 1 : -1;
        break;
      case TagKind::Size:
        if (opening) {
          sizes.push_back(t.size);
        } else {
          sizes.pop_back();
        }
        break;
      case TagKind::Color:
        if (opening) {
          // Scaled by the base alpha alone, not by an enclosing colour tag: tag alpha 0.5 on base
          // alpha 0.5 gives 0.25 at any depth.
          colors.push_back(t.color.WithAlpha(t.color.a * base.a));
        } else {
          colors.pop_back();
        }
        break;
    }
  }
  return out;
}

std::string Text::StripRich(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // The base colour has no effect here, as only the text of the spans is used.
  for (const RichSpan& span : ParseRich(s, Color::white())) out += span.text;
  return out;
}

std::string Text::displayText() const { return supportRichText ? StripRich(text) : text; }

std::vector<Text::RichSpan> Text::spans() const {
  if (supportRichText) return ParseRich(text, color);
  std::vector<RichSpan> out;
  if (!text.empty()) {
    RichSpan span;
    span.text = text;
    span.color = color;
    out.push_back(std::move(span));
  }
  return out;
}

}  // namespace Engine
