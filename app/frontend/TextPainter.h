#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "Engine/UI/Text.h"
#include "frontend/FontManager.h"
#include "frontend/TextLayout.h"

namespace Frontend {

// Draws laid-out text with the atlas fonts: one AddText per run, bold from the bold face,
// italic by slanting the run's glyph quads.
class TextPainter {
 public:
  explicit TextPainter(FontManager& fonts) : fonts_(&fonts), metrics_(fonts) {}

  void SetList(ImDrawList* list) { list_ = list; }
  TextLayoutResult Layout(const std::vector<Engine::Text::RichSpan>& spans, const TextLayoutInput& in) const {
    return LayoutText(spans, in, metrics_);
  }
  // alpha multiplies every run's colour.
  void Draw(const TextLayoutResult& layout, float alpha);
  void DrawCentred(std::string_view utf8, ImVec2 centre, float px, Engine::Color color, bool bold);
  float Measure(std::string_view utf8, float px, bool bold) const;

  AtlasMetrics& metrics() { return metrics_; }
  const FontManager& fonts() const { return *fonts_; }

 private:
  void DrawRun(std::string_view text, float x, float y, float px, Engine::Color color, bool bold, bool italic);
  // The text with characters beyond the BMP replaced by their atlas stand-ins.
  std::string_view ToAtlasChars(std::string_view utf8);

  FontManager* fonts_;
  mutable AtlasMetrics metrics_;
  ImDrawList* list_ = nullptr;
  std::string mapped_;
};

}  // namespace Frontend
