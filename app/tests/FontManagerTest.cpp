// Fonts from the system's packages, and what happens without them.
#include <gtest/gtest.h>
#include <imgui.h>

#include "FrontendTestSupport.h"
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

}  // namespace
