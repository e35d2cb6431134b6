// Rich-text spans to draw calls: runs, positions, wrapping, alignment.
#include <gtest/gtest.h>

#include "Engine/UI/Text.h"
#include "frontend/TextLayout.h"

namespace {

using Engine::Color;
using Engine::TextAnchor;
using Frontend::LayoutText;
using Frontend::PlacedRun;
using Frontend::TextLayoutInput;

// Every character half as wide as the size, bold ones a little wider; lines as tall as the size.
class FixedMetrics : public Frontend::GlyphMetrics {
 public:
  float Advance(char32_t, float px, bool bold) const override { return px * (bold ? 0.6f : 0.5f); }
  float LineHeight(float px) const override { return px; }
  float Ascent(float px) const override { return px * 0.8f; }
};

TextLayoutInput Box(float w, float h, TextAnchor a = TextAnchor::UpperLeft, float px = 20.0f) {
  TextLayoutInput in;
  in.fontPx = px;
  in.pxPerFontUnit = 0.5f;
  in.box = Engine::Rect{100.0f, 50.0f, w, h};
  in.alignment = a;
  return in;
}

std::vector<Engine::Text::RichSpan> Spans(const std::string& text, Color base = Color::black()) {
  return Engine::Text::ParseRich(text, base);
}

TEST(TextLayout, ColourSpansBecomeAdjacentRuns) {
  const FixedMetrics m;
  const auto layout = LayoutText(Spans("<color=#ff0000>12</color> kJ <color=#00ff00>ok</color>"), Box(1000, 100), m);
  ASSERT_EQ(layout.runs.size(), 3u);
  const PlacedRun& a = layout.runs[0];
  const PlacedRun& b = layout.runs[1];
  const PlacedRun& c = layout.runs[2];
  EXPECT_EQ(a.text, "12");
  EXPECT_EQ(a.color, Color::red());
  EXPECT_EQ(b.text, " kJ ");
  EXPECT_EQ(b.color, Color::black());
  EXPECT_EQ(c.text, "ok");
  EXPECT_EQ(c.color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_FLOAT_EQ(a.x, 100.0f);
  EXPECT_FLOAT_EQ(b.x, 100.0f + 2 * 10.0f);
  EXPECT_FLOAT_EQ(c.x, 100.0f + 6 * 10.0f);
  EXPECT_FLOAT_EQ(a.y, 50.0f);  // the top of the box: baseline 16 below, ascent 16
}

TEST(TextLayout, SizeBoldAndFadedColours) {
  const FixedMetrics m;
  // <size=80> is in font units: 0.5 px each here, so 40 px against the label's 20.
  const auto layout = LayoutText(Spans("a<size=80>B</size><b>c</b>", Color{0, 0, 0, 0.5f}), Box(1000, 100), m);
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_FLOAT_EQ(layout.runs[1].size, 40.0f);
  EXPECT_TRUE(layout.runs[2].bold);
  // One baseline for the line: the big glyph's top sits higher.
  const float baseline = layout.runs[0].y + 20.0f * 0.8f;
  EXPECT_FLOAT_EQ(layout.runs[1].y + 40.0f * 0.8f, baseline);
  EXPECT_FLOAT_EQ(layout.runs[2].x, 100.0f + 10.0f + 20.0f);
  EXPECT_FLOAT_EQ(layout.height, 40.0f);
  // The tag colour is faded with the label.
  const auto faded = LayoutText(Spans("<color=#ff0000>x</color>", Color{0, 0, 0, 0.5f}), Box(1000, 100), m);
  EXPECT_FLOAT_EQ(faded.runs[0].color.a, 0.5f);
}

TEST(TextLayout, AlignmentPlacesTheBlock) {
  const FixedMetrics m;
  struct Case {
    TextAnchor anchor;
    float x, y;
  };
  // "abcd" is 40 px wide and 20 tall in a 200 x 100 box at (100, 50).
  const Case cases[] = {
      {TextAnchor::UpperLeft, 100, 50},    {TextAnchor::UpperCenter, 180, 50}, {TextAnchor::UpperRight, 260, 50},
      {TextAnchor::MiddleLeft, 100, 90},   {TextAnchor::MiddleCenter, 180, 90}, {TextAnchor::LowerRight, 260, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    const auto layout = LayoutText(Spans("abcd"), Box(200, 100, c.anchor), m);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_FLOAT_EQ(layout.runs[0].x, c.x);
    EXPECT_FLOAT_EQ(layout.runs[0].y, c.y);
  }
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
  const FixedMetrics m;
  // 10 px per character, 75 px wide: seven characters fit on a line.
  auto lines = [&](const std::string& text) {
    std::vector<std::string> out;
    const auto layout = LayoutText(Spans(text), Box(75, 100), m);
    for (const PlacedRun& r : layout.runs) {
      if (static_cast<std::size_t>(r.line) >= out.size()) out.resize(static_cast<std::size_t>(r.line) + 1);
      out[static_cast<std::size_t>(r.line)] += r.text;
    }
    return out;
  };
  EXPECT_EQ(lines("one two three"), (std::vector<std::string>{"one two ", "three"}));
  EXPECT_EQ(lines("abcdefghijk"), (std::vector<std::string>{"abcdefg", "hijk"}));
  EXPECT_EQ(lines("a\nb"), (std::vector<std::string>{"a", "b"}));
  // No space before Han characters: a line may break between any two.
  EXPECT_EQ(lines("原子原子原子原子原子"), (std::vector<std::string>{"原子原子原子原", "子原子"}));
  // A wrapped line does not start with the space it broke at, and spans keep their colours
  // across the break.
  const auto layout = LayoutText(Spans("aa <color=red>bb cccc dd</color>"), Box(75, 100), m);
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.runs[1].text, "bb ");
  EXPECT_EQ(layout.runs[1].line, 0);
  EXPECT_EQ(layout.runs[2].text, "cccc dd");
  EXPECT_EQ(layout.runs[2].line, 1);
  EXPECT_FLOAT_EQ(layout.runs[2].x, 100.0f);
  EXPECT_EQ(layout.runs[2].color, Color::red());
  EXPECT_EQ(layout.lineCount, 2);
}

TEST(TextLayout, CaretFollowsTheLastCharacter) {
  const FixedMetrics m;
  const auto empty = LayoutText({}, Box(200, 40, TextAnchor::MiddleLeft), m);
  EXPECT_FLOAT_EQ(empty.caret.x, 100.0f);
  EXPECT_FLOAT_EQ(empty.caret.y, 60.0f);
  const auto some = LayoutText(Spans("abc"), Box(200, 40, TextAnchor::MiddleLeft), m);
  EXPECT_FLOAT_EQ(some.caret.x, 130.0f);
  EXPECT_FLOAT_EQ(some.caretHeight, 20.0f);
}

TEST(TextLayout, Utf8DecodingRejectsMalformedBytes) {
  struct Case {
    std::string bytes;
    char32_t cp;
    std::size_t next;
  };
  const Case cases[] = {
      {"A", U'A', 1},          {"\xD0\xAF", U'Я', 2},   {"\xEC\x84\xA4", U'설', 3}, {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xC0\xAF", 0xFFFD, 2},  // overlong
      {"\xED\xA0\x80", 0xFFFD, 3},  // surrogate
      {"\xE2\x28\xA1", 0xFFFD, 1},  // broken sequence resumes at the bad byte
      {"\xFF", 0xFFFD, 1},
  };
  for (const Case& c : cases) {
    std::size_t next = 0;
    EXPECT_EQ(Frontend::DecodeUtf8(c.bytes, 0, next), c.cp);
    EXPECT_EQ(next, c.next);
  }
  std::string s;
  for (char32_t cp : {U'a', U'Я', U'설', char32_t{0x1F600}}) Frontend::AppendUtf8(s, cp);
  EXPECT_EQ(s, "a\xD0\xAF\xEC\x84\xA4\xF0\x9F\x98\x80");
}

}  // namespace
