/*
 * Lays styled text out in a box and converts between UTF-8 and code points. LayoutText decodes the
 * spans into one glyph list, FindBreaks grades the gap before each glyph as a place to break, and
 * Fitter fills lines greedily at a given scale and breaking mode. LayoutText tries modes and
 * scales until a trial fits, or settles for broken words, then aligns the lines and joins
 * neighbouring glyphs of one span into runs. Widths and heights come from the caller's
 * GlyphMetrics; y grows downwards.
 */
#include "frontend/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace Frontend {

// i must be inside s. next ends up past i in every case, so a loop over damaged text still moves
// on. For E2 82 AC, cp goes 0x02, 0x82, 0x20AC.
char32_t DecodeUtf8(std::string_view s, std::size_t i, std::size_t& next) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](std::size_t k) {
    return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
  };
  if (b0 < 0x80) {
    next = i + 1;
    return b0;
  }
  int len = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    next = i + 1;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    // A sequence cut short consumes just the bytes that belonged to it: E2 82 41 gives 0xFFFD, and
    // the 41 is read next as "A".
    if (!cont(i + static_cast<std::size_t>(k))) {
      next = i + static_cast<std::size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
  }
  next = i + static_cast<std::size_t>(len);
  // Overlong forms, surrogates and out-of-range values are not characters.
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

// The lead byte tells the length and each byte after it carries six bits: 0x20AC becomes E2 82 AC.
// cp is not checked, so it must be a valid code point.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

namespace {

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// The no-break space 0xA0 is not among them, so it makes no word boundary and is not trimmed at a
// line end.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool In(char32_t cp, std::initializer_list<char32_t> set) {
  return std::find(set.begin(), set.end(), cp) != set.end();
}

// Letters, digits and ideographs: no punctuation rule concerns them (the common case, checked
// before the lists).
bool PlainLetter(char32_t cp) {
  // Must stay clear of the characters in the lists below, since the line rules return before
  // looking at them; the kana and CJK punctuation from 0x3000 to 0x33FF are therefore not covered
  // here.
  return (cp >= U'0' && cp <= U'9') || (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z') ||
         (cp >= 0xC0 && cp <= 0x1FFF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         cp >= 0x20000;
}

// Closing punctuation after which a CJK line may well end.
bool IsClosingPunct(char32_t cp) {
  if (PlainLetter(cp)) return false;
  return In(cp, {U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}', 0xBB, 0x2019, 0x201D, 0x2026, 0x2025,
                 0x203C, 0x2047, 0x2048, 0x2049, 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015,
                 0x3017, 0x3019, 0x301B, 0x301E, 0x301F, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F,
                 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64});
}

bool IsSmallKana(char32_t cp) {
  return In(cp, {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096,
                 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6}) ||
         (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF67 && cp <= 0xFF70);
}

// No line starts with these: closing punctuation, iteration and length marks, middle dots,
// small kana.
bool NoLineStart(char32_t cp) {
  if (PlainLetter(cp)) return false;
  return IsClosingPunct(cp) || IsSmallKana(cp) ||
         In(cp, {0xB7, 0x3003, 0x3005, 0x3006, 0x301C, 0x303B, 0x309D, 0x309E, 0x30A0, 0x30FB, 0x30FC, 0x30FD,
                 0x30FE, 0xFF05, 0xFF5E, 0xFF65});
}

// No line ends with opening punctuation.
bool NoLineEnd(char32_t cp) {
  if (PlainLetter(cp)) return false;
  return In(cp, {U'(', U'[', U'{', 0xA1, 0xAB, 0xBF, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
                 0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62});
}

// How good a place the gap before a character is for a line break.
enum class Break : std::uint8_t { None, Weak, Strong };

struct Glyph {
  int span = 0;
  std::size_t begin = 0;  // bytes in the span's text
  std::size_t end = 0;
  char32_t cp = 0;
  float basePx = 0.0f;
  bool bold = false;
  bool newline = false;
  Break before = Break::None;
};

// Grades gaps over the joined glyph list, so a change of span inside a word gives no break. A
// space or a character barred from line starts gets none before it, which leaves spaces at the end
// of the upper line.
void FindBreaks(std::vector<Glyph>& g) {
  int lastInk = -1;  // last character that is not a space, on this line
  for (std::size_t i = 0; i < g.size(); ++i) {
    Glyph& cur = g[i];
    if (cur.newline) {
      lastInk = -1;
      continue;
    }
    if (i > 0 && !g[i - 1].newline && !IsSpace(cur.cp) && !NoLineStart(cur.cp)) {
      const char32_t prev = g[i - 1].cp;
      // Looks past spaces to the last visible character, so an opening bracket is not left at a
      // line end even when a space follows it.
      const bool openerBefore = lastInk >= 0 && NoLineEnd(g[static_cast<std::size_t>(lastInk)].cp);
      if (IsSpace(prev)) {
        if (lastInk >= 0 && !openerBefore) cur.before = Break::Strong;
      } else if (!openerBefore) {
        // A hyphen counts after a non-space: "well-known" may break before "k", but in "a -5" the
        // sign stays with its digit.
        if (prev == 0x200B || ((prev == U'-' || prev == 0x2010) && i >= 2 && !IsSpace(g[i - 2].cp))) {
          cur.before = Break::Strong;
        } else if (BreaksAnywhere(prev) || BreaksAnywhere(cur.cp)) {
          // Next to CJK text other gaps will do too, but one after closing or before opening
          // punctuation reads better and ranks higher.
          cur.before = IsClosingPunct(prev) || NoLineEnd(cur.cp) ? Break::Strong : Break::Weak;
        }
      }
    }
    if (!IsSpace(cur.cp)) lastInk = static_cast<int>(i);
  }
}

// Where a line may break: at word boundaries only, only at spaces and punctuation (the nicer
// lines for CJK when they fit), or anywhere once a word is wider than the line.
enum class Mode { Strong, Normal, Anywhere };

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0.0f;  // trailing spaces excluded
  float maxPx = 0.0f;
};

// Result of one Run. advance and px are indexed like the glyph list; LayoutText reuses two of
// these, so the buffers keep their memory.
struct Trial {
  std::vector<Line> lines;
  std::vector<float> advance;
  std::vector<float> px;
  float width = 0.0f;
  float height = 0.0f;
  bool fits = true;
  bool brokeWord = false;
};

class Fitter {
 public:
  Fitter(const std::vector<Glyph>& glyphs, const TextLayoutInput& in, const GlyphMetrics& metrics)
      : g_(glyphs), in_(in), m_(metrics) {}

  // When shrinking, minPx is a floor for each glyph: at scale 0.2 a 40 px glyph would be 8 but
  // stays at a minPx of 10.
  float Px(const Glyph& g, float scale) const {
    const float px = g.basePx * scale;
    return in_.shrinkToFit ? std::max(px, in_.minPx) : px;
  }

  void Run(float scale, Mode mode, Trial& t) const {
    const float maxWidth = in_.box.width;
    const bool wrap = in_.wrap && maxWidth > 0.0f;
    const Break need = mode == Mode::Strong ? Break::Strong : Break::Weak;
    t.lines.clear();
    t.advance.assign(g_.size(), 0.0f);
    t.px.assign(g_.size(), 0.0f);
    t.brokeWord = false;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // 0: none on this line
    float x = 0.0f;
    float lineMax = 0.0f;
    auto close = [&](std::size_t end, float emptyPx) {
      Line l;
      l.begin = lineStart;
      l.end = end;
      std::size_t inked = end;
      while (inked > lineStart && IsSpace(g_[inked - 1].cp)) --inked;
      for (std::size_t k = lineStart; k < inked; ++k) l.width += t.advance[k];
      l.maxPx = lineMax > 0.0f ? lineMax : emptyPx;
      t.lines.push_back(l);
    };
    for (std::size_t i = 0; i < g_.size(); ++i) {
      const Glyph& g = g_[i];
      const float px = Px(g, scale);
      t.px[i] = px;
      if (g.newline) {
        lineMax = std::max(lineMax, px);
        close(i, px);
        lineStart = i + 1;
        lastBreak = 0;
        x = 0.0f;
        lineMax = 0.0f;
        continue;
      }
      const float adv = m_.Advance(g.cp, px, g.bold);
      t.advance[i] = adv;
      // Break values are ordered, so Weak accepts Strong too. The gap is noted before the width
      // test, so it can be used at once if this glyph overflows.
      if (i > lineStart && g.before >= need) lastBreak = i;
      // Spaces may hang over the edge, and the first glyph of a line stays whatever its width.
      // With glyphs 10 wide and a width of 50, "ab cdef" overflows at "e"; the line closes before
      // "c" with width 20, and "cd" moves down as 20.
      if (wrap && !IsSpace(g.cp) && i > lineStart && x + adv > maxWidth + 0.01f) {
        std::size_t at = 0;
        if (lastBreak > lineStart) {
          at = lastBreak;
        } else if (mode == Mode::Anywhere) {
          at = i;
          t.brokeWord = true;
        }
        if (at > 0) {
          close(at, px);
          lineStart = at;
          lastBreak = 0;
          x = 0.0f;
          lineMax = 0.0f;
          for (std::size_t k = at; k < i; ++k) {
            x += t.advance[k];
            lineMax = std::max(lineMax, t.px[k]);
          }
        }
      }
      x += adv;
      lineMax = std::max(lineMax, px);
    }
    // The last line has no break to close it. Empty text, or text ending in a newline, gets an
    // empty line here with the height of the base font.
    close(g_.size(), Px(Glyph{0, 0, 0, 0, in_.fontPx}, scale));
    t.width = 0.0f;
    t.height = 0.0f;
    for (const Line& l : t.lines) {
      t.width = std::max(t.width, l.width);
      t.height += m_.LineHeight(l.maxPx);
    }
    // A box side of zero or less sets no limit.
    t.fits = (maxWidth <= 0.0f || t.width <= maxWidth + 0.01f) &&
             (in_.box.height <= 0.0f || t.height <= in_.box.height + 0.01f);
  }

 private:
  const std::vector<Glyph>& g_;
  const TextLayoutInput& in_;
  const GlyphMetrics& m_;
};

}  // namespace

TextLayoutResult LayoutText(const std::vector<Engine::Text::RichSpan>& spans, const TextLayoutInput& in,
                            const GlyphMetrics& metrics) {
  TextLayoutResult out;
  std::vector<Glyph> glyphs;
  float maxBasePx = 0.0f;
  for (std::size_t si = 0; si < spans.size(); ++si) {
    const Engine::Text::RichSpan& span = spans[si];
    const float px = span.size > 0 ? static_cast<float>(span.size) * in.pxPerFontUnit : in.fontPx;
    std::string_view s = span.text;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t next = i;
      const char32_t cp = DecodeUtf8(s, i, next);
      Glyph g{static_cast<int>(si), i, next, cp, px, span.bold, cp == '\n'};
      i = next;
      if (cp == '\r') continue;
      glyphs.push_back(g);
      maxBasePx = std::max(maxBasePx, px);
    }
  }
  FindBreaks(glyphs);
  bool hasStrong = false;
  bool hasWeak = false;
  for (const Glyph& g : glyphs) {
    hasStrong = hasStrong || g.before == Break::Strong;
    hasWeak = hasWeak || g.before == Break::Weak;
  }

  const Fitter fitter(glyphs, in, metrics);
  Trial best;
  Trial scratch;
  float scale = 1.0f;
  // Spaces and punctuation first when the text also has weaker places to break.
  auto fitAt = [&](float s, Trial& t) {
    // With just one kind of break in the text the strict pass has nothing to add.
    if (hasStrong && hasWeak) {
      fitter.Run(s, Mode::Strong, t);
      if (t.fits) return true;
    }
    fitter.Run(s, Mode::Normal, t);
    return t.fits;
  };
  if (!in.shrinkToFit) {
    // Anywhere still prefers real breaks and splits a word when its line has none.
    if (!(hasStrong && hasWeak) || !fitAt(1.0f, best)) fitter.Run(1.0f, Mode::Anywhere, best);
  } else if (!fitAt(1.0f, best)) {
    const float minScale = maxBasePx > in.minPx ? in.minPx / maxBasePx : 1.0f;
    // The smallest size is tried before searching: if even that fails, there is nothing to search
    // for.
    if (minScale >= 1.0f || !fitAt(minScale, scratch)) {
      // Not even at the minimum: words that do not fit a line by themselves are broken.
      scale = minScale;
      fitter.Run(scale, Mode::Anywhere, best);
    } else {
      // The largest size that fits, to a quarter pixel.
      float lo = minScale;
      float hi = 1.0f;
      std::swap(best, scratch);
      // best holds the trial measured at lo, which fits, and hi is a scale that did not. With 40
      // px text and a minimum of 10 the 30 px range halves seven times, to 0.23.
      while ((hi - lo) * maxBasePx > 0.25f) {
        const float mid = (lo + hi) * 0.5f;
        if (fitAt(mid, scratch)) {
          lo = mid;
          std::swap(best, scratch);
        } else {
          hi = mid;
        }
      }
      scale = lo;
    }
  }
  const std::vector<Line>& lines = best.lines;
  out.scale = scale;
  out.px = fitter.Px(Glyph{0, 0, 0, 0, in.fontPx}, scale);
  out.fits = best.fits;
  out.brokeWord = best.brokeWord;
  out.clipped = in.clip && !best.fits;
  if (out.clipped) out.clipRect = in.box;
  out.width = best.width;
  out.height = best.height;
  out.lineCount = static_cast<int>(lines.size());

  // Alignment. Text taller than its box starts at the top, a line wider than it at the left, so
  // what is clipped is the end.
  const float blockHeight = best.height;
  // The alignment value counts row by row from the top left: 5 is row 1, column 2, so middle
  // right.
  int row = static_cast<int>(in.alignment) / 3;
  const int col = static_cast<int>(in.alignment) % 3;
  if (out.clipped && in.box.height > 0.0f && blockHeight > in.box.height) row = 0;
  float top = in.box.y;
  if (row == 1) top = in.box.y + (in.box.height - blockHeight) * 0.5f;
  if (row == 2) top = in.box.y + in.box.height - blockHeight;

  float lineTop = top;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    const float lh = metrics.LineHeight(l.maxPx);
    // Runs of different sizes on a line share this baseline; each run's y is its own top edge
    // above it.
    const float baseline = lineTop + metrics.Ascent(l.maxPx);
    float left = in.box.x;
    const bool overflows = out.clipped && in.box.width > 0.0f && l.width > in.box.width;
    if (col == 1 && !overflows) left = in.box.x + (in.box.width - l.width) * 0.5f;
    if (col == 2 && !overflows) left = in.box.x + in.box.width - l.width;
    float pen = left;
    PlacedRun* run = nullptr;
    int runSpan = -1;
    for (std::size_t k = l.begin; k < l.end; ++k) {
      const Glyph& g = glyphs[k];
      if (g.newline) continue;
      // Starts a run at each change of span and, as run is null again, at each new line. The
      // pointer is refreshed after push_back, which may move the runs.
      if (run == nullptr || g.span != runSpan) {
        const Engine::Text::RichSpan& sp = spans[static_cast<std::size_t>(g.span)];
        PlacedRun r;
        r.x = pen;
        r.y = baseline - metrics.Ascent(best.px[k]);
        r.size = best.px[k];
        r.color = sp.color;
        r.bold = sp.bold;
        r.italic = sp.italic;
        r.line = static_cast<int>(li);
        out.runs.push_back(std::move(r));
        run = &out.runs.back();
        runSpan = g.span;
      }
      run->text.append(spans[static_cast<std::size_t>(g.span)].text, g.begin, g.end - g.begin);
      run->width += best.advance[k];
      pen += best.advance[k];
    }
    // pen has passed trailing spaces that l.width leaves out, so the caret stands after them.
    if (li + 1 == lines.size()) {
      out.caret = {pen, baseline - metrics.Ascent(l.maxPx)};
      out.caretHeight = l.maxPx;
    }
    lineTop += lh;
  }
  // Runs made only of spaces draw nothing.
  std::erase_if(out.runs, [](const PlacedRun& r) {
    // Positions and caret are settled by now, so removing these runs shifts nothing.
    return std::all_of(r.text.begin(), r.text.end(), [](char c) { return c == ' ' || c == '\t'; });
  });
  return out;
}

}  // namespace Frontend
