/*
 * Turns laid-out runs into ImGui text calls on the draw list given through SetList. Draw goes
 * through the runs and hands them to DrawRun, which cuts a run wherever the font choice changes
 * and advances a pen by each piece's measured width. DrawCentred places a single line around a
 * point using the same metrics and the same DrawRun. Characters beyond the BMP are swapped for
 * atlas characters just before drawing, in a buffer that is reused from call to call.
 */
#include "frontend/TextPainter.h"

#include "frontend/Painter.h"

#include <algorithm>

namespace Frontend {

// The result views either the argument or mapped_, so it holds only until the next call or until
// the argument's storage goes.
std::string_view TextPainter::ToAtlasChars(std::string_view utf8) {
  // Only 4-byte sequences (beyond the BMP) change; most texts have none.
  if (std::none_of(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xF8) == 0xF0; }))
    return utf8;
  mapped_.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t next = i;
    const char32_t cp = DecodeUtf8(utf8, i, next);
    AppendUtf8(mapped_, fonts_->AtlasChar(cp));
    i = next;
  }
  return mapped_;
}

void TextPainter::DrawRun(std::string_view text, float x, float y, float px, Engine::Color color, bool bold,
                          bool italic) {
  if (list_ == nullptr || text.empty() || color.a <= 0.0f) return;
  const ImU32 col = Painter::ToU32(color);
  // Vertices from this index on belong to this run, so the slant below leaves earlier text in the
  // list alone.
  const int firstVtx = list_->VtxBuffer.Size;
  // Pieces of one font choice; bold CJK comes from the regular face drawn twice.
  float pen = x;
  std::size_t start = 0;
  FontManager::Choice current{};
  bool open = false;
  auto flush = [&](std::size_t end) {
    if (!open || end <= start || current.font == nullptr) return;
    const std::string_view piece = text.substr(start, end - start);
    const std::string_view drawn = ToAtlasChars(piece);
    const char* b = drawn.data();
    const char* e = drawn.data() + drawn.size();
    list_->AddText(current.font, px, ImVec2(pen, y), col, b, e);
    if (current.emboldened) list_->AddText(current.font, px, ImVec2(pen + FontManager::EmboldenOffset(px), y), col, b, e);
    // The width comes from the original characters, not the atlas ones, so the pen agrees with
    // Measure and the layout.
    pen += Measure(piece, px, bold);
  };
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i;
    const char32_t cp = DecodeUtf8(text, i, next);
    const FontManager::Choice c = fonts_->For(cp, px, bold);
    if (!open || c.font != current.font || c.emboldened != current.emboldened) {
      flush(i);
      current = c;
      start = i;
      open = true;
    }
    i = next;
  }
  // The loop flushes only when the font choice changes, so the last piece is still waiting here.
  flush(text.size());
  if (italic) {
    ImFont* font = fonts_->Pick(px, false);
    const float baseline = y + (font != nullptr ? font->Ascent * (px / font->FontSize) : px * 0.8f);
    // Shears around the baseline: a vertex 10 px above it moves 2 px right, one on it stays, one 5
    // px below moves 1 px left.
    for (int i = firstVtx; i < list_->VtxBuffer.Size; ++i) {
      ImDrawVert& v = list_->VtxBuffer[i];
      v.pos.x += (baseline - v.pos.y) * 0.2f;
    }
  }
}

void TextPainter::Draw(const TextLayoutResult& layout, float alpha) {
  const bool clip = layout.clipped && list_ != nullptr;
  if (clip) {
    const Engine::Rect& c = layout.clipRect;
    // The last argument intersects this rectangle with the clip already in force, so a label
    // cannot draw outside its parent's clip.
    list_->PushClipRect(ImVec2(c.x, c.y), ImVec2(c.xMax(), c.yMax()), true);
  }
  for (const PlacedRun& r : layout.runs) {
    DrawRun(r.text, r.x, r.y, r.size, r.color.WithAlpha(r.color.a * alpha), r.bold, r.italic);
  }
  if (clip) list_->PopClipRect();
}

float TextPainter::Measure(std::string_view s, float px, bool bold) const {
  float w = 0.0f;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t next = i;
    const char32_t cp = DecodeUtf8(s, i, next);
    i = next;
    w += metrics_.Advance(cp, px, bold);
  }
  return w;
}

void TextPainter::DrawCentred(std::string_view s, ImVec2 centre, float px, Engine::Color color, bool bold) {
  if (px < 1.0f) return;
  const float w = Measure(s, px, bold);
  const float h = metrics_.LineHeight(px);
  // A line measured 100 wide and centred on x = 200 starts at 150.
  DrawRun(s, centre.x - w * 0.5f, centre.y - h * 0.5f, px, color, bold, false);
}

}  // namespace Frontend
