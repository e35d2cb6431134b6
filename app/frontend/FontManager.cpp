#include "frontend/FontManager.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Engine/Debug.h"

namespace Frontend {

namespace {

bool FileExists(const std::string& path) {
  struct stat st {};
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
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      const std::string fam(reinterpret_cast<const char*>(matchedFamily));
      const bool weightOk = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
      if (ContainsNoCase(fam, family) && weightOk) {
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

}  // namespace

int CjkFaceIndexFor(std::string_view language) {
  // Faces of NotoSansCJK-Regular.ttc: JP, KR, SC, TC, HK.
  std::string lang(language);
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lang.rfind("ko", 0) == 0) return 1;
  if (lang.rfind("ja", 0) == 0) return 0;
  if (lang.rfind("zh", 0) == 0) {
    if (ContainsNoCase(lang, "hk")) return 4;
    if (ContainsNoCase(lang, "tw") || ContainsNoCase(lang, "hant")) return 3;
    return 2;
  }
  return 2;
}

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

FontManager::Mapped FontManager::Map(const std::string& path) {
  Mapped m;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return m;
  struct stat st {};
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

void FontManager::UnmapAll() {
  for (const Mapped& m : mapped_) ::munmap(m.data, m.size);
  mapped_.clear();
}

bool FontManager::Build(ImFontAtlas& atlas, const GlyphSet& glyphs, const FontPaths& paths) {
  atlas.Clear();
  UnmapAll();
  glyphs_ = glyphs;
  ranges_ = glyphs.Ranges();
  small_ = large_ = bold_ = nullptr;
  fallback_ = true;

  static_assert(sizeof(ImWchar) == sizeof(std::uint16_t), "ImGui built with 16-bit characters");
  const ImWchar* ranges = reinterpret_cast<const ImWchar*>(ranges_.data());

  Mapped regular = paths.regular.found() ? Map(paths.regular.path) : Mapped{};
  if (regular.data == nullptr) {
    Engine::Debug::LogError(
        "Font missing: DejaVu Sans (Debian package fonts-dejavu-core) was not found; texts use the built-in "
        "font and show only ASCII");
    atlas.AddFontDefault();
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

  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  // Large atlases are fine for llvmpipe; narrow ones keep the texture's rows short.
  atlas.TexDesiredWidth = 2048;

  auto addFont = [&](const Mapped& main, int mainIndex, float px, bool bold) -> ImFont* {
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;
    cfg.FontNo = mainIndex;
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    cfg.PixelSnapH = false;
    if (bold && main.data == regular.data) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    std::snprintf(cfg.Name, sizeof cfg.Name, "DejaVu Sans%s %.0fpx", bold ? " Bold" : "", static_cast<double>(px));
    ImFont* font = atlas.AddFontFromMemoryTTF(main.data, static_cast<int>(main.size), px, &cfg, ranges);
    if (cjk.data != nullptr) {
      ImFontConfig merge;
      merge.FontDataOwnedByAtlas = false;
      merge.MergeMode = true;
      merge.FontNo = paths.cjk.index;
      merge.OversampleH = 1;
      merge.OversampleV = 1;
      if (bold) merge.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
      std::snprintf(merge.Name, sizeof merge.Name, "Noto Sans CJK %.0fpx", static_cast<double>(px));
      atlas.AddFontFromMemoryTTF(cjk.data, static_cast<int>(cjk.size), px, &merge, ranges);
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
  cjk = savedCjk;
  if (!atlas.Build()) {
    Engine::Debug::LogError("Font atlas could not be built from the system fonts; texts use the built-in font");
    atlas.Clear();
    UnmapAll();
    atlas.AddFontDefault();
    small_ = large_ = bold_ = atlas.Fonts.back();
    atlas.Build();
    return false;
  }
  // The glyphs are in the atlas now: the font files are needed again only for a rebuild, and
  // the rasteriser's scratch memory goes back to the system.
  atlas.ClearInputData();
  UnmapAll();
  malloc_trim(0);
  fallback_ = false;
  return true;
}

ImFont* FontManager::Pick(float px, bool bold) const {
  if (bold && bold_ != nullptr) return bold_;
  if (px <= kSmallPx * 1.15f && small_ != nullptr) return small_;
  return large_ != nullptr ? large_ : small_;
}

bool FontManager::HasGlyph(char32_t cp) const {
  if (large_ == nullptr) return false;
  return cp <= 0xFFFF && large_->FindGlyphNoFallback(static_cast<ImWchar>(cp)) != nullptr;
}

bool FontManager::BoldHas(char32_t cp) const {
  if (bold_ == nullptr || cp > 0xFFFF) return false;
  return bold_->FindGlyphNoFallback(static_cast<ImWchar>(cp)) != nullptr;
}

FontManager::Choice FontManager::For(char32_t cp, float px, bool bold) const {
  if (bold && bold_ != nullptr && bold_ != large_ && !BoldHas(cp) && HasGlyph(cp)) return {Pick(px, false), true};
  return {Pick(px, bold), false};
}

float AtlasMetrics::Advance(char32_t cp, float px, bool bold) const {
  const FontManager::Choice choice = fonts_->For(cp, px, bold);
  ImFont* font = choice.font;
  if (font == nullptr) return px * 0.5f;
  const ImWchar c = cp <= 0xFFFF ? static_cast<ImWchar>(cp) : static_cast<ImWchar>(0xFFFD);
  if (cp > 0x20 && font->FindGlyphNoFallback(c) == nullptr) {
    if (std::find(missing_.begin(), missing_.end(), cp) == missing_.end() && missing_.size() < 4096)
      missing_.push_back(cp);
  }
  return font->GetCharAdvance(c) * (px / font->FontSize) + (choice.emboldened ? FontManager::EmboldenOffset(px) : 0.0f);
}

float AtlasMetrics::LineHeight(float px) const {
  ImFont* font = fonts_->Pick(px, false);
  if (font == nullptr || font->FontSize <= 0.0f) return px * 1.17f;
  return (font->Ascent - font->Descent) * (px / font->FontSize);
}

float AtlasMetrics::Ascent(float px) const {
  ImFont* font = fonts_->Pick(px, false);
  if (font == nullptr || font->FontSize <= 0.0f) return px * 0.93f;
  return font->Ascent * (px / font->FontSize);
}

std::vector<char32_t> AtlasMetrics::TakeMissing() {
  std::vector<char32_t> out;
  out.swap(missing_);
  return out;
}

}  // namespace Frontend
