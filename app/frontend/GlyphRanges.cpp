/*
 * Collects the distinct characters that text needs and turns them into glyph ranges. Text is
 * decoded one code point at a time and passes through Insert(), which drops control characters and
 * sorts the rest into two ordered sets, split at 0xFFFF. NeedsCjk() looks at both sets, Ranges()
 * at the lower one alone.
 */
#include "frontend/GlyphRanges.h"

#include "frontend/TextLayout.h"

namespace Frontend {

GlyphSet::GlyphSet() {
  for (char32_t c = 0x20; c <= 0x7E; ++c) codepoints_.insert(c);
  // What the front end itself draws: the ellipsis and the replacement mark.
  codepoints_.insert(0x2026);
  codepoints_.insert(0xFFFD);
}

void GlyphSet::AddText(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t next = i;
    const char32_t cp = DecodeUtf8(s, i, next);
    i = next;
    Add(cp);
  }
}

void GlyphSet::Add(char32_t cp) { Insert(cp); }

// False means either already present or refused, so a caller that rebuilds on true does not loop
// over control characters.
bool GlyphSet::Insert(char32_t cp) {
  // Control characters are layout, not glyphs.
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp > 0x10FFFF) return false;
  if (cp > 0xFFFF) return astral_.insert(cp).second;
  return codepoints_.insert(cp).second;
}

bool IsCjkCodepoint(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) ||  // Hangul jamo
         (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, punctuation, kana, Han
         (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF) ||  // Hangul
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
         (cp >= 0x20000 && cp <= 0x3FFFF);  // Han extensions B and later
}

bool GlyphSet::NeedsCjk() const {
  // No CJK range starts below 0x1100, so the search can skip the Latin characters.
  for (auto it = codepoints_.lower_bound(0x1100); it != codepoints_.end(); ++it)
    if (IsCjkCodepoint(*it)) return true;
  for (char32_t cp : astral_)
    if (IsCjkCodepoint(cp)) return true;
  return false;
}

// Relies on the set's ascending order to merge neighbours: 0x41, 0x42, 0x43, 0x2026 becomes 0x41,
// 0x43, 0x2026, 0x2026, 0.
std::vector<std::uint16_t> GlyphSet::Ranges() const {
  std::vector<std::uint16_t> out;
  bool open = false;
  char32_t first = 0;
  char32_t last = 0;
  for (char32_t cp : codepoints_) {
    if (cp > 0xFFFF) break;
    if (open && cp == last + 1) {
      last = cp;
      continue;
    }
    if (open) {
      out.push_back(static_cast<std::uint16_t>(first));
      out.push_back(static_cast<std::uint16_t>(last));
    }
    first = last = cp;
    open = true;
  }
  if (open) {
    out.push_back(static_cast<std::uint16_t>(first));
    out.push_back(static_cast<std::uint16_t>(last));
  }
  out.push_back(0);
  return out;
}

}  // namespace Frontend
