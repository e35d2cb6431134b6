/*
 * Turns a fill method, origin, direction and amount into the convex polygons of the unit square
 * that stay visible, and offers clipping, area and hit tests on them. FillRegionOf reads the
 * settings from an image and hands them to ComputeFillRegion, which builds strips directly and
 * takes radial fills through RadialSweepFor and Sector. A result is either full, empty or a list
 * of pieces; the two flags are settled first, and pieces matters only when neither is set. The
 * functions keep no state between calls.
 */
#include "frontend/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace Frontend {

namespace {

using Engine::Image;
using Engine::Vector2;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kEps = 1e-9;

// Where a ray from p (inside or on the unit square) leaves the square.
Vector2 ExitPoint(Vector2 p, double angle) {
  const double dx = std::cos(angle);
  const double dy = std::sin(angle);
  double t = 1e30;
  // Only the sides the ray heads towards are tried, and the nearest one wins. Directions almost
  // parallel to a side are skipped to avoid dividing by nearly zero. From (0.5, 0.5) at angle 0
  // only the right side counts: t = 0.5, giving (1, 0.5).
  if (dx > kEps) t = std::min(t, (1.0 - p.x) / dx);
  if (dx < -kEps) t = std::min(t, (0.0 - p.x) / dx);
  if (dy > kEps) t = std::min(t, (1.0 - p.y) / dy);
  if (dy < -kEps) t = std::min(t, (0.0 - p.y) / dy);
  if (t > 1e29) t = 0.0;
  auto clamp = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
  return {clamp(p.x + dx * t), clamp(p.y + dy * t)};
}

// The square seen from pivot between two angles (span at most 180 degrees): a convex polygon.
Polygon Sector(Vector2 pivot, double from, double to) {
  // The outline runs from the pivot to the first ray's exit, over the corners between the rays, to
  // the second ray's exit. From the centre between -90 and 0 degrees that is (0.5, 0.5), (0.5, 0),
  // (1, 0), (1, 0.5).
  Polygon poly;
  poly.push_back(pivot);
  poly.push_back(ExitPoint(pivot, from));
  struct Corner {
    double angle;
    Vector2 p;
  };
  std::vector<Corner> corners;
  for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    const double ddx = static_cast<double>(c.x) - pivot.x;
    const double ddy = static_cast<double>(c.y) - pivot.y;
    // A corner that coincides with the pivot has no direction and is already in the outline.
    if (std::fabs(ddx) < kEps && std::fabs(ddy) < kEps) continue;
    // atan2 answers within -180 to 180 degrees, while the sweep may lie outside that, so the angle
    // is turned by whole circles into the one starting at from.
    double a = std::atan2(ddy, ddx);
    while (a < from - kEps) a += 2.0 * kPi;
    while (a >= from + 2.0 * kPi - kEps) a -= 2.0 * kPi;
    // The margin leaves out corners lying on a bounding ray, since ExitPoint already yields those.
    if (a > from + 1e-7 && a < to - 1e-7) corners.push_back({a, c});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& x, const Corner& y) { return x.angle < y.angle; });
  for (const Corner& c : corners) poly.push_back(c.p);
  poly.push_back(ExitPoint(pivot, to));
  // Drop repeated points (a pivot on the edge that a ray runs along).
  Polygon out;
  for (Vector2 v : poly) {
    if (out.empty() || std::fabs(out.back().x - v.x) > 1e-6f || std::fabs(out.back().y - v.y) > 1e-6f)
      out.push_back(v);
  }
  // The outline is closed implicitly, so a last point equal to the first is a repeat too.
  while (out.size() > 1 && std::fabs(out.front().x - out.back().x) < 1e-6f &&
         std::fabs(out.front().y - out.back().y) < 1e-6f)
    out.pop_back();
  return out;
}

Polygon Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace

bool IsRadial(Image::FillMethod m) {
  return m == Image::FillMethod::Radial90 || m == Image::FillMethod::Radial180 || m == Image::FillMethod::Radial360;
}

RadialSweep RadialSweepFor(Image::FillMethod method, int origin, bool clockwise, float amount) {
  // The NaN test has to come before the clamp, which would pass NaN through.
  const double f = std::clamp(static_cast<double>(std::isnan(amount) ? 0.0f : amount), 0.0, 1.0);
  RadialSweep s;
  double start = 0.0;  // where the sweep begins
  double span = 0.0;
  // Wraps any origin into 0..3, negative ones included: -1 becomes 3, 5 becomes 1. The tables
  // below are indexed with it.
  const int o = ((origin % 4) + 4) % 4;
  switch (method) {
    case Image::FillMethod::Radial360: {
      s.pivot = {0.5f, 0.5f};
      static constexpr double kStart[4] = {-90.0, 0.0, 90.0, 180.0};  // bottom, right, top, left
      start = kStart[o] * kDeg;
      span = 2.0 * kPi;
      break;
    }
    case Image::FillMethod::Radial180: {
      // Pivot at the middle of the origin edge; the sweep covers the half facing inwards.
      static constexpr Vector2 kPivot[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
      static constexpr double kInward[4] = {90.0, 0.0, -90.0, 180.0};
      s.pivot = kPivot[o];
      // The sweep starts along the origin edge, a quarter turn from the inward direction. Bottom
      // origin, clockwise: 90 + 90 = 180 degrees, so it starts to the left, and an amount of 0.5
      // shows the left half.
      start = (kInward[o] + (clockwise ? 90.0 : -90.0)) * kDeg;
      span = kPi;
      break;
    }
    case Image::FillMethod::Radial90: {
      static constexpr Vector2 kPivot[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
      static constexpr double kInward[4] = {45.0, -45.0, -135.0, 135.0};
      s.pivot = kPivot[o];
      start = (kInward[o] + (clockwise ? 45.0 : -45.0)) * kDeg;
      span = 0.5 * kPi;
      break;
    }
    default:
      // The linear methods have no sweep: from and to both stay 0.
      s.pivot = {0.5f, 0.5f};
      return s;
  }
  const double swept = f * span;
  // Clockwise on screen is decreasing angle with y up.
  if (clockwise) {
    // The range is kept as from <= to by extending it backwards from the start. Radial360 from the
    // bottom at 0.25 clockwise covers -180 to -90 degrees, the lower left quarter.
    s.from = start - swept;
    s.to = start;
  } else {
    s.from = start;
    s.to = start + swept;
  }
  return s;
}

FillRegion ComputeFillRegion(Image::FillMethod method, int origin, bool clockwise, float amount) {
  FillRegion r;
  const float f = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (f <= 0.0f) {
    r.empty = true;
    return r;
  }
  if (f >= 1.0f) {
    r.full = true;
    return r;
  }
  switch (method) {
    case Image::FillMethod::Horizontal:
      // Any origin other than Right counts as left. With f = 0.3, Right keeps x from 0.7 to 1 and
      // left keeps 0 to 0.3.
      r.pieces.push_back(origin == Image::Right ? Box(1.0f - f, 0.0f, 1.0f, 1.0f) : Box(0.0f, 0.0f, f, 1.0f));
      return r;
    case Image::FillMethod::Vertical:
      r.pieces.push_back(origin == Image::Top ? Box(0.0f, 1.0f - f, 1.0f, 1.0f) : Box(0.0f, 0.0f, 1.0f, f));
      return r;
    default:
      break;
  }
  const RadialSweep s = RadialSweepFor(method, origin, clockwise, f);
  const double span = s.to - s.from;
  // Sector handles at most half a turn; beyond that the shape around the pivot is no longer
  // convex. Only Radial360 gets there: an amount of 0.75 spans 270 degrees and becomes two pieces
  // of 135.
  if (span <= kPi + 1e-9) {
    r.pieces.push_back(Sector(s.pivot, s.from, s.to));
  } else {
    // Two halves, each convex.
    const double mid = s.from + span * 0.5;
    r.pieces.push_back(Sector(s.pivot, s.from, mid));
    r.pieces.push_back(Sector(s.pivot, mid, s.to));
  }
  // A very thin sweep can collapse to fewer than three distinct points once Sector drops repeats.
  std::erase_if(r.pieces, [](const Polygon& p) { return p.size() < 3; });
  if (r.pieces.empty()) r.empty = true;
  return r;
}

FillRegion ComputeFillRegion(Image::FillMethod method, int origin, bool clockwise, float amount, Vector2 sizePx) {
  FillRegion r = ComputeFillRegion(method, origin, clockwise, amount);
  if (r.full || r.empty) return r;
  const double f = std::clamp(static_cast<double>(amount), 0.0, 1.0);
  const double w = std::max(0.0, static_cast<double>(sizePx.x));
  const double h = std::max(0.0, static_cast<double>(sizePx.y));
  double across = 0.0;  // window pixels across the shown part at its widest
  switch (method) {
    // On a rect 200 pixels wide an amount of 0.004 leaves 0.8 pixels, which ends up empty below.
    case Image::FillMethod::Horizontal: across = f * w; break;
    case Image::FillMethod::Vertical: across = f * h; break;
    default: {
      // The outer edge of the sweep: its angle times the farthest corner's distance from the pivot.
      const RadialSweep s = RadialSweepFor(method, origin, clockwise, amount);
      double reach = 0.0;
      for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}})
        reach = std::max(reach, std::hypot((c.x - s.pivot.x) * w, (c.y - s.pivot.y) * h));
      // For Radial360 on 100 x 100 pixels the reach is about 70.7, so amounts under roughly
      // 0.00225 count as empty.
      across = (s.to - s.from) * reach;
      break;
    }
  }
  if (across < 1.0) {
    r.pieces.clear();
    r.empty = true;
  }
  return r;
}

FillRegion FillRegionOf(const Image& image, Vector2 sizePx) {
  if (image.type != Image::ImageType::Filled) return FillRegionOf(image);
  return ComputeFillRegion(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount(), sizePx);
}

FillRegion FillRegionOf(const Image& image) {
  if (image.type != Image::ImageType::Filled) {
    FillRegion r;
    r.full = true;
    return r;
  }
  return ComputeFillRegion(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
}

Polygon ClipConvex(const Polygon& subject, const Polygon& clip) {
  if (subject.size() < 3 || clip.size() < 3) return {};
  // Orientation of the clip polygon decides which side of each edge is inside.
  const float orient = SignedArea(clip) >= 0.0f ? 1.0f : -1.0f;
  // Each pass cuts the remaining polygon by the half-plane of one clip edge; what survives all
  // edges is the intersection.
  Polygon output = subject;
  for (std::size_t i = 0; i < clip.size() && !output.empty(); ++i) {
    const Vector2 a = clip[i];
    const Vector2 b = clip[(i + 1) % clip.size()];
    // Positive inside, zero on the edge line, whichever way the clip polygon winds.
    auto side = [&](Vector2 p) { return orient * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)); };
    Polygon input;
    input.swap(output);
    for (std::size_t j = 0; j < input.size(); ++j) {
      const Vector2 p = input[j];
      const Vector2 q = input[(j + 1) % input.size()];
      const float sp = side(p);
      const float sq = side(q);
      if (sp >= 0.0f) output.push_back(p);
      if ((sp >= 0.0f) != (sq >= 0.0f)) {
        // The two ends lie on different sides, so the divisor is not zero. With sp = 1 and sq = -3
        // the crossing is at t = 0.25 from p.
        const float t = sp / (sp - sq);
        output.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
      }
    }
  }
  if (output.size() < 3) return {};
  return output;
}

float SignedArea(const Polygon& poly) {
  // Shoelace sum, taken in double so that the cancelling products lose less precision. Fewer than
  // three points give 0.
  double a = 0.0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vector2 p = poly[i];
    const Vector2 q = poly[(i + 1) % poly.size()];
    a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return static_cast<float>(a * 0.5);
}

float RegionArea(const FillRegion& region) {
  if (region.full) return 1.0f;
  if (region.empty) return 0.0f;
  float a = 0.0f;
  // Adding is right only for pieces that do not overlap; the halves made by ComputeFillRegion
  // share just their dividing ray.
  for (const Polygon& p : region.pieces) a += std::fabs(SignedArea(p));
  return a;
}

bool PolygonContains(const Polygon& poly, Vector2 pt) {
  if (poly.size() < 3) return false;
  const float orient = SignedArea(poly) >= 0.0f ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vector2 a = poly[i];
    const Vector2 b = poly[(i + 1) % poly.size()];
    // Points exactly on an edge count as inside. The test holds only for convex polygons, in
    // either winding.
    if (orient * ((b.x - a.x) * (pt.y - a.y) - (b.y - a.y) * (pt.x - a.x)) < 0.0f) return false;
  }
  return true;
}

bool RegionContains(const FillRegion& region, Vector2 p) {
  if (region.empty) return false;
  const bool inSquare = p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
  if (region.full) return inSquare;
  for (const Polygon& poly : region.pieces)
    if (PolygonContains(poly, p)) return true;
  return false;
}

}  // namespace Frontend
