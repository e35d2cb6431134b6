#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Frontend {

// The characters a font atlas must hold: printable ASCII (numbers, formatters, typed names)
// plus every character of the texts given. Not whole Unicode blocks: a text table in ten
// languages needs a few thousand glyphs, not the 20,000 of the CJK block. Characters beyond the
// Basic Multilingual Plane (Han extensions in element names) are kept apart: ImGui's 16-bit
// ranges cannot name them, so the font manager draws them into the atlas itself.
class GlyphSet {
 public:
  GlyphSet();

  void AddText(std::string_view utf8);
  void Add(char32_t codepoint);
  // True when the code point was new.
  bool Insert(char32_t codepoint);
  bool Contains(char32_t codepoint) const { return codepoints_.count(codepoint) != 0; }
  const std::set<char32_t>& codepoints() const { return codepoints_; }
  // The Basic Multilingual Plane characters (those of Ranges()).
  std::size_t size() const { return codepoints_.size(); }
  const std::set<char32_t>& astral() const { return astral_; }
  // Any character of a script the CJK font covers (Han, kana, Hangul, CJK punctuation).
  bool NeedsCjk() const;

  // Runs of consecutive code points as inclusive [first, last] pairs, ascending, ending with a
  // 0 (ImGui's glyph-range format). Only the Basic Multilingual Plane is kept.
  std::vector<std::uint16_t> Ranges() const;

 private:
  std::set<char32_t> codepoints_;
  std::set<char32_t> astral_;
};

// Whether a code point is drawn from the CJK font.
bool IsCjkCodepoint(char32_t cp);

}  // namespace Frontend
