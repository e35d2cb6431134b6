#include "frontend/TextLayout.h"

#include <algorithm>

namespace Frontend {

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

struct Glyph {
  int span = 0;
  std::size_t begin = 0;  // bytes in the span's text
  std::size_t end = 0;
  char32_t cp = 0;
  float advance = 0.0f;
  float px = 0.0f;
};

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

struct Line {
  std::vector<Glyph> glyphs;
  float width = 0.0f;  // trailing spaces excluded
  float maxPx = 0.0f;
};

float TrimmedWidth(const std::vector<Glyph>& g) {
  std::size_t n = g.size();
  while (n > 0 && IsSpace(g[n - 1].cp)) --n;
  float w = 0.0f;
  for (std::size_t i = 0; i < n; ++i) w += g[i].advance;
  return w;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<Engine::Text::RichSpan>& spans, const TextLayoutInput& in,
                            const GlyphMetrics& metrics) {
  TextLayoutResult out;
  const float maxWidth = in.box.width;
  const bool wrap = in.wrap && maxWidth > 0.0f;

  std::vector<Line> lines(1);
  // Index in the current line just after the last place a break may go.
  std::size_t breakAt = 0;
  bool wrappedLine = false;  // the current line was started by wrapping
  auto finishLine = [&](Line& l) {
    l.width = TrimmedWidth(l.glyphs);
    if (l.maxPx <= 0.0f) l.maxPx = in.fontPx;
  };
  float x = 0.0f;
  for (std::size_t si = 0; si < spans.size(); ++si) {
    const Engine::Text::RichSpan& span = spans[si];
    const float px = span.size > 0 ? static_cast<float>(span.size) * in.pxPerFontUnit : in.fontPx;
    std::string_view s = span.text;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t next = i;
      const char32_t cp = DecodeUtf8(s, i, next);
      Glyph g{static_cast<int>(si), i, next, cp, 0.0f, px};
      i = next;
      if (cp == '\r') continue;
      Line* line = &lines.back();
      if (cp == '\n') {
        line->maxPx = std::max(line->maxPx, px);
        finishLine(*line);
        lines.emplace_back();
        breakAt = 0;
        wrappedLine = false;
        x = 0.0f;
        continue;
      }
      g.advance = metrics.Advance(cp, px, span.bold);
      if (wrap && !IsSpace(cp) && x + g.advance > maxWidth + 0.01f && !line->glyphs.empty()) {
        // Move what follows the last break opportunity to a new line (the whole word), or
        // break the word itself when it alone is wider than the box.
        std::vector<Glyph> carry;
        if (breakAt > 0) {
          carry.assign(line->glyphs.begin() + static_cast<std::ptrdiff_t>(breakAt), line->glyphs.end());
          line->glyphs.resize(breakAt);
        }
        finishLine(*line);
        lines.emplace_back();
        line = &lines.back();
        x = 0.0f;
        for (const Glyph& c : carry) {
          line->glyphs.push_back(c);
          line->maxPx = std::max(line->maxPx, c.px);
          x += c.advance;
        }
        breakAt = 0;
        wrappedLine = true;
      }
      if (IsSpace(cp) && line->glyphs.empty() && wrappedLine) {
        // A wrapped line does not start with the space it broke at.
        continue;
      }
      if (BreaksAnywhere(cp) && !line->glyphs.empty()) breakAt = line->glyphs.size();
      line->glyphs.push_back(g);
      line->maxPx = std::max(line->maxPx, px);
      x += g.advance;
      if (IsSpace(cp) || BreaksAnywhere(cp)) breakAt = line->glyphs.size();
    }
  }
  finishLine(lines.back());

  // Block size and alignment.
  float blockHeight = 0.0f;
  for (const Line& l : lines) {
    blockHeight += metrics.LineHeight(l.maxPx);
    out.width = std::max(out.width, l.width);
  }
  out.height = blockHeight;
  out.lineCount = static_cast<int>(lines.size());
  const int row = static_cast<int>(in.alignment) / 3;
  const int col = static_cast<int>(in.alignment) % 3;
  float top = in.box.y;
  if (row == 1) top = in.box.y + (in.box.height - blockHeight) * 0.5f;
  if (row == 2) top = in.box.y + in.box.height - blockHeight;

  float lineTop = top;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    const float lh = metrics.LineHeight(l.maxPx);
    const float baseline = lineTop + metrics.Ascent(l.maxPx);
    float left = in.box.x;
    if (col == 1) left = in.box.x + (in.box.width - l.width) * 0.5f;
    if (col == 2) left = in.box.x + in.box.width - l.width;
    float pen = left;
    PlacedRun* run = nullptr;
    int runSpan = -1;
    for (const Glyph& g : l.glyphs) {
      if (run == nullptr || g.span != runSpan) {
        const Engine::Text::RichSpan& sp = spans[static_cast<std::size_t>(g.span)];
        PlacedRun r;
        r.x = pen;
        r.y = baseline - metrics.Ascent(g.px);
        r.size = g.px;
        r.color = sp.color;
        r.bold = sp.bold;
        r.italic = sp.italic;
        r.line = static_cast<int>(li);
        out.runs.push_back(std::move(r));
        run = &out.runs.back();
        runSpan = g.span;
      }
      run->text.append(spans[static_cast<std::size_t>(g.span)].text, g.begin, g.end - g.begin);
      run->width += g.advance;
      pen += g.advance;
    }
    if (li + 1 == lines.size()) {
      out.caret = {pen, baseline - metrics.Ascent(l.maxPx)};
      out.caretHeight = l.maxPx;
    }
    lineTop += lh;
  }
  // Runs made only of spaces draw nothing.
  std::erase_if(out.runs, [](const PlacedRun& r) {
    return std::all_of(r.text.begin(), r.text.end(), [](char c) { return c == ' ' || c == '\t'; });
  });
  return out;
}

}  // namespace Frontend
