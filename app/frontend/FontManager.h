#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/GlyphRanges.h"
#include "frontend/TextLayout.h"

struct ImFont;
struct ImFontAtlas;

namespace Frontend {

// A font file and the face within it (TrueType collections hold several).
struct FontFace {
  std::string path;
  int index = 0;
  bool found() const { return !path.empty(); }
};

// The faces the game draws with: DejaVu Sans (Latin, Cyrillic, Greek, symbols) regular and
// bold from fonts-dejavu-core, Noto Sans CJK from fonts-noto-cjk for Korean, Japanese and
// Chinese (its regional face chosen by the language: the same Han character is drawn
// differently in each).
struct FontPaths {
  FontFace regular;
  FontFace bold;
  FontFace cjk;
};

// Asks fontconfig, then the packages' known paths.
FontPaths FindFonts(std::string_view language);
// An installed face that has the character, from fontconfig; none when no font has it.
FontFace FindFaceWith(char32_t codepoint);
// The face index of the Noto CJK collection for a language code ("ko", "ja", "zh", "zh-TW"...).
int CjkFaceIndexFor(std::string_view language);

// Builds and owns the fonts of the ImGui atlas: regular at two pixel sizes and bold at one,
// each with the CJK face merged in when the glyph set needs it. Only the glyph set's characters
// are rasterised. The CJK face is merged at the size that gives it DejaVu's em (each face's
// pixel size is its ascender-to-descender height, and Noto CJK's is taller), so ideographs
// stand to Latin capitals as in Noto's own design instead of a fifth smaller. Characters beyond
// the 16-bit range ImGui can index are rasterised here with FreeType into the atlas under
// Private Use Area code points; AtlasChar() gives the one to draw. A missing file is logged as
// an error and the atlas falls back to ImGui's built-in font (ASCII only), never a crash.
// Building needs no GL context.
class FontManager {
 public:
  static constexpr float kSmallPx = 22.0f;
  static constexpr float kLargePx = 44.0f;

  FontManager();
  ~FontManager();
  FontManager(const FontManager&) = delete;
  FontManager& operator=(const FontManager&) = delete;

  // Clears the atlas and builds it for the glyphs. Returns false when it fell back.
  bool Build(ImFontAtlas& atlas, const GlyphSet& glyphs, const FontPaths& paths);
  bool usingFallback() const { return fallback_; }
  const GlyphSet& glyphs() const { return glyphs_; }

  // The atlas font to draw px-sized text with (scaled by the caller).
  ImFont* Pick(float px, bool bold) const;
  // Whether the atlas holds a glyph for the code point.
  bool HasGlyph(char32_t cp) const;
  // The atlas character a code point is drawn as: itself in the BMP, its Private Use Area
  // stand-in beyond it, U+FFFD when it has none.
  std::uint16_t AtlasChar(char32_t cp) const;
  // CJK pixel size over Latin pixel size in the atlas (1 without the CJK face).
  float cjkScale() const { return cjkScale_; }
  // The font for one character: bold text falls back to the regular face, emboldened by drawing
  // it twice, for characters the bold face lacks (CJK).
  struct Choice {
    ImFont* font = nullptr;
    bool emboldened = false;
  };
  Choice For(char32_t cp, float px, bool bold) const;
  // How far the second pass of an emboldened glyph is shifted.
  static float EmboldenOffset(float px) { return px * 0.045f; }

 private:
  struct Mapped {
    void* data = nullptr;
    std::size_t size = 0;
  };
  bool BoldHas(char32_t cp) const;
  Mapped Map(const std::string& path);
  void UnmapAll();

  struct Astral {
    char32_t cp;
    std::uint16_t atlasChar;
  };
  void AddAstralGlyphs(ImFontAtlas& atlas, const Mapped& regular, int regularIndex, const Mapped& cjk,
                       int cjkIndex);

  std::vector<Mapped> mapped_;
  std::vector<std::uint16_t> ranges_;
  std::vector<Astral> astral_;  // sorted by cp
  // Rasterised astral glyphs waiting for the atlas to place their rects.
  struct Pending {
    int rect;
    int width, height, pitch;
    std::vector<unsigned char> pixels;
  };
  std::vector<Pending> pending_;
  float cjkScale_ = 1.0f;
  GlyphSet glyphs_;
  ImFont* small_ = nullptr;
  ImFont* large_ = nullptr;
  ImFont* bold_ = nullptr;
  bool fallback_ = true;
};

// Glyph sizes from the atlas fonts, for LayoutText; collects the characters the atlas lacks so
// the next frame can rebuild it with them.
class AtlasMetrics : public GlyphMetrics {
 public:
  explicit AtlasMetrics(const FontManager& fonts) : fonts_(&fonts) {}
  float Advance(char32_t codepoint, float px, bool bold) const override;
  float LineHeight(float px) const override;
  float Ascent(float px) const override;

  std::vector<char32_t> TakeMissing();

 private:
  const FontManager* fonts_;
  mutable std::vector<char32_t> missing_;
};

}  // namespace Frontend
