/*
 * Draws shapes given in a unit square with y up into an ImGui draw list, scaled to a window
 * rectangle. Begin() must come first: it sets the rectangle, the fill region and the optional
 * sweep that later calls read. Most filled shapes become convex polygons that EmitClipped() cuts
 * to the fill's pieces and FillConvexPx() submits. Discs and rings take a direct mesh instead when
 * a sweep shares their centre, and Glow() writes its own mesh. Glows, lines and labels are skipped
 * for an empty fill but not cut by a partial one.
 */
#include "frontend/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/TextPainter.h"

namespace Frontend {

namespace {
constexpr float kPi = 3.14159265358979f;
}

ImU32 Painter::ToU32(Engine::Color c) {
  // Clamped before scaling, so an out-of-range channel cannot spill into its neighbours in the
  // packed colour; 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

void Painter::Begin(const Engine::Rect& windowRect, const FillRegion& fill, const RadialSweep* sweep) {
  rect_ = windowRect;
  fill_ = fill;
  // Without a sweep, sweep_ keeps its former value, so it may be read only when this flag is set.
  haveSweep_ = sweep != nullptr;
  if (sweep != nullptr) sweep_ = *sweep;
}

// Flips y: in a 200 by 100 rect at (100, 50), the point (0.5, 1) lands at (200, 50), on the top
// edge.
ImVec2 Painter::ToPx(Engine::Vector2 u) const {
  return ImVec2(rect_.x + u.x * rect_.width, rect_.y + (1.0f - u.y) * rect_.height);
}

// Lengths scale with the shorter side: 0.1 in a 200 by 100 rect is 10 pixels.
float Painter::Px(float unit) const { return unit * std::min(rect_.width, rect_.height); }

int Painter::SegmentsFor(float r) const {
  const float px = Px(r);
  // About 0.7 segments per pixel of radius, within limits: 15 pixels gives 10, raised to 12; 200
  // pixels gives 140, cut to 72.
  return std::clamp(static_cast<int>(px * 0.7f), 12, 72);
}

Polygon Painter::EllipsePoints(float cx, float cy, float r, int n) const {
  // r is in units of the shorter side, so a disc stays round in a wide rect.
  const float rx = rect_.width > 0.0f ? Px(r) / rect_.width : 0.0f;
  // In a 200 by 100 rect, r = 0.5 is 50 pixels, so rx is 0.25 and ry 0.5. A rect without height
  // gives 0 instead of a division by zero.
  const float ry = rect_.height > 0.0f ? Px(r) / rect_.height : 0.0f;
  Polygon p;
  p.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

// Takes pixel points in either winding. The signed area is positive for clockwise order with y
// down; a negative one means the points are reversed in a copy, leaving the caller's array as it
// was.
void Painter::FillConvexPx(const ImVec2* pts, int n, ImU32 col, bool aa) {
  if (n < 3) return;
  // ImGui wants clockwise on screen for its anti-aliasing fringe.
  float area = 0.0f;
  for (int i = 0; i < n; ++i) {
    const ImVec2 a = pts[i];
    const ImVec2 b = pts[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  std::vector<ImVec2> tmp;
  const ImVec2* use = pts;
  if (area < 0.0f) {
    tmp.assign(pts, pts + n);
    std::reverse(tmp.begin(), tmp.end());
    use = tmp.data();
  }
  // The flags belong to the whole draw list, so they are put back for whatever is drawn next.
  const ImDrawListFlags saved = list_->Flags;
  if (!aa) list_->Flags &= ~ImDrawListFlags_AntiAliasedFill;
  list_->AddConvexPolyFilled(use, n, col);
  list_->Flags = saved;
}

// The common exit for polygon shapes. A full fill takes the polygon as it is; otherwise it is
// intersected with each piece, and remainders of fewer than three points are dropped.
void Painter::EmitClipped(const Polygon& unitPoly, Engine::Color c) {
  if (fill_.empty || c.a <= 0.0f) return;
  const ImU32 col = ToU32(c);
  std::vector<ImVec2> px;
  auto emit = [&](const Polygon& poly, bool aa) {
    px.clear();
    for (Engine::Vector2 v : poly) px.push_back(ToPx(v));
    FillConvexPx(px.data(), static_cast<int>(px.size()), col, aa);
  };
  if (fill_.full) {
    emit(unitPoly, true);
    return;
  }
  // One piece keeps its anti-aliased edge; several pieces would show seams along their joins.
  const bool single = fill_.pieces.size() == 1;
  for (const Polygon& piece : fill_.pieces) {
    Polygon part = ClipConvex(unitPoly, piece);
    if (part.size() >= 3) emit(part, single);
  }
}

// A sweep can stand in for clipping only if it turns about the shape's own centre; the tolerance
// absorbs float rounding.
bool Painter::SectorFor(float cx, float cy) const {
  return haveSweep_ && std::fabs(sweep_.pivot.x - cx) < 1e-4f && std::fabs(sweep_.pivot.y - cy) < 1e-4f;
}

// Builds a ring sector, or a pie when the inner radius is half a pixel or less. Each angular step
// writes vertices from the outside in: transparent, solid, then either solid and transparent again
// for the inner edge or the centre point. The transparent ones, 0.6 pixels beyond the edge, give
// the smooth rim.
void Painter::SectorMesh(float cx, float cy, float r0, float r1, double from, double to, Engine::Color c) {
  if (c.a <= 0.0f || to <= from) return;
  const float w = rect_.width;
  const float h = rect_.height;
  if (w <= 0.0f || h <= 0.0f) return;
  const float s = std::min(w, h);
  const ImVec2 centre = ToPx({cx, cy});
  const float rOut = r1 * s;
  const float rIn = r0 * s;
  const float aa = 0.6f;
  const int full = SegmentsFor(r1);
  // Steps are the sector's share of a full circle: with 40 for the whole, a quarter turn gets 10.
  const int n = std::max(2, static_cast<int>(std::ceil(full * (to - from) / (2.0 * kPi))));
  const ImU32 col = ToU32(c);
  const ImU32 clear = ToU32(c.WithAlpha(0.0f));
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  const bool hasInner = rIn > 0.5f;
  const int perStep = hasInner ? 4 : 3;
  // Must match exactly what is written below: per step three quads (18 indices) with a hole, or
  // one quad and one triangle (9) without.
  list_->PrimReserve(n * (hasInner ? 18 : 9), (n + 1) * perStep);
  // Read after PrimReserve, which may restart vertex numbering for a large mesh, and before the
  // writes below advance it.
  const ImDrawIdx base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
  for (int i = 0; i <= n; ++i) {
    const double a = from + (to - from) * static_cast<double>(i) / n;
    // y up in the unit square is y down on screen.
    const float dx = static_cast<float>(std::cos(a));
    const float dy = -static_cast<float>(std::sin(a));
    auto at = [&](float r) { return ImVec2(centre.x + dx * r, centre.y + dy * r); };
    list_->PrimWriteVtx(at(rOut + aa), uv, clear);
    // The max here and the min on the inner edge keep the solid edges of a thin ring from crossing
    // past the opposite radius.
    list_->PrimWriteVtx(at(std::max(rIn, rOut - aa)), uv, col);
    if (hasInner) {
      list_->PrimWriteVtx(at(std::min(rOut, rIn + aa)), uv, col);
      list_->PrimWriteVtx(at(std::max(0.0f, rIn - aa)), uv, clear);
    } else {
      list_->PrimWriteVtx(centre, uv, col);
    }
  }
  auto quad = [&](int a, int b, int c2, int d) {
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + a));
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + b));
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + c2));
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + a));
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + c2));
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + d));
  };
  for (int i = 0; i < n; ++i) {
    const int p = i * perStep;
    const int q = (i + 1) * perStep;
    quad(p + 0, q + 0, q + 1, p + 1);  // outer fringe
    if (hasInner) {
      quad(p + 1, q + 1, q + 2, p + 2);  // body
      quad(p + 2, q + 2, q + 3, p + 3);  // inner fringe
    } else {
      // Body as a fan triangle to the centre.
      list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + p + 1));
      list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + q + 1));
      list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + p + 2));
    }
  }
}

void Painter::Rect(float x0, float y0, float x1, float y1, Engine::Color c, float rounding) {
  if (c.a <= 0.0f) return;
  if (rounding <= 0.0f) {
    EmitClipped({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c);
    return;
  }
  // A rounded rect as one convex polygon, corner radius in units of the shorter side.
  const float rx = std::min(rect_.width > 0 ? Px(rounding) / rect_.width : 0.0f, (x1 - x0) * 0.5f);
  // Capped at half the side, so opposite corners cannot overlap; at the cap the shape becomes a
  // capsule.
  const float ry = std::min(rect_.height > 0 ? Px(rounding) / rect_.height : 0.0f, (y1 - y0) * 0.5f);
  const int seg = std::clamp(static_cast<int>(Px(rounding) * 0.35f), 3, 10);
  Polygon p;
  const Engine::Vector2 corners[4] = {{x1 - rx, y0 + ry}, {x1 - rx, y1 - ry}, {x0 + rx, y1 - ry}, {x0 + rx, y0 + ry}};
  // Corners run counterclockwise from the bottom right, each arc starting at the angle where the
  // one before ended, so the points form one outline.
  const float startAngle[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= seg; ++i) {
      const float a = startAngle[k] + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(seg);
      const Engine::Vector2 v{corners[k].x + rx * std::cos(a), corners[k].y + ry * std::sin(a)};
      // Arcs of a capsule meet where they end: one point there, not two a rounding error apart
      // whose order may flip and leave the outline not convex.
      if (!p.empty() && std::fabs(p.back().x - v.x) < 1e-4f && std::fabs(p.back().y - v.y) < 1e-4f) continue;
      p.push_back(v);
    }
  }
  // The last arc can end on the first point too, when the corners use up the whole width.
  if (p.size() > 1 && std::fabs(p.front().x - p.back().x) < 1e-4f && std::fabs(p.front().y - p.back().y) < 1e-4f)
    p.pop_back();
  EmitClipped(p, c);
}

void Painter::RectGradient(float x0, float y0, float x1, float y1, Engine::Color top, Engine::Color bottom,
                           float rounding) {
  // Bands of the rounded shape, each clipped: cheap and smooth enough for buttons.
  constexpr int kBands = 6;
  // The bottom colour covers the whole shape, then five overlays start ever higher. The one for i
  // = 3 covers the upper half in the midway colour; the topmost is 5/6 of the way to top.
  Rect(x0, y0, x1, y1, bottom, rounding);
  for (int i = 1; i < kBands; ++i) {
    const float t = static_cast<float>(i) / kBands;
    Engine::Color band = Engine::Color::Lerp(bottom, top, t);
    const float yb = y0 + (y1 - y0) * t;
    // The band from yb to the top, drawn over the lower ones.
    FillRegion saved = fill_;
    FillRegion bandRegion;
    bandRegion.pieces.push_back({{0.0f, yb}, {1.0f, yb}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    // An existing clip has to stay in force, so each of its pieces is cut to the band rather than
    // replaced by it.
    if (!saved.full) {
      FillRegion combined;
      for (const Polygon& piece : saved.pieces) {
        Polygon part = ClipConvex(piece, bandRegion.pieces[0]);
        if (part.size() >= 3) combined.pieces.push_back(part);
      }
      combined.empty = combined.pieces.empty();
      fill_ = combined;
    } else {
      fill_ = bandRegion;
    }
    Rect(x0, y0, x1, y1, band, rounding);
    // Rect() reads fill_, so it is swapped for each band and restored before the next one.
    fill_ = saved;
  }
}

void Painter::Disc(float cx, float cy, float r, Engine::Color c) {
  if (c.a <= 0.0f || fill_.empty) return;
  // SectorMesh measures angles in pixels, which agree with unit-square angles only in a square
  // rect; others go through polygon clipping.
  if (Clipped() && SectorFor(cx, cy) && std::fabs(rect_.width - rect_.height) < 0.5f) {
    SectorMesh(cx, cy, 0.0f, r, sweep_.from, sweep_.to, c);
    return;
  }
  EmitClipped(EllipsePoints(cx, cy, r, SegmentsFor(r)), c);
}

void Painter::Ring(float cx, float cy, float r0, float r1, Engine::Color c) {
  if (c.a <= 0.0f || fill_.empty || r1 <= r0) return;
  // An unclipped ring is a sector of one full turn, which gives it smooth edges at any rect shape.
  if (!Clipped() || (SectorFor(cx, cy) && std::fabs(rect_.width - rect_.height) < 0.5f)) {
    constexpr double kTau = 6.283185307179586;
    if (Clipped()) {
      SectorMesh(cx, cy, r0, r1, sweep_.from, sweep_.to, c);
    } else {
      SectorMesh(cx, cy, r0, r1, 0.0, kTau, c);
    }
    return;
  }
  // Quads around the ring, each clipped.
  const int n = SegmentsFor(r1);
  const Polygon outer = EllipsePoints(cx, cy, r1, n);
  const Polygon inner = EllipsePoints(cx, cy, r0, n);
  for (int i = 0; i < n; ++i) {
    // Wraps to 0 so that the last quad closes the ring.
    const int j = (i + 1) % n;
    EmitClipped({inner[static_cast<std::size_t>(i)], outer[static_cast<std::size_t>(i)],
                 outer[static_cast<std::size_t>(j)], inner[static_cast<std::size_t>(j)]},
                c);
  }
}

void Painter::Glow(float cx, float cy, float r, Engine::Color c) {
  if (c.a <= 0.0f || fill_.empty) return;
  // A radial gradient as a mesh of rings with per-vertex alpha: smooth, no texture, no bands.
  constexpr int kRings = 5;
  const ImVec2 centre = ToPx({cx, cy});
  const float radius = Px(r);
  if (radius < 0.5f) return;
  const int n = SegmentsFor(r);
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  // One centre vertex and five rings of n; a fan of n triangles inside and four bands of n quads
  // around it.
  list_->PrimReserve(3 * n + (kRings - 1) * n * 6, 1 + kRings * n);
  const ImDrawIdx base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
  list_->PrimWriteVtx(centre, uv, ToU32(c));
  for (int k = 1; k <= kRings; ++k) {
    const float t = static_cast<float>(k) / kRings;
    // Alpha falls with the square of the distance left: 0.64 of the centre's at the first ring, 0
    // at the last, so the rim needs no fringe.
    const float falloff = (1.0f - t) * (1.0f - t);
    const ImU32 col = ToU32(c.WithAlpha(c.a * falloff));
    for (int i = 0; i < n; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      list_->PrimWriteVtx(ImVec2(centre.x + std::cos(a) * radius * t, centre.y - std::sin(a) * radius * t), uv, col);
    }
  }
  // Rings count from 1, after the centre vertex; the modulo joins the last point of a ring to its
  // first.
  auto ring = [&](int k, int i) { return static_cast<ImDrawIdx>(base + 1 + (k - 1) * n + (i % n)); };
  for (int i = 0; i < n; ++i) {
    list_->PrimWriteIdx(base);
    list_->PrimWriteIdx(ring(1, i));
    list_->PrimWriteIdx(ring(1, i + 1));
  }
  for (int k = 1; k < kRings; ++k) {
    for (int i = 0; i < n; ++i) {
      list_->PrimWriteIdx(ring(k, i));
      list_->PrimWriteIdx(ring(k + 1, i));
      list_->PrimWriteIdx(ring(k + 1, i + 1));
      list_->PrimWriteIdx(ring(k, i));
      list_->PrimWriteIdx(ring(k + 1, i + 1));
      list_->PrimWriteIdx(ring(k, i + 1));
    }
  }
}

// The points must form a convex outline, as both the clipping and ImGui's fill rely on it.
void Painter::Convex(const Polygon& unitPoints, Engine::Color c) { EmitClipped(unitPoints, c); }

void Painter::Line(Engine::Vector2 a, Engine::Vector2 b, Engine::Color c, float thickness) {
  if (c.a <= 0.0f || fill_.empty) return;
  // At least one pixel wide, so thin lines stay visible in small rects.
  list_->AddLine(ToPx(a), ToPx(b), ToU32(c), std::max(1.0f, Px(thickness)));
}

void Painter::Polyline(const Polygon& points, bool closed, Engine::Color c, float thickness) {
  if (c.a <= 0.0f || fill_.empty || points.size() < 2) return;
  std::vector<ImVec2> px;
  px.reserve(points.size());
  for (Engine::Vector2 v : points) px.push_back(ToPx(v));
  list_->AddPolyline(px.data(), static_cast<int>(px.size()), ToU32(c), closed ? ImDrawFlags_Closed : 0,
                     std::max(1.0f, Px(thickness)));
}

// Draws nothing until a text painter is set. The height is a share of the shorter side, like
// radii, and is handed over in pixels.
void Painter::Label(std::string_view utf8, Engine::Vector2 centre, float height, Engine::Color c, bool bold) {
  if (text_ == nullptr || c.a <= 0.0f || utf8.empty() || fill_.empty) return;
  const ImVec2 at = ToPx(centre);
  text_->DrawCentred(utf8, at, Px(height), c, bold);
}

}  // namespace Frontend
