#pragma once
#include <string_view>

#include <imgui.h>

#include "Engine/Core/Math.h"
#include "frontend/FillGeometry.h"

namespace Frontend {

class TextPainter;

// Draws shapes into an ImGui draw list in the unit square of a sprite's rect (0..1, y up),
// anti-aliased, and cut to the image's fill region: discs and rings under a radial fill about
// their centre become smooth sectors; other shapes are clipped polygon by polygon.
class Painter {
 public:
  Painter(ImDrawList* list, TextPainter* text) : list_(list), text_(text) {}

  // The sprite's rect in window pixels (top-left corner, y down) and what of it shows.
  void Begin(const Engine::Rect& windowRect, const FillRegion& fill, const RadialSweep* sweep);

  ImVec2 ToPx(Engine::Vector2 unit) const;
  // A unit length (of the shorter side) in pixels.
  float Px(float unit) const;
  const Engine::Rect& rect() const { return rect_; }
  float time = 0.0f;  // seconds, for gently animated sprites

  void Rect(float x0, float y0, float x1, float y1, Engine::Color c, float rounding = 0.0f);
  // Vertical gradient, top colour to bottom colour.
  void RectGradient(float x0, float y0, float x1, float y1, Engine::Color top, Engine::Color bottom,
                    float rounding = 0.0f);
  void Disc(float cx, float cy, float r, Engine::Color c);
  void Ring(float cx, float cy, float r0, float r1, Engine::Color c);
  // A soft disc: colour at the centre fading to transparent at r.
  void Glow(float cx, float cy, float r, Engine::Color c);
  void Convex(const Polygon& unitPoints, Engine::Color c);
  void Line(Engine::Vector2 a, Engine::Vector2 b, Engine::Color c, float thicknessUnits);
  void Polyline(const Polygon& points, bool closed, Engine::Color c, float thicknessUnits);
  // Text centred on a unit point, height in units.
  void Label(std::string_view utf8, Engine::Vector2 centre, float height, Engine::Color c, bool bold = false);

  static ImU32 ToU32(Engine::Color c);

 private:
  bool Clipped() const { return !fill_.full; }
  bool SectorFor(float cx, float cy) const;
  void FillConvexPx(const ImVec2* pts, int n, ImU32 col, bool aa);
  void EmitClipped(const Polygon& unitPoly, Engine::Color c);
  void SectorMesh(float cx, float cy, float r0, float r1, double from, double to, Engine::Color c);
  Polygon EllipsePoints(float cx, float cy, float r, int segments) const;
  int SegmentsFor(float r) const;

  ImDrawList* list_;
  TextPainter* text_;
  Engine::Rect rect_;
  FillRegion fill_;
  bool haveSweep_ = false;
  RadialSweep sweep_;
};

}  // namespace Frontend
