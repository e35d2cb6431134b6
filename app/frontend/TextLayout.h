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
  // What shrinking did: every size was multiplied by `scale` (and raised to the minimum), so
  // the label's own size became `px`.
  float scale = 1.0f;
  float px = 0.0f;
  bool fits = true;        // every line within the box's width and the block within its height
  bool brokeWord = false;  // a word was split because it did not fit a line even at the minimum
  bool clipped = false;    // draw clipped to `clipRect`: the text is larger than its box
  Engine::Rect clipRect;
};

struct TextLayoutInput {
  float fontPx = 16.0f;        // the label's fontSize in pixels
  float pxPerFontUnit = 1.0f;  // for the <size=n> spans
  Engine::Rect box;            // window pixels, top-left corner, y down
  Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
  bool wrap = true;            // break lines wider than the box (at word boundaries)
  // Shrink the text until it fits the box, no glyph below minPx (texts smaller than that are
  // drawn at minPx). Without it a word wider than the box is broken at once.
  bool shrinkToFit = false;
  float minPx = 10.0f;
  bool clip = true;            // text still larger than the box is clipped to it
};

// The smallest text size for labels: 20 reference pixels, 10 window pixels in a 540 x 960
// window, scaled with the window as the layout is. screenPxPerWindowPx is ScreenMapping::scale.
inline constexpr float kMinTextScreenPx = 20.0f;
inline float MinTextPx(float screenPxPerWindowPx) {
  return screenPxPerWindowPx > 0.0f ? kMinTextScreenPx / screenPxPerWindowPx : kMinTextScreenPx;
}

// Lays the spans out in the box: lines wrap at spaces and hyphens (CJK between characters, with
// the no-break rules for punctuation and small kana, Latin and digit runs kept whole), "\n"
// breaks, and the block is aligned as the anchor says. With shrinkToFit the size is the largest
// at which the text fits; a word is broken only when it does not fit a line by itself even at
// the minimum, and what still does not fit is clipped to the box.
TextLayoutResult LayoutText(const std::vector<Engine::Text::RichSpan>& spans, const TextLayoutInput& in,
                            const GlyphMetrics& metrics);

// Decodes UTF-8; invalid bytes become U+FFFD. `next` receives the byte index after the
// code point.
char32_t DecodeUtf8(std::string_view s, std::size_t at, std::size_t& next);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace Frontend
