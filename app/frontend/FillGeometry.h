#pragma once
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Image.h"

namespace Frontend {

// Convex polygon, counter-clockwise with y up.
using Polygon = std::vector<Engine::Vector2>;

// The part of a Filled image that shows, in the unit square of its rect (0..1, y up).
//
// Horizontal and vertical fills keep a strip from the origin edge. Radial fills sweep around a
// pivot, with angles measured in the unit square (true angles on a square image): Radial360
// turns about the centre starting at the origin side (Image::Origin360); Radial180 about the
// middle of the origin edge; Radial90 about the origin corner. Origins of Radial180 are
// 0 bottom, 1 left, 2 top, 3 right; of Radial90 0 bottom-left, 1 top-left, 2 top-right,
// 3 bottom-right, as in the engine we imitate. Clockwise sweeps clockwise on screen.
struct FillRegion {
  bool full = false;   // the whole image shows
  bool empty = false;  // nothing shows
  std::vector<Polygon> pieces;  // convex pieces whose union is the region (when neither)
};

// The sweep of a radial fill: points whose angle about `pivot` lies in [from, to] (radians,
// counter-clockwise from +x, to >= from) are shown.
struct RadialSweep {
  Engine::Vector2 pivot;
  double from = 0.0;
  double to = 0.0;
};

bool IsRadial(Engine::Image::FillMethod method);
RadialSweep RadialSweepFor(Engine::Image::FillMethod method, int origin, bool clockwise, float amount);
FillRegion ComputeFillRegion(Engine::Image::FillMethod method, int origin, bool clockwise, float amount);
// The same for a rect of sizePx window pixels: a shown part less than a pixel across (a strip
// thinner than a pixel, a sweep whose outer edge is shorter than one) is empty, since drawn with
// its anti-aliased edge it would show as a stray line.
FillRegion ComputeFillRegion(Engine::Image::FillMethod method, int origin, bool clockwise, float amount,
                             Engine::Vector2 sizePx);
// What an image shows: the whole square unless it is Filled.
FillRegion FillRegionOf(const Engine::Image& image);
FillRegion FillRegionOf(const Engine::Image& image, Engine::Vector2 sizePx);

// Sutherland-Hodgman: the part of a convex subject inside a convex clip polygon.
Polygon ClipConvex(const Polygon& subject, const Polygon& clip);
// Signed area, positive for counter-clockwise (y up).
float SignedArea(const Polygon& polygon);
float RegionArea(const FillRegion& region);
bool RegionContains(const FillRegion& region, Engine::Vector2 unitPoint);
bool PolygonContains(const Polygon& convex, Engine::Vector2 point);

}  // namespace Frontend
