// Fonts from the system's packages, and what happens without them.
#include <gtest/gtest.h>
#include <imgui.h>

#include <imgui_freetype.h>

#include <algorithm>
#include <cstdio>

#include "FrontendTestSupport.h"
#include "Language/TextTableInfo.h"
#include "frontend/FontManager.h"

namespace {

using Frontend::FontManager;
using Frontend::FontPaths;
using Frontend::GlyphSet;

TEST(FontManager, FindsTheDebianFonts) {
  const FontPaths p = Frontend::FindFonts("en");
  if (!p.regular.found()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  EXPECT_NE(p.regular.path.find("DejaVuSans"), std::string::npos);
  EXPECT_NE(p.bold.path.find("Bold"), std::string::npos);
  if (p.cjk.found()) {
    EXPECT_NE(p.cjk.path.find("CJK"), std::string::npos);
    // The regional face follows the language.
    EXPECT_EQ(Frontend::FindFonts("ko").cjk.index, 1);
    EXPECT_EQ(Frontend::FindFonts("ja").cjk.index, 0);
  }
}

TEST(FontManager, CjkFaceByLanguage) {
  EXPECT_EQ(Frontend::CjkFaceIndexFor("ja"), 0);
  EXPECT_EQ(Frontend::CjkFaceIndexFor("ko"), 1);
  EXPECT_EQ(Frontend::CjkFaceIndexFor("zh"), 2);
  EXPECT_EQ(Frontend::CjkFaceIndexFor("zh-TW"), 3);
  EXPECT_EQ(Frontend::CjkFaceIndexFor("zh_HK"), 4);
  EXPECT_EQ(Frontend::CjkFaceIndexFor("en"), 2);
}

TEST(FontManager, AtlasHoldsExactlyTheGlyphsAsked) {
  const FontPaths p = Frontend::FindFonts("ko");
  if (!p.regular.found()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  ImFontAtlas atlas;
  GlyphSet glyphs;
  glyphs.AddText("Ядро 설정");
  FontManager fonts;
  ASSERT_TRUE(fonts.Build(atlas, glyphs, p));
  EXPECT_FALSE(fonts.usingFallback());
  EXPECT_TRUE(fonts.HasGlyph(U'A'));
  EXPECT_TRUE(fonts.HasGlyph(U'Я'));
  EXPECT_FALSE(fonts.HasGlyph(U'Ж')) << "only the characters of the texts";
  if (p.cjk.found()) {
    EXPECT_TRUE(fonts.HasGlyph(U'설'));
    EXPECT_FALSE(fonts.HasGlyph(U'원'));
  }
  // Bold and the two sizes come from the same set.
  ImFont* small = fonts.Pick(12.0f, false);
  ImFont* large = fonts.Pick(60.0f, false);
  ImFont* bold = fonts.Pick(20.0f, true);
  EXPECT_NE(small, large);
  EXPECT_NE(bold, large);
  EXPECT_NE(bold->FindGlyphNoFallback(U'Я'), nullptr);
  EXPECT_LT(small->FontSize, large->FontSize);
}

TEST(FontManager, MissingFilesAreAnErrorAndAFallbackNotACrash) {
  FrontendTest::LogCapture log;
  FontPaths none;
  none.regular.path = "/nonexistent/DejaVuSans.ttf";
  none.cjk.path = "/nonexistent/NotoSansCJK-Regular.ttc";
  ImFontAtlas atlas;
  GlyphSet glyphs;
  glyphs.AddText("설정");
  FontManager fonts;
  EXPECT_FALSE(fonts.Build(atlas, glyphs, none));
  EXPECT_TRUE(fonts.usingFallback());
  EXPECT_EQ(log.Count(Engine::Debug::Level::Error, "fonts-dejavu-core"), 1);
  ASSERT_NE(fonts.Pick(20.0f, false), nullptr);
  EXPECT_TRUE(fonts.HasGlyph(U'A'));
  // Without the CJK file the Latin fonts still load.
  const FontPaths real = Frontend::FindFonts("en");
  if (!real.regular.found()) return;
  FontPaths noCjk = real;
  noCjk.cjk.path = "/nonexistent/NotoSansCJK-Regular.ttc";
  FontManager fonts2;
  ImFontAtlas atlas2;
  EXPECT_TRUE(fonts2.Build(atlas2, glyphs, noCjk));
  EXPECT_EQ(log.Count(Engine::Debug::Level::Error, "fonts-noto-cjk"), 1);
  EXPECT_FALSE(fonts2.HasGlyph(U'설'));
}

float BoxHeight(const ImFont* font, unsigned c) {
  const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
  return g != nullptr ? g->Y1 - g->Y0 : 0.0f;
}

// The heights of a capital and an ideograph as Noto Sans CJK draws both itself: the proportion
// its designers gave them.
float NotoIdeographOverCapital(const Frontend::FontFace& cjk) {
  ImFontAtlas atlas;
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  ImFontConfig cfg;
  cfg.FontNo = cjk.index;
  cfg.OversampleH = cfg.OversampleV = 1;
  static const ImWchar ranges[] = {'H', 'H', 0x56FD, 0x56FD, 0};
  ImFont* font = atlas.AddFontFromFileTTF(cjk.path.c_str(), FontManager::kLargePx, &cfg, ranges);
  if (font == nullptr || !atlas.Build()) return 0.0f;
  return BoxHeight(font, 0x56FD) / BoxHeight(font, 'H');
}

TEST(FontManager, CjkGlyphsLookAsLargeAsLatinAtOneSize) {
  const FontPaths p = Frontend::FindFonts("zh");
  if (!p.regular.found() || !p.cjk.found()) GTEST_SKIP() << "fonts-dejavu-core or fonts-noto-cjk is not installed";
  const float designed = NotoIdeographOverCapital(p.cjk);
  ASSERT_GT(designed, 1.0f);
  ImFontAtlas atlas;
  GlyphSet glyphs;
  glyphs.AddText("HНЯ国한あ");
  FontManager fonts;
  ASSERT_TRUE(fonts.Build(atlas, glyphs, p));
  EXPECT_GT(fonts.cjkScale(), 1.15f);
  for (ImFont* font : {fonts.Pick(12.0f, false), fonts.Pick(60.0f, false)}) {
    SCOPED_TRACE(font->FontSize);
    const float capital = BoxHeight(font, 'H');
    ASSERT_GT(capital, 0.0f);
    // Cyrillic capitals come from the same face; the ideograph stands to the capital as Noto
    // designed it, give or take a hinted pixel (it was a fifth smaller when both faces had one
    // pixel size).
    EXPECT_NEAR(BoxHeight(font, 0x41D) / capital, 1.0f, 0.03f);
    EXPECT_NEAR(BoxHeight(font, 0x56FD), capital * designed, 1.5f + capital * designed * 0.03f);
    // Hangul and kana are drawn at the ideograph's scale too.
    EXPECT_GT(BoxHeight(font, 0xD55C) / capital, 1.0f);
    EXPECT_GT(BoxHeight(font, 0x3042) / capital, 0.95f);
    // One baseline: the ideograph sits on the capital's baseline (its em box dips a little
    // below) and stays inside the line.
    const ImFontGlyph* h = font->FindGlyphNoFallback('H');
    const ImFontGlyph* han = font->FindGlyphNoFallback(0x56FD);
    EXPECT_NEAR(han->Y1, h->Y1, font->FontSize * 0.12f);
    EXPECT_GE(han->Y0, 0.0f);
    EXPECT_LE(han->Y1, font->Ascent - font->Descent + 1.0f);
  }
}

TEST(FontManager, CharactersBeyondTheBmpAreDrawnFromTheirOwnGlyphs) {
  const FontPaths p = Frontend::FindFonts("zh");
  if (!p.regular.found() || !p.cjk.found()) GTEST_SKIP() << "fonts-dejavu-core or fonts-noto-cjk is not installed";
  // Two element names: lawrencium 𬬻 (U+2CB3B) beyond the BMP, meitnerium 鿏 inside it.
  ImFontAtlas atlas;
  GlyphSet glyphs;
  glyphs.AddText("𬬻𫓧鿏H");
  FontManager fonts;
  ASSERT_TRUE(fonts.Build(atlas, glyphs, p));
  for (char32_t cp : {char32_t{0x2CB3B}, char32_t{0x2B4E7}}) {
    SCOPED_TRACE(static_cast<unsigned>(cp));
    EXPECT_TRUE(fonts.HasGlyph(cp));
    const std::uint16_t stand = fonts.AtlasChar(cp);
    EXPECT_GE(stand, 0xE000);
    EXPECT_LE(stand, 0xF8FF);
    for (ImFont* font : {fonts.Pick(12.0f, false), fonts.Pick(60.0f, false)}) {
      const ImFontGlyph* g = font->FindGlyphNoFallback(stand);
      const ImFontGlyph* bmp = font->FindGlyphNoFallback(0x9FCF);
      ASSERT_NE(g, nullptr);
      ASSERT_NE(bmp, nullptr);
      // An ideograph's size and place on the line, with the same advance.
      EXPECT_NEAR(g->Y1 - g->Y0, bmp->Y1 - bmp->Y0, font->FontSize * 0.15f);
      EXPECT_NEAR(g->Y1, bmp->Y1, font->FontSize * 0.1f);
      EXPECT_FLOAT_EQ(g->AdvanceX, bmp->AdvanceX);
      // Real ink in the texture where the glyph's rect is.
      unsigned char* pixels = nullptr;
      int w = 0;
      int h = 0;
      atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
      long ink = 0;
      for (int y = static_cast<int>(g->V0 * h); y < static_cast<int>(g->V1 * h); ++y)
        for (int x = static_cast<int>(g->U0 * w); x < static_cast<int>(g->U1 * w); ++x) ink += pixels[y * w + x];
      const float area = (g->X1 - g->X0) * (g->Y1 - g->Y0);
      EXPECT_GT(static_cast<float>(ink), area * 255.0f * 0.15f) << "a glyph, not an empty box";
    }
  }
  // Laid out at its own advance, bold drawn emboldened from the regular face.
  const Frontend::AtlasMetrics metrics(fonts);
  EXPECT_FLOAT_EQ(metrics.Advance(0x2CB3B, 30.0f, false), metrics.Advance(0x9FCF, 30.0f, false));
  EXPECT_TRUE(fonts.For(0x2CB3B, 30.0f, true).emboldened);
  // One nobody has is no glyph, and no stand-in.
  EXPECT_FALSE(fonts.HasGlyph(0x10FFFD));
  EXPECT_EQ(fonts.AtlasChar(0x10FFFD), 0xFFFD);
}

// Every character of every text in every language, in the face each CJK language draws with.
TEST(FontManager, EveryCharacterOfTheTextTableHasAGlyph) {
  const std::span<const char32_t> all = TextTableInfo::Codepoints();
  ASSERT_TRUE(std::any_of(all.begin(), all.end(), [](char32_t c) { return c > 0xFFFF; }))
      << "the element names beyond the BMP are part of the table";
  GlyphSet glyphs;
  for (char32_t cp : all) glyphs.Add(cp);
  for (const char* language : {"zh", "ja", "ko"}) {
    SCOPED_TRACE(language);
    const FontPaths p = Frontend::FindFonts(language);
    if (!p.regular.found() || !p.cjk.found()) GTEST_SKIP() << "fonts-dejavu-core or fonts-noto-cjk is not installed";
    ImFontAtlas atlas;
    FontManager fonts;
    ASSERT_TRUE(fonts.Build(atlas, glyphs, p));
    std::string missing;
    for (char32_t cp : all) {
      if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || fonts.HasGlyph(cp)) continue;
      char hex[16];
      std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(cp));
      missing += hex;
    }
    EXPECT_EQ(missing, "");
  }
}

}  // namespace
