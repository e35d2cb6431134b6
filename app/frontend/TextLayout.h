#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAnchor.h"

namespace Frontend {

// Sizes of glyphs at a pixel size; the front end answers from its font atlas, tests with fakes.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t codepoint, float px, bool bold) const = 0;
  // Baseline to baseline.
  virtual float LineHeight(float px) const { return px * 1.17f; }
  // Top of the line box to the baseline.
  virtual float Ascent(float px) const { return px * 0.93f; }
};

// One draw call of a laid-out label: a piece of one rich-text span on one line.
struct PlacedRun {
  std::string text;  // UTF-8
  float x = 0.0f;    // left edge, window pixels
  float y = 0.0f;    // top of the glyph box (baseline - ascent)
  float width = 0.0f;
  float size = 0.0f;  // pixels
  Engine::Color color;
  bool bold = false;
  bool italic = false;
  int line = 0;
};

struct TextLayoutResult {
  std::vector<PlacedRun> runs;
  int lineCount = 0;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // all lines
  // Where the next typed character would go: top-left of its box, and its height.
  Engine::Vector2 caret;
  float caretHeight = 0.0f;
};

struct TextLayoutInput {
  float fontPx = 16.0f;        // the label's fontSize in pixels
  float pxPerFontUnit = 1.0f;  // for the <size=n> spans
  Engine::Rect box;            // window pixels, top-left corner, y down
  Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
  bool wrap = true;            // break lines wider than the box (at spaces, else anywhere)
};

// Lays the spans out in the box: lines wrap at spaces (and between CJK characters), "\n" breaks,
// the block is aligned as the anchor says, and text that does not fit overflows the box rather
// than vanishing.
TextLayoutResult LayoutText(const std::vector<Engine::Text::RichSpan>& spans, const TextLayoutInput& in,
                            const GlyphMetrics& metrics);

// Decodes UTF-8; invalid bytes become U+FFFD. `next` receives the byte index after the
// code point.
char32_t DecodeUtf8(std::string_view s, std::size_t at, std::size_t& next);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace Frontend
