/*
 * Finds the system fonts, rasterises the characters a GlyphSet asks for into an ImGui atlas, and
 * measures text against that atlas. FindFonts supplies the paths; Build maps the files, adds a
 * small, a large and a bold font, reserves room for characters above U+FFFF, builds the atlas and
 * then releases the files. ImGui characters are 16 bits here, so those higher characters live in
 * private use slots, which AtlasChar looks up for both measuring and glyph tests. AtlasMetrics
 * goes through For and Pick, so its widths follow the same font choice, and it collects the
 * characters the atlas lacks.
 */
#include "frontend/FontManager.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <malloc.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "Engine/Debug.h"

namespace Frontend {

namespace {

bool FileExists(const std::string& path) {
  struct stat st {};
  // A directory or other special file with the right name does not count as a font.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ContainsNoCase(std::string_view s, std::string_view part) {
  if (part.size() > s.size()) return false;
  for (std::size_t i = 0; i + part.size() <= s.size(); ++i) {
    bool ok = true;
    for (std::size_t k = 0; k < part.size() && ok; ++k) {
      ok = std::tolower(static_cast<unsigned char>(s[i + k])) == std::tolower(static_cast<unsigned char>(part[k]));
    }
    if (ok) return true;
  }
  return false;
}

// fontconfig's best match for a family, accepted only when it is that family (fontconfig
// always answers something).
FontFace Match(const char* family, bool bold) {
  // An empty path means not found, whatever the reason: fontconfig failed, another family was
  // answered, the weight was wrong or the file is gone.
  FontFace face;
  if (!FcInit()) return face;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match != nullptr) {
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    // A match that reports no weight is taken as regular, so it can never pass for bold.
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      const std::string fam(reinterpret_cast<const char*>(matchedFamily));
      const bool weightOk = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
      // The answer's name only has to contain the requested one. Asking for "Noto Sans CJK KR" and
      // being given "DejaVu Sans" is refused, which lets FindFonts go on to its fixed paths.
      if (ContainsNoCase(fam, family) && weightOk) {
        // The strings belong to the match pattern, so the path is copied before the pattern is
        // destroyed.
        face.path = reinterpret_cast<const char*>(file);
        face.index = index;
      }
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  if (!face.path.empty() && !FileExists(face.path)) face.path.clear();
  return face;
}

FontFace Known(std::initializer_list<const char*> paths, int index) {
  for (const char* p : paths) {
    if (FileExists(p)) return FontFace{p, index};
  }
  return {};
}

// ImGui's FreeType builder gives a face the pixel size of its ascender-to-descender height (a
// "real dimension" size request), so a face's em is pixel size / this.
float RealDimensionEms(FT_Face face) {
  // Faces without an em size, or with an implausibly small height, count as one em so that callers
  // can divide by the result. Ascender 1901, descender -483 and 2048 units per em give 2384 /
  // 2048, about 1.16.
  if (face == nullptr || face->units_per_EM == 0) return 1.0f;
  const float h = static_cast<float>(face->ascender - face->descender) / static_cast<float>(face->units_per_EM);
  return h > 0.1f ? h : 1.0f;
}

// The pixel size of a face merged into a Latin font of px pixels so that both have one em.
float MergedPx(float px, float scale) { return std::round(px * scale); }

bool RequestRealDimension(FT_Face face, float px) {
  FT_Size_RequestRec req{};
  req.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
  // FreeType takes 26.6 fixed point. The cast comes before the multiplication, so 20.6 asks for 20
  // whole pixels.
  req.height = static_cast<FT_Long>(px) * 64;
  return FT_Request_Size(face, &req) == 0;
}

}  // namespace

FontFace FindFaceWith(char32_t cp) {
  FontFace face;
  if (!FcInit()) return face;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* chars = FcCharSetCreate();
  FcCharSetAddChar(chars, static_cast<FcChar32>(cp));
  FcPatternAddCharSet(pattern, FC_CHARSET, chars);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Sans faces first, as the rest of the text is.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The sorted list is ordered by closeness to the pattern, and a face in it may still lack the
  // character. The loop below therefore checks each face's own character set and stops at the
  // first that has it and whose file exists.
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  if (set != nullptr) {
    for (int i = 0; i < set->nfont && !face.found(); ++i) {
      FcCharSet* has = nullptr;
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
          !FcCharSetHasChar(has, static_cast<FcChar32>(cp)) ||
          FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
        continue;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      if (FileExists(reinterpret_cast<const char*>(file))) face = FontFace{reinterpret_cast<const char*>(file), index};
    }
    FcFontSetDestroy(set);
  }
  FcCharSetDestroy(chars);
  FcPatternDestroy(pattern);
  return face;
}

// The result is both the face number inside the collection file and the index into kFamilies in
// FindFonts, so the two orders must stay the same. Languages other than these three get 2.
int CjkFaceIndexFor(std::string_view language) {
  // Faces of NotoSansCJK-Regular.ttc: JP, KR, SC, TC, HK.
  std::string lang(language);
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lang.rfind("ko", 0) == 0) return 1;
  if (lang.rfind("ja", 0) == 0) return 0;
  if (lang.rfind("zh", 0) == 0) {
    // Hong Kong is tested before the traditional script, since "zh-Hant-HK" contains both and
    // should give 4. "zh_TW" gives 3 and plain "zh" gives 2.
    if (ContainsNoCase(lang, "hk")) return 4;
    if (ContainsNoCase(lang, "tw") || ContainsNoCase(lang, "hant")) return 3;
    return 2;
  }
  return 2;
}

// Each face is asked of fontconfig first and then looked for at fixed paths. Any of them may
// remain not found; Build decides what to do without it.
FontPaths FindFonts(std::string_view language) {
  FontPaths p;
  p.regular = Match("DejaVu Sans", false);
  if (!p.regular.found()) p.regular = Known({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, 0);
  p.bold = Match("DejaVu Sans", true);
  if (!p.bold.found()) p.bold = Known({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}, 0);
  static constexpr const char* kFamilies[5] = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC",
                                               "Noto Sans CJK TC", "Noto Sans CJK HK"};
  const int idx = CjkFaceIndexFor(language);
  p.cjk = Match(kFamilies[idx], false);
  if (!p.cjk.found()) {
    p.cjk = Known({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                   "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc"},
                  idx);
  }
  return p;
}

FontManager::FontManager() = default;

FontManager::~FontManager() { UnmapAll(); }

// Returns null data when the file cannot be opened, is empty or cannot be mapped. Successful
// mappings are recorded in mapped_, which owns them until UnmapAll; the returned copy is just a
// view.
FontManager::Mapped FontManager::Map(const std::string& path) {
  Mapped m;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return m;
  struct stat st {};
  // An empty file is excluded because mmap refuses a zero length. The mapping outlives the
  // descriptor, which can be closed right away.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    // Mapped, not read: only the pages of the glyphs rasterised become resident.
    void* data = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) {
      m.data = data;
      m.size = static_cast<std::size_t>(st.st_size);
      mapped_.push_back(m);
    }
  }
  ::close(fd);
  return m;
}

// Every Mapped copy handed out earlier dangles after this, so the atlas must be done reading its
// fonts first.
void FontManager::UnmapAll() {
  for (const Mapped& m : mapped_) ::munmap(m.data, m.size);
  mapped_.clear();
}

// Returns true when the system fonts are in the atlas and false when ImGui's built-in font stands
// in. It can be called again on the same atlas: everything from the previous build is reset first,
// and font pointers obtained before then are no longer valid.
bool FontManager::Build(ImFontAtlas& atlas, const GlyphSet& glyphs, const FontPaths& paths) {
  // The atlas is cleared before the unmapping because its font entries point into the mapped files
  // without owning them.
  atlas.Clear();
  UnmapAll();
  glyphs_ = glyphs;
  ranges_ = glyphs.Ranges();
  small_ = large_ = bold_ = nullptr;
  fallback_ = true;
  astral_.clear();
  pending_.clear();
  cjkScale_ = 1.0f;

  static_assert(sizeof(ImWchar) == sizeof(std::uint16_t), "ImGui built with 16-bit characters");
  // ImGui keeps this pointer instead of copying the ranges, so they live in the member ranges_,
  // which must not change until the atlas is built.
  const ImWchar* ranges = reinterpret_cast<const ImWchar*>(ranges_.data());

  Mapped regular = paths.regular.found() ? Map(paths.regular.path) : Mapped{};
  if (regular.data == nullptr) {
    Engine::Debug::LogError(
        "Font missing: DejaVu Sans (Debian package fonts-dejavu-core) was not found; texts use the built-in "
        "font and show only ASCII");
    atlas.AddFontDefault();
    // All three names share the one font, which is how For recognises that there is no separate
    // bold.
    small_ = large_ = bold_ = atlas.Fonts.back();
    atlas.Build();
    return false;
  }
  Mapped boldData = paths.bold.found() ? Map(paths.bold.path) : Mapped{};
  if (boldData.data == nullptr)
    Engine::Debug::LogWarning("Font missing: DejaVu Sans Bold; bold text is emboldened from the regular face");

  Mapped cjk{};
  if (glyphs.NeedsCjk()) {
    cjk = paths.cjk.found() ? Map(paths.cjk.path) : Mapped{};
    if (cjk.data == nullptr) {
      Engine::Debug::LogError(
          "Font missing: Noto Sans CJK (Debian package fonts-noto-cjk) was not found; Korean, Japanese and "
          "Chinese characters show as boxes");
    }
  }

  if (cjk.data != nullptr) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) == 0) {
      FT_Face latinFace = nullptr;
      FT_Face cjkFace = nullptr;
      if (FT_New_Memory_Face(lib, static_cast<const FT_Byte*>(regular.data), static_cast<FT_Long>(regular.size),
                             paths.regular.index, &latinFace) == 0 &&
          FT_New_Memory_Face(lib, static_cast<const FT_Byte*>(cjk.data), static_cast<FT_Long>(cjk.size),
                             paths.cjk.index, &cjkFace) == 0) {
        // Ratio of the two faces' heights in ems. With 1.45 for CJK and 1.16 for Latin it is 1.25,
        // so CJK is requested a quarter larger and its em matches. If a face cannot be opened the
        // scale stays 1.
        cjkScale_ = std::clamp(RealDimensionEms(cjkFace) / RealDimensionEms(latinFace), 0.75f, 1.6f);
      }
      FT_Done_FreeType(lib);  // closes the faces too
    }
  }

  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  // Large atlases are fine for llvmpipe; narrow ones keep the texture's rows short.
  atlas.TexDesiredWidth = 2048;

  // Reads cjk by reference at the time of the call, so emptying that variable is enough to add a
  // font without the CJK merge.
  auto addFont = [&](const Mapped& main, int mainIndex, float px, bool bold) -> ImFont* {
    ImFontConfig cfg;
    // The bytes belong to a file mapping; an atlas that owned them would try to free them with its
    // own allocator.
    cfg.FontDataOwnedByAtlas = false;
    cfg.FontNo = mainIndex;
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    cfg.PixelSnapH = false;
    // Only the regular face needs artificial emboldening; a real bold file has its own mapping and
    // therefore another address.
    if (bold && main.data == regular.data) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    std::snprintf(cfg.Name, sizeof cfg.Name, "DejaVu Sans%s %.0fpx", bold ? " Bold" : "", static_cast<double>(px));
    ImFont* font = atlas.AddFontFromMemoryTTF(main.data, static_cast<int>(main.size), px, &cfg, ranges);
    if (cjk.data != nullptr) {
      ImFontConfig merge;
      merge.FontDataOwnedByAtlas = false;
      // Merging goes into the font added last, so this has to follow the Latin face directly.
      // Characters the Latin face already supplied are kept.
      merge.MergeMode = true;
      merge.FontNo = paths.cjk.index;
      merge.OversampleH = 1;
      merge.OversampleV = 1;
      if (bold) merge.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
      std::snprintf(merge.Name, sizeof merge.Name, "Noto Sans CJK %.0fpx", static_cast<double>(px));
      atlas.AddFontFromMemoryTTF(cjk.data, static_cast<int>(cjk.size), MergedPx(px, cjkScale_), &merge, ranges);
    }
    return font;
  };
  small_ = addFont(regular, paths.regular.index, kSmallPx, false);
  large_ = addFont(regular, paths.regular.index, kLargePx, false);
  // Bold is the Latin face only: bold CJK is drawn emboldened from the regular face (TextPainter),
  // which keeps a third of the CJK glyphs, and their build-time memory, out of the atlas.
  const Mapped savedCjk = cjk;
  cjk = Mapped{};
  bold_ = boldData.data != nullptr ? addFont(boldData, paths.bold.index, kLargePx, true)
                                   : addFont(regular, paths.regular.index, kLargePx, true);
  // The CJK mapping comes back before AddAstralGlyphs, which searches it first.
  cjk = savedCjk;
  // Comes after the fonts exist, since the glyphs are attached to small_ and large_, and before
  // Build, which packs the rectangles reserved here.
  AddAstralGlyphs(atlas, regular, paths.regular.index, cjk, paths.cjk.index);
  // Falls back the same way as with no regular font. The pending pixels and slot table go too, as
  // they refer to rectangles of the abandoned atlas.
  if (!atlas.Build()) {
    pending_.clear();
    astral_.clear();
    Engine::Debug::LogError("Font atlas could not be built from the system fonts; texts use the built-in font");
    atlas.Clear();
    UnmapAll();
    atlas.AddFontDefault();
    small_ = large_ = bold_ = atlas.Fonts.back();
    atlas.Build();
    return false;
  }
  // The rects of the astral glyphs are placed now: copy their pixels in.
  for (const Pending& p : pending_) {
    const ImFontAtlasCustomRect* r = atlas.GetCustomRectByIndex(p.rect);
    // A rectangle that found no room has no valid position to write to.
    if (!r->IsPacked()) continue;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const unsigned char v = p.pixels[static_cast<std::size_t>(y * p.pitch + x)];
        const std::size_t at = static_cast<std::size_t>((r->Y + y) * atlas.TexWidth + r->X + x);
        // The texture may be held as alpha only or as RGBA, so whichever buffer exists is written.
        // In RGBA the glyph is white with its coverage as alpha, ready to be tinted.
        if (atlas.TexPixelsAlpha8 != nullptr) atlas.TexPixelsAlpha8[at] = v;
        if (atlas.TexPixelsRGBA32 != nullptr) atlas.TexPixelsRGBA32[at] = IM_COL32(255, 255, 255, v);
      }
    }
  }
  pending_.clear();
  pending_.shrink_to_fit();
  // The glyphs are in the atlas now: the font files are needed again only for a rebuild, and
  // the rasteriser's scratch memory goes back to the system.
  atlas.ClearInputData();
  UnmapAll();
  malloc_trim(0);
  fallback_ = false;
  return true;
}

// Gives each wanted character above U+FFFF a free private use slot and registers its bitmap under
// that slot in the small and large fonts. The pixels wait in pending_ until Build has packed the
// atlas. The bold font gets none, so For answers such characters with the regular font,
// emboldened.
void FontManager::AddAstralGlyphs(ImFontAtlas& atlas, const Mapped& regular, int regularIndex, const Mapped& cjk,
                                  int cjkIndex) {
  if (glyphs_.astral().empty() || regular.data == nullptr) return;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return;
  FT_Face latin = nullptr;
  if (FT_New_Memory_Face(lib, static_cast<const FT_Byte*>(regular.data), static_cast<FT_Long>(regular.size),
                         regularIndex, &latin) != 0) {
    FT_Done_FreeType(lib);
    return;
  }
  // The baseline ImGui puts the Latin glyphs on, per atlas font.
  struct Target {
    ImFont* font;
    float px;
    float ascent;
  };
  std::vector<Target> targets;
  for (auto [font, px] : {std::pair{small_, kSmallPx}, std::pair{large_, kLargePx}}) {
    if (font == nullptr || !RequestRealDimension(latin, px)) continue;
    // Rounds the 26.6 ascender up to whole pixels: 18.25 px is 1168, and (1168 + 63) / 64 gives
    // 19.
    targets.push_back({font, px, static_cast<float>((latin->size->metrics.ascender + 63) / 64)});
  }
  std::vector<std::pair<std::string, FT_Face>> opened;  // "path#index"
  // Opens each fallback face once. A failure is remembered as null as well, so a bad file is not
  // tried again for every character.
  auto open = [&](const FontFace& f) -> FT_Face {
    const std::string key = f.path + "#" + std::to_string(f.index);
    for (const auto& [k, face] : opened)
      if (k == key) return face;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, f.path.c_str(), f.index, &face) != 0) face = nullptr;
    opened.emplace_back(key, face);
    return face;
  };
  FT_Face cjkFace = nullptr;
  if (cjk.data != nullptr &&
      FT_New_Memory_Face(lib, static_cast<const FT_Byte*>(cjk.data), static_cast<FT_Long>(cjk.size), cjkIndex,
                         &cjkFace) != 0)
    cjkFace = nullptr;

  // Start of the private use area. Slots that the glyph set itself uses are passed over, so a
  // text's own private use characters keep their glyphs.
  char32_t next = 0xE000;
  for (char32_t cp : glyphs_.astral()) {
    FT_Face face = cjkFace != nullptr && FT_Get_Char_Index(cjkFace, cp) != 0 ? cjkFace : nullptr;
    if (face == nullptr) {
      const FontFace other = FindFaceWith(cp);
      if (other.found()) face = open(other);
    }
    // Index 0 is FreeType's missing glyph, so it covers both a face without the character and no
    // face at all.
    const FT_UInt index = face != nullptr ? FT_Get_Char_Index(face, cp) : 0;
    if (index == 0) {
      Engine::Debug::LogWarning("Font missing: no installed font has U+" + [&] {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(cp));
        return std::string(hex);
      }());
      continue;
    }
    while (next <= 0xF8FF && glyphs_.Contains(next)) ++next;
    // Past U+F8FF there are no slots left, and the remaining characters go without a glyph.
    if (next > 0xF8FF) break;
    // Worked out per character because the face may differ each time; it puts the glyph on the
    // same em as the Latin text.
    const float scale = RealDimensionEms(face) / RealDimensionEms(latin);
    bool placed = false;
    for (const Target& t : targets) {
      if (!RequestRealDimension(face, MergedPx(t.px, scale))) continue;
      if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
          FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        continue;
      const FT_Bitmap& bm = face->glyph->bitmap;
      // Glyphs without pixels and bitmaps that are not 8-bit grey are passed over, since the
      // copying here and in Build expects one coverage byte per pixel.
      if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
      Pending p;
      p.width = static_cast<int>(bm.width);
      p.height = static_cast<int>(bm.rows);
      p.pitch = p.width;
      p.pixels.resize(static_cast<std::size_t>(p.width * p.height));
      for (int y = 0; y < p.height; ++y) {
        // FreeType rows may be padded, so they are copied one by one into a tightly packed buffer.
        // The glyph slot is reused by the next load, so the pixels cannot stay there.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::memcpy(p.pixels.data() + static_cast<std::size_t>(y * p.width), row, static_cast<std::size_t>(p.width));
      }
      const float advance = std::ceil(static_cast<float>(face->glyph->advance.x) / 64.0f);
      // Vertical offset from the top of the line: with an ascent of 19 and a bitmap reaching 15
      // above the baseline, the glyph starts 4 pixels down.
      const ImVec2 offset(static_cast<float>(face->glyph->bitmap_left),
                          t.ascent - static_cast<float>(face->glyph->bitmap_top));
      p.rect = atlas.AddCustomRectFontGlyph(t.font, static_cast<ImWchar>(next), p.width, p.height, advance, offset);
      pending_.push_back(std::move(p));
      placed = true;
    }
    // Both sizes share one slot, used up if at least one of them was placed. Entries follow the
    // order of glyphs_.astral(), which has to be ascending for the binary search in AtlasChar.
    if (placed) astral_.push_back({cp, static_cast<std::uint16_t>(next++)});
  }
  // Also closes the Latin, CJK and fallback faces opened from this library.
  FT_Done_FreeType(lib);
}

// Characters up to U+FFFF map to themselves. Higher ones give their private use slot, or U+FFFD
// when none was assigned.
std::uint16_t FontManager::AtlasChar(char32_t cp) const {
  if (cp <= 0xFFFF) return static_cast<std::uint16_t>(cp);
  const auto it = std::lower_bound(astral_.begin(), astral_.end(), cp,
                                   [](const Astral& a, char32_t c) { return a.cp < c; });
  return it != astral_.end() && it->cp == cp ? it->atlasChar : std::uint16_t{0xFFFD};
}

ImFont* FontManager::Pick(float px, bool bold) const {
  // There is a single bold size, so bold ignores px and relies on scaling when drawn.
  if (bold && bold_ != nullptr) return bold_;
  // The small font serves sizes up to 15% above its own, so it is enlarged only slightly; larger
  // text is scaled from the large font.
  if (px <= kSmallPx * 1.15f && small_ != nullptr) return small_;
  return large_ != nullptr ? large_ : small_;
}

bool FontManager::HasGlyph(char32_t cp) const {
  if (large_ == nullptr) return false;
  const std::uint16_t c = AtlasChar(cp);
  // U+FFFD stands for "no slot" unless it was the character asked for; without this test its own
  // glyph would make an absent character look present.
  if (c == 0xFFFD && cp != 0xFFFD) return false;
  return large_->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

bool FontManager::BoldHas(char32_t cp) const {
  if (bold_ == nullptr || cp > 0xFFFF) return false;
  return bold_->FindGlyphNoFallback(static_cast<ImWchar>(cp)) != nullptr;
}

FontManager::Choice FontManager::For(char32_t cp, float px, bool bold) const {
  // When the bold font lacks a character that the regular one has, the regular font is chosen and
  // the flag asks for artificial emboldening. If neither has it, the bold font is kept and its
  // fallback glyph shows.
  if (bold && bold_ != nullptr && bold_ != large_ && !BoldHas(cp) && HasGlyph(cp)) return {Pick(px, false), true};
  return {Pick(px, bold), false};
}

float AtlasMetrics::Advance(char32_t cp, float px, bool bold) const {
  const FontManager::Choice choice = fonts_->For(cp, px, bold);
  ImFont* font = choice.font;
  if (font == nullptr) return px * 0.5f;
  const ImWchar c = static_cast<ImWchar>(fonts_->AtlasChar(cp));
  // Spaces and control characters are not reported, as they need no visible glyph. Each missing
  // character is listed once until TakeMissing empties the list, which is capped at 4096 entries.
  if (cp > 0x20 && ((c == 0xFFFD && cp != 0xFFFD) || font->FindGlyphNoFallback(c) == nullptr)) {
    if (std::find(missing_.begin(), missing_.end(), cp) == missing_.end() && missing_.size() < 4096)
      missing_.push_back(cp);
  }
  // Advances scale linearly with size: 12 px in a font built at 24 px becomes 18 px at 36.
  // Emboldened text is wider by its offset, so leaving that out would make measured and drawn
  // widths differ.
  return font->GetCharAdvance(c) * (px / font->FontSize) + (choice.emboldened ? FontManager::EmboldenOffset(px) : 0.0f);
}

float AtlasMetrics::LineHeight(float px) const {
  ImFont* font = fonts_->Pick(px, false);
  if (font == nullptr || font->FontSize <= 0.0f) return px * 1.17f;
  // ImGui's Descent is negative below the baseline, so subtracting adds it: ascent 19 and descent
  // -5 make 24.
  return (font->Ascent - font->Descent) * (px / font->FontSize);
}

float AtlasMetrics::Ascent(float px) const {
  ImFont* font = fonts_->Pick(px, false);
  if (font == nullptr || font->FontSize <= 0.0f) return px * 0.93f;
  return font->Ascent * (px / font->FontSize);
}

std::vector<char32_t> AtlasMetrics::TakeMissing() {
  std::vector<char32_t> out;
  // The swap leaves missing_ empty, so a character that is still absent will be reported again
  // after the next measurement.
  out.swap(missing_);
  return out;
}

}  // namespace Frontend
