// The characters the font atlas holds.
#include <gtest/gtest.h>

#include "frontend/GlyphRanges.h"

namespace {

using Frontend::GlyphSet;

TEST(GlyphRanges, HoldsAsciiAndEveryCharacterOfTheTexts) {
  GlyphSet g;
  for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(g.Contains(c));
  g.AddText("Настройки");
  g.AddText("設定 · 설정");
  for (char32_t c : {U'Н', U'а', U'с', U'т', U'р', U'о', U'й', U'к', U'и', U'設', U'定', U'·', U'설', U'정'})
    EXPECT_TRUE(g.Contains(c)) << static_cast<unsigned>(c);
  EXPECT_FALSE(g.Contains(U'Ж')) << "not whole blocks";
  EXPECT_FALSE(g.Contains(U'丁'));
}

TEST(GlyphRanges, SkipsControlsMalformedBytesAndAstralCharacters) {
  GlyphSet g;
  const std::size_t base = g.size();
  g.AddText("\n\t\x01\x7F");
  g.AddText("\xC3");  // cut sequence: the replacement mark, already in the set
  g.AddText("\xF0\x9F\x98\x80");  // beyond the 16-bit atlas
  EXPECT_EQ(g.size(), base);
}

TEST(GlyphRanges, KeepsCharactersBeyondTheBmpApart) {
  GlyphSet g;
  const std::size_t base = g.size();
  g.AddText("𬬻");  // lawrencium's name, U+2CB3B
  EXPECT_EQ(g.size(), base) << "not in the 16-bit ranges";
  EXPECT_EQ(g.astral().count(0x2CB3B), 1u);
  EXPECT_FALSE(g.Insert(0x2CB3B)) << "already there";
  EXPECT_TRUE(g.NeedsCjk());
  for (std::uint16_t v : g.Ranges()) EXPECT_NE(v, 0xCB3B) << "no truncated code point";
}

TEST(GlyphRanges, RangesAreSortedMergedAndTerminated) {
  GlyphSet g;
  g.AddText("абв где");  // а..е consecutive: one run
  g.AddText("설");
  const std::vector<std::uint16_t> r = g.Ranges();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), 0);
  ASSERT_EQ(r.size() % 2, 1u);
  // Runs ascend, do not touch and each covers first..last.
  for (std::size_t i = 0; i + 1 < r.size(); i += 2) {
    EXPECT_LE(r[i], r[i + 1]);
    if (i + 2 < r.size() - 1) {
      EXPECT_GT(r[i + 2], r[i + 1] + 1);
    }
  }
  // Printable ASCII is one run, а..е another, then the rest.
  EXPECT_EQ(r[0], 0x20);
  EXPECT_EQ(r[1], 0x7E);
  EXPECT_EQ(r[2], 0x430);
  EXPECT_EQ(r[3], 0x435);
  std::size_t covered = 0;
  for (std::size_t i = 0; i + 1 < r.size(); i += 2) covered += static_cast<std::size_t>(r[i + 1] - r[i] + 1);
  EXPECT_EQ(covered, g.size());
}

TEST(GlyphRanges, KnowsWhenTheCjkFaceIsNeeded) {
  struct Case {
    const char* text;
    bool cjk;
  };
  const Case cases[] = {{"Energy", false}, {"Энергия", false}, {"Ενέργεια", false},
                        {"에너지", true},   {"エネルギー", true}, {"能量", true}, {"「", true}};
  for (const Case& c : cases) {
    GlyphSet g;
    g.AddText(c.text);
    EXPECT_EQ(g.NeedsCjk(), c.cjk) << c.text;
  }
}

}  // namespace
