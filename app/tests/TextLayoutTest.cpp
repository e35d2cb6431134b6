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

std::vector<std::string> Lines(const Frontend::TextLayoutResult& layout) {
  std::vector<std::string> out(static_cast<std::size_t>(layout.lineCount));
  for (const PlacedRun& r : layout.runs) out.at(static_cast<std::size_t>(r.line)) += r.text;
  return out;
}

TextLayoutInput Shrinking(float w, float h, float px = 20.0f, float minPx = 10.0f) {
  TextLayoutInput in = Box(w, h, TextAnchor::UpperLeft, px);
  in.shrinkToFit = true;
  in.minPx = minPx;
  return in;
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

TEST(TextLayout, BreaksAfterHyphensAndKeepsNoBreakSpaces) {
  const FixedMetrics m;
  // Seven characters a line.
  EXPECT_EQ(Lines(LayoutText(Spans("well-known fact"), Box(75, 100), m)),
            (std::vector<std::string>{"well-", "known ", "fact"}));
  // A no-break space holds "10 %" together; the line breaks at the space before it.
  EXPECT_EQ(Lines(LayoutText(Spans("rate 10\u00a0%"), Box(75, 100), m)),
            (std::vector<std::string>{"rate ", "10\u00a0%"}));
}

TEST(TextLayout, ShrinksRatherThanBreakingAWord) {
  const FixedMetrics m;  // 0.5 px wide per px of size, lines as tall as the size
  struct Case {
    const char* text;
    float w, h;
    std::vector<std::string> lines;
    float minPx, maxPx;  // the size chosen
    bool brokeWord;
  };
  const Case cases[] = {
      // Fits as it is: wrapped at a space, not shrunk.
      {"one two three", 75, 100, {"one two ", "three"}, 20.0f, 20.0f, false},
      // One word wider than the box: shrunk to 75 / 5.5 px rather than split.
      {"АВТОСЛИЯНИЕ", 75, 100, {"АВТОСЛИЯНИЕ"}, 13.4f, 13.64f, false},
      // Two lines do not fit the height; one line at 75 / 6.5 px does.
      {"one two three", 75, 20, {"one two three"}, 11.3f, 11.54f, false},
      // The word does not fit a line even at the minimum: only then is it broken.
      {"abcdefghijklmnopqrstuvwxyz", 75, 100, {"abcdefghijklmno", "pqrstuvwxyz"}, 10.0f, 10.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto layout = LayoutText(Spans(c.text), Shrinking(c.w, c.h), m);
    EXPECT_EQ(Lines(layout), c.lines);
    EXPECT_GE(layout.px, c.minPx);
    EXPECT_LE(layout.px, c.maxPx);
    for (const PlacedRun& r : layout.runs) EXPECT_FLOAT_EQ(r.size, layout.px);
    EXPECT_EQ(layout.brokeWord, c.brokeWord);
    EXPECT_TRUE(layout.fits);
    EXPECT_FALSE(layout.clipped);
    EXPECT_LE(layout.width, c.w);
    EXPECT_LE(layout.height, c.h);
  }
}

TEST(TextLayout, StopsAtTheMinimumThenClipsToTheBox) {
  const FixedMetrics m;
  // At 10 px two lines of 10 px are needed, the box holds 15: drawn at the minimum, clipped, and
  // started at the top so the first line is whole even though the label is centred.
  TextLayoutInput in = Shrinking(75, 15);
  in.alignment = TextAnchor::MiddleCenter;
  const auto layout = LayoutText(Spans("one two three four five"), in, m);
  EXPECT_FLOAT_EQ(layout.px, 10.0f);
  EXPECT_FALSE(layout.fits);
  EXPECT_TRUE(layout.clipped);
  EXPECT_EQ(layout.clipRect, in.box);
  ASSERT_FALSE(layout.runs.empty());
  EXPECT_FLOAT_EQ(layout.runs.front().y, in.box.y);
  EXPECT_FALSE(layout.brokeWord);
  // A label designed below the minimum is drawn at the minimum.
  const auto tiny = LayoutText(Spans("0.393 %"), Shrinking(200, 40, 7.0f), m);
  EXPECT_FLOAT_EQ(tiny.runs.at(0).size, 10.0f);
  // Without clipping the overflow is reported but not clipped; without shrinking nothing changes
  // size.
  in.clip = false;
  EXPECT_FALSE(LayoutText(Spans("one two three four five"), in, m).clipped);
  EXPECT_FLOAT_EQ(LayoutText(Spans("one two three four five"), Box(75, 15), m).runs.at(0).size, 20.0f);
}

TEST(TextLayout, CjkLinesFollowTheNoBreakRules) {
  const FixedMetrics m;
  // Seven characters a line, 100 px tall (five lines) unless given.
  struct Case {
    const char* text;
    std::vector<std::string> lines;
    float h = 100.0f;
  };
  const Case cases[] = {
      // A full stop does not start a line: the character before it goes down with it.
      {"原子原子原子原。子", {"原子原子原子", "原。子"}},
      // Nor a small kana or the length mark.
      {"アイウエオカキャ", {"アイウエオカ", "キャ"}},
      {"アイウエオカキー", {"アイウエオカ", "キー"}},
      // An opening bracket does not end a line.
      {"原子原子原子「原子」", {"原子原子原子", "「原子」"}},
      // Digits inside CJK text stay together.
      {"原子原子原子1234", {"原子原子原子", "1234"}},
      // A comma or a space is the nicer break when the text still fits...
      {"原子原子，原子原子原子", {"原子原子，", "原子原子原子"}},
      {"设置 场叠加场叠加", {"设置 ", "场叠加场叠加"}},
      // ...but not when the text would no longer fit its box.
      {"原子，原子原子原子原子原子", {"原子，原子原子", "原子原子原子"}, 40.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(LayoutText(Spans(c.text), Box(75, c.h), m)), c.lines);
  }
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
