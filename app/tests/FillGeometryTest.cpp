// What part of a Filled image shows.
#include <cmath>

#include <gtest/gtest.h>

#include "frontend/FillGeometry.h"

namespace {

using Engine::Image;
using Engine::Vector2;
using Frontend::ComputeFillRegion;
using Frontend::FillRegion;
using Frontend::Polygon;
using M = Image::FillMethod;

constexpr float kPi = 3.14159265358979f;

struct FillCase {
  const char* name;
  M method;
  int origin;
  bool clockwise;
  float amount;
  float area;
  Vector2 inside;
  Vector2 outside;
};

// Areas are in the unit square; points are just inside or outside the expected region.
const FillCase kCases[] = {
    {"horizontal from left", M::Horizontal, Image::Left, true, 0.3f, 0.3f, {0.25f, 0.5f}, {0.35f, 0.5f}},
    {"horizontal from right", M::Horizontal, Image::Right, true, 0.3f, 0.3f, {0.75f, 0.5f}, {0.65f, 0.5f}},
    {"vertical from bottom", M::Vertical, Image::Bottom, true, 0.6f, 0.6f, {0.5f, 0.55f}, {0.5f, 0.65f}},
    {"vertical from top", M::Vertical, Image::Top, true, 0.25f, 0.25f, {0.5f, 0.8f}, {0.5f, 0.7f}},
    // Radial 360 from the bottom, clockwise: the first quarter is the lower left.
    {"360 bottom cw quarter", M::Radial360, Image::Origin360Bottom, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
    {"360 bottom ccw quarter", M::Radial360, Image::Origin360Bottom, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
    {"360 top cw quarter", M::Radial360, Image::Origin360Top, true, 0.25f, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
    {"360 right cw half", M::Radial360, Image::Origin360Right, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
    {"360 left ccw half", M::Radial360, Image::Origin360Left, false, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
    {"360 top cw three quarters", M::Radial360, Image::Origin360Top, true, 0.75f, 0.75f, {0.2f, 0.2f}, {0.2f, 0.8f}},
    // An eighth from the top, clockwise: the triangle between 12 and half past one.
    {"360 top cw eighth", M::Radial360, Image::Origin360Top, true, 0.125f, 0.125f, {0.6f, 0.9f}, {0.9f, 0.6f}},
    // Radial 180 about the bottom edge's middle, clockwise: from the left side over the top.
    {"180 bottom cw half", M::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
    {"180 bottom ccw half", M::Radial180, 0, false, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
    {"180 left cw half", M::Radial180, 1, true, 0.5f, 0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
    {"180 top cw half", M::Radial180, 2, true, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
    {"180 right cw half", M::Radial180, 3, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
    // Radial 90 about the bottom-left corner, clockwise: from the left edge towards the bottom.
    {"90 bottom-left cw half", M::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    {"90 bottom-left ccw half", M::Radial90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
    {"90 top-right cw half", M::Radial90, 2, true, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
    // Not linear in the amount: a quarter of 90 degrees is a 22.5 degree wedge.
    {"90 bottom-left cw quarter", M::Radial90, 0, true, 0.25f, 0.5f * std::tan(22.5f * kPi / 180.0f),
     {0.1f, 0.9f}, {0.5f, 0.5f}},
    {"90 bottom-right ccw quarter", M::Radial90, 3, false, 0.25f, 0.5f * std::tan(22.5f * kPi / 180.0f),
     {0.9f, 0.9f}, {0.5f, 0.5f}},
};

TEST(FillGeometry, RegionsHaveTheRightAreaAndSide) {
  for (const FillCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const FillRegion r = ComputeFillRegion(c.method, c.origin, c.clockwise, c.amount);
    ASSERT_FALSE(r.full);
    ASSERT_FALSE(r.empty);
    EXPECT_NEAR(Frontend::RegionArea(r), c.area, 1e-4f);
    EXPECT_TRUE(Frontend::RegionContains(r, c.inside));
    EXPECT_FALSE(Frontend::RegionContains(r, c.outside));
    // Every piece is convex and inside the square, so it can be drawn and clipped as is.
    for (const Polygon& p : r.pieces) {
      ASSERT_GE(p.size(), 3u);
      for (Vector2 v : p) {
        EXPECT_GE(v.x, -1e-6f);
        EXPECT_LE(v.x, 1.0f + 1e-6f);
        EXPECT_GE(v.y, -1e-6f);
        EXPECT_LE(v.y, 1.0f + 1e-6f);
      }
      float sign = 0.0f;
      for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()], d = p[(i + 2) % p.size()];
        const float cross = (b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x);
        if (std::fabs(cross) < 1e-7f) continue;
        if (sign == 0.0f) sign = cross;
        EXPECT_GT(cross * sign, 0.0f) << "piece not convex";
      }
    }
  }
}

TEST(FillGeometry, AreaGrowsWithTheAmountForEveryMethodAndOrigin) {
  for (M m : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360}) {
    for (int origin = 0; origin < 4; ++origin) {
      for (bool cw : {true, false}) {
        float last = 0.0f;
        for (int i = 1; i < 20; ++i) {
          const float a = Frontend::RegionArea(ComputeFillRegion(m, origin, cw, static_cast<float>(i) / 20.0f));
          EXPECT_GT(a, last) << "method " << static_cast<int>(m) << " origin " << origin << " at " << i;
          last = a;
        }
        if (m == M::Radial360) {
          // A full turn is linear in the amount (angles measured in the square).
          EXPECT_NEAR(Frontend::RegionArea(ComputeFillRegion(m, origin, cw, 0.5f)), 0.5f, 1e-4f);
        }
      }
    }
  }
}

TEST(FillGeometry, ClockwiseIsTheMirrorOfCounterClockwise) {
  // Radial 360 from the bottom: mirroring left-right swaps the two directions.
  const FillRegion cw = ComputeFillRegion(M::Radial360, Image::Origin360Bottom, true, 0.37f);
  const FillRegion ccw = ComputeFillRegion(M::Radial360, Image::Origin360Bottom, false, 0.37f);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const Vector2 p{(x + 0.5f) / 20.0f, (y + 0.5f) / 20.0f};
      EXPECT_EQ(Frontend::RegionContains(cw, p), Frontend::RegionContains(ccw, {1.0f - p.x, p.y}))
          << p.x << "," << p.y;
    }
  }
}

TEST(FillGeometry, EndsAndOddAmounts) {
  for (M m : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360}) {
    EXPECT_TRUE(ComputeFillRegion(m, 0, true, 0.0f).empty);
    EXPECT_TRUE(ComputeFillRegion(m, 0, true, -3.0f).empty);
    EXPECT_TRUE(ComputeFillRegion(m, 0, true, std::nanf("")).empty);
    EXPECT_TRUE(ComputeFillRegion(m, 0, true, 1.0f).full);
    EXPECT_TRUE(ComputeFillRegion(m, 0, true, 7.0f).full);
  }
  Image simple;
  simple.SetFillAmount(0.2f);
  EXPECT_TRUE(Frontend::FillRegionOf(simple).full) << "only Filled images are cut";
  simple.type = Image::ImageType::Filled;
  simple.fillMethod = M::Horizontal;
  EXPECT_NEAR(Frontend::RegionArea(Frontend::FillRegionOf(simple)), 0.2f, 1e-6f);
}

TEST(FillGeometry, APartLessThanAPixelAcrossIsNotDrawn) {
  // Drawn with its soft edge, a shown part thinner than a pixel becomes a stray line: a tick on
  // an almost empty bar, a clock hand on a timer that has just started.
  struct Case {
    const char* what;
    M method;
    Vector2 sizePx;
    float amount;
    bool shown;
  };
  const Case cases[] = {
      {"slot bar at 1%", M::Horizontal, {30.0f, 5.0f}, 0.01f, false},
      {"slot bar at 3%", M::Horizontal, {30.0f, 5.0f}, 0.03f, false},
      {"slot bar at 4%", M::Horizontal, {30.0f, 5.0f}, 0.04f, true},
      {"wide bar at 0.2%", M::Horizontal, {400.0f, 25.0f}, 0.002f, false},
      {"wide bar at 0.3%", M::Horizontal, {400.0f, 25.0f}, 0.003f, true},
      {"tall bar at 1%", M::Vertical, {20.0f, 60.0f}, 0.01f, false},
      {"tall bar at 2%", M::Vertical, {20.0f, 60.0f}, 0.02f, true},
      {"timer at 0.1%", M::Radial360, {120.0f, 120.0f}, 0.001f, false},
      {"timer at 0.5%", M::Radial360, {120.0f, 120.0f}, 0.005f, true},
      {"half dial at 0.1%", M::Radial180, {120.0f, 60.0f}, 0.001f, false},
      {"quarter at 0.5%", M::Radial90, {100.0f, 100.0f}, 0.005f, true},
  };
  for (const Case& c : cases) {
    for (int origin = 0; origin < 4; ++origin) {
      for (bool cw : {false, true}) {
        const FillRegion r = ComputeFillRegion(c.method, origin, cw, c.amount, c.sizePx);
        EXPECT_EQ(!r.empty, c.shown) << c.what << ", origin " << origin << (cw ? ", clockwise" : "");
        if (c.shown) {
          // Shown parts are exactly those of the unit square.
          EXPECT_FLOAT_EQ(Frontend::RegionArea(r),
                          Frontend::RegionArea(ComputeFillRegion(c.method, origin, cw, c.amount)))
              << c.what;
        } else {
          EXPECT_TRUE(r.pieces.empty()) << c.what;
        }
      }
    }
  }
  // The ends and pictures that are not Filled are as without a size.
  EXPECT_TRUE(ComputeFillRegion(M::Horizontal, 0, false, 1.0f, {1.0f, 1.0f}).full);
  Image bar;
  bar.SetFillAmount(0.01f);
  EXPECT_TRUE(Frontend::FillRegionOf(bar, {30.0f, 5.0f}).full) << "only Filled images are cut";
  bar.type = Image::ImageType::Filled;
  bar.fillMethod = M::Horizontal;
  EXPECT_TRUE(Frontend::FillRegionOf(bar, {30.0f, 5.0f}).empty);
  EXPECT_FALSE(Frontend::FillRegionOf(bar, {300.0f, 5.0f}).empty);
}

TEST(FillGeometry, RadialSweepAnglesFollowOriginAndDirection) {
  // The sweep that a disc sprite is drawn with: start where the origin says, turn the right way.
  const Frontend::RadialSweep top = Frontend::RadialSweepFor(M::Radial360, Image::Origin360Top, true, 0.25f);
  EXPECT_NEAR(top.to, kPi / 2.0, 1e-6);  // starts at 12 o'clock
  EXPECT_NEAR(top.from, 0.0, 1e-6);      // clockwise to 3 o'clock
  const Frontend::RadialSweep left = Frontend::RadialSweepFor(M::Radial360, Image::Origin360Left, false, 0.5f);
  EXPECT_NEAR(left.from, kPi, 1e-6);
  EXPECT_NEAR(left.to, 2.0 * kPi, 1e-6);
  EXPECT_EQ(top.pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(Frontend::RadialSweepFor(M::Radial90, 2, true, 0.5f).pivot, (Vector2{1.0f, 1.0f}));
  EXPECT_EQ(Frontend::RadialSweepFor(M::Radial180, 1, true, 0.5f).pivot, (Vector2{0.0f, 0.5f}));
}

TEST(FillGeometry, ClipConvexKeepsTheOverlap) {
  const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Polygon tri{{0.5f, -1.0f}, {2.0f, 0.5f}, {0.5f, 2.0f}};
  const Polygon part = Frontend::ClipConvex(square, tri);
  // The triangle's left edge halves the square; its other edges pass outside it.
  EXPECT_NEAR(std::fabs(Frontend::SignedArea(part)), 0.5f, 1e-5f);
  // Clockwise clip polygons work the same.
  Polygon reversed(tri.rbegin(), tri.rend());
  EXPECT_NEAR(std::fabs(Frontend::SignedArea(Frontend::ClipConvex(square, reversed))),
              std::fabs(Frontend::SignedArea(part)), 1e-6f);
  EXPECT_TRUE(Frontend::ClipConvex(square, Polygon{{2, 2}, {3, 2}, {3, 3}}).empty());
}

}  // namespace
