// The icons of the screens, the reactor and its rods, and the collider's traps and shot
// controls. Each draws in the unit square (y up) in the image's tint, unless the picture has
// colours of its own (the reactor, the rods), which the tint then multiplies.
#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/Painter.h"
#include "frontend/SpriteColors.h"
#include "frontend/SpriteLibrary.h"

namespace Frontend {

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr float kPi = 3.14159265358979f;

using namespace SpriteColors;
// Dark ink for marks drawn onto a shape of the tint.
Color InkOn(Color c) { return Color{0.08f, 0.08f, 0.12f, c.a}; }

Polygon Arc(Vector2 c, float r, float from, float to, int n) {
  Polygon p;
  for (int i = 0; i <= n; ++i) {
    const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
    p.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  return p;
}

// A filled triangle pointing along the angle, its tip at `tip`.
void Head(Painter& p, Vector2 tip, float angle, float size, Color c) {
  const Vector2 back{tip.x - size * std::cos(angle), tip.y - size * std::sin(angle)};
  const Vector2 side{-std::sin(angle) * size * 0.62f, std::cos(angle) * size * 0.62f};
  p.Convex({tip, {back.x + side.x, back.y + side.y}, {back.x - side.x, back.y - side.y}}, c);
}

// ---- icons of the HUD and the panels ---------------------------------------------------------------

// Sorting: bars growing from short to long, and an arrow down beside them.
void SortIcon(Painter& p, const SpriteArgs& a) {
  const float len[3] = {0.24f, 0.38f, 0.52f};
  for (int i = 0; i < 3; ++i) {
    const float y = 0.74f - 0.24f * static_cast<float>(i);
    p.Rect(0.08f, y - 0.07f, 0.08f + len[i], y + 0.07f, a.color, 0.05f);
  }
  p.Rect(0.745f, 0.3f, 0.855f, 0.86f, a.color, 0.04f);
  Head(p, {0.8f, 0.08f}, -0.5f * kPi, 0.26f, a.color);
}

// Information: a ring with an "i".
void InfoIcon(Painter& p, const SpriteArgs& a) {
  p.Ring(0.5f, 0.5f, 0.4f, 0.49f, a.color);
  p.Disc(0.5f, 0.72f, 0.075f, a.color);
  p.Rect(0.43f, 0.2f, 0.57f, 0.57f, a.color, 0.04f);
}

// A list of ranks: numbered rows, the first the longest.
void ListIcon(Painter& p, const SpriteArgs& a) {
  for (int i = 0; i < 3; ++i) {
    const float y = 0.78f - 0.28f * static_cast<float>(i);
    p.Disc(0.14f, y, 0.09f, a.color);
    p.Rect(0.3f, y - 0.065f, 0.94f - 0.1f * static_cast<float>(i), y + 0.065f, a.color, 0.06f);
  }
}

// A lamp: a bulb on a threaded base, with a soft light around it.
void Lamp(Painter& p, const SpriteArgs& a) {
  p.Glow(0.5f, 0.55f, 0.45f, a.color.WithAlpha(a.color.a * 0.45f));
  p.Disc(0.5f, 0.6f, 0.3f, a.color);
  p.Convex({{0.32f, 0.44f}, {0.68f, 0.44f}, {0.6f, 0.3f}, {0.4f, 0.3f}}, a.color);
  const Color base = Shade(a.color, 0.55f);
  p.Rect(0.38f, 0.2f, 0.62f, 0.3f, base, 0.03f);
  p.Rect(0.4f, 0.08f, 0.6f, 0.18f, base, 0.04f);
  p.Disc(0.42f, 0.68f, 0.09f, Towards(a.color, Color::white(), 0.7f));
}

// A warning: a rounded triangle with "!".
void Warning(Painter& p, const SpriteArgs& a) {
  const Vector2 t{0.5f, 0.93f}, l{0.04f, 0.1f}, r{0.96f, 0.1f};
  p.Convex({t, l, r}, a.color);
  p.Polyline({t, l, r}, true, a.color, 0.06f);
  const Color ink = InkOn(a.color);
  p.Convex({{0.45f, 0.7f}, {0.55f, 0.7f}, {0.53f, 0.36f}, {0.47f, 0.36f}}, ink);
  p.Disc(0.5f, 0.23f, 0.055f, ink);
}

// A chip: a square die with pins on every side (flops, processors).
void Chip(Painter& p, const SpriteArgs& a) {
  for (int i = 0; i < 3; ++i) {
    const float u = 0.32f + 0.18f * static_cast<float>(i);
    p.Rect(u - 0.04f, 0.06f, u + 0.04f, 0.94f, a.color, 0.02f);
    p.Rect(0.06f, u - 0.04f, 0.94f, u + 0.04f, a.color, 0.02f);
  }
  p.Rect(0.2f, 0.2f, 0.8f, 0.8f, a.color, 0.08f);
  p.Rect(0.3f, 0.3f, 0.7f, 0.7f, Shade(a.color, 0.55f), 0.05f);
  p.Disc(0.38f, 0.62f, 0.04f, a.color);
}

// Technology: a circuit, three nodes joined by traces.
void Circuit(Painter& p, const SpriteArgs& a) {
  const Vector2 n0{0.2f, 0.78f}, n1{0.8f, 0.62f}, n2{0.32f, 0.22f};
  p.Polyline({n0, {0.5f, 0.78f}, {0.64f, 0.62f}, n1}, false, a.color, 0.07f);
  p.Polyline({n1, {0.8f, 0.36f}, {0.66f, 0.22f}, n2}, false, a.color, 0.07f);
  p.Polyline({n0, {0.2f, 0.5f}, n2}, false, a.color, 0.07f);
  for (Vector2 n : {n0, n1, n2}) {
    p.Disc(n.x, n.y, 0.12f, a.color);
    p.Disc(n.x, n.y, 0.055f, Shade(a.color, 0.45f));
  }
}

// A transistor: the circle of its case with base, collector and emitter.
void Transistor(Painter& p, const SpriteArgs& a) {
  p.Ring(0.55f, 0.5f, 0.36f, 0.43f, a.color);
  p.Line({0.04f, 0.5f}, {0.44f, 0.5f}, a.color, 0.07f);
  p.Rect(0.41f, 0.28f, 0.48f, 0.72f, a.color);
  p.Line({0.46f, 0.6f}, {0.7f, 0.82f}, a.color, 0.07f);
  p.Line({0.46f, 0.4f}, {0.7f, 0.18f}, a.color, 0.07f);
  Head(p, {0.72f, 0.16f}, -0.75f, 0.16f, a.color);
}

// A neuron: the cell body, its dendrites and the axon.
void Neuron(Painter& p, const SpriteArgs& a) {
  const Vector2 c{0.42f, 0.56f};
  for (float t : {0.5f, 1.5f, 2.3f, 3.1f, 4.0f}) {
    const Vector2 e{c.x + 0.34f * std::cos(t), c.y + 0.34f * std::sin(t)};
    p.Line(c, e, a.color, 0.06f);
    p.Disc(e.x, e.y, 0.05f, a.color);
  }
  p.Polyline({c, {0.6f, 0.32f}, {0.76f, 0.2f}, {0.94f, 0.14f}}, false, a.color, 0.07f);
  p.Disc(c.x, c.y, 0.17f, a.color);
  p.Disc(c.x, c.y, 0.07f, Shade(a.color, 0.45f));
}

// A tile of the neuron grid: a hexagon with a lighter core, so a revealed grid reads as cells.
void NeuronTile(Painter& p, const SpriteArgs& a) {
  Polygon hex;
  Polygon core;
  for (int i = 0; i < 6; ++i) {
    const float t = kPi / 6.0f + static_cast<float>(i) * kPi / 3.0f;
    hex.push_back({0.5f + 0.48f * std::cos(t), 0.5f + 0.48f * std::sin(t)});
    core.push_back({0.5f + 0.3f * std::cos(t), 0.5f + 0.3f * std::sin(t)});
  }
  p.Convex(hex, a.color);
  p.Convex(core, Towards(a.color, Color::white(), 0.35f));
}

// The shop's scanner: a thin beam, bright in the middle and fading to both ends.
void ScannerBeam(Painter& p, const SpriteArgs& a) {
  p.Rect(0.0f, 0.3f, 1.0f, 0.7f, a.color.WithAlpha(a.color.a * 0.35f), 0.2f);
  p.Rect(0.15f, 0.4f, 0.85f, 0.6f, a.color, 0.1f);
  p.Rect(0.35f, 0.45f, 0.65f, 0.55f, Towards(a.color, Color::white(), 0.6f), 0.05f);
}

// A neutrino: a small particle flying with its trail.
void Neutrino(Painter& p, const SpriteArgs& a) {
  for (int i = 0; i < 3; ++i) {
    const float y = 0.34f + 0.16f * static_cast<float>(i);
    const float x0 = 0.06f + (i == 1 ? 0.0f : 0.12f);
    p.Line({x0, y}, {0.5f, y}, a.color.WithAlpha(a.color.a * (i == 1 ? 0.9f : 0.55f)), 0.06f);
  }
  p.Glow(0.68f, 0.5f, 0.32f, a.color.WithAlpha(a.color.a * 0.6f));
  p.Disc(0.68f, 0.5f, 0.2f, a.color);
  p.Disc(0.63f, 0.56f, 0.06f, Towards(a.color, Color::white(), 0.7f));
}

// A gold box: a chest with its lid and clasp.
void Chest(Painter& p, const SpriteArgs& a) {
  p.Rect(0.08f, 0.1f, 0.92f, 0.58f, a.color, 0.06f);
  p.Rect(0.08f, 0.62f, 0.92f, 0.86f, Towards(a.color, Color::white(), 0.2f), 0.12f);
  const Color dark = Shade(a.color, 0.5f);
  p.Rect(0.08f, 0.56f, 0.92f, 0.64f, dark);
  p.Rect(0.42f, 0.4f, 0.58f, 0.7f, dark, 0.04f);
  p.Disc(0.5f, 0.5f, 0.04f, Towards(a.color, Color::white(), 0.6f));
}

// A clock face: the timer beside countdowns.
void Clock(Painter& p, const SpriteArgs& a) {
  p.Ring(0.5f, 0.5f, 0.38f, 0.47f, a.color);
  p.Line({0.5f, 0.5f}, {0.5f, 0.78f}, a.color, 0.08f);
  p.Line({0.5f, 0.5f}, {0.7f, 0.42f}, a.color, 0.08f);
  p.Disc(0.5f, 0.5f, 0.07f, a.color);
}

void ArrowDown(Painter& p, const SpriteArgs& a) {
  p.Convex({{0.5f, 0.05f}, {0.88f, 0.5f}, {0.12f, 0.5f}}, a.color);
  p.Rect(0.38f, 0.48f, 0.62f, 0.92f, a.color);
}

// A marker that something is ready: a pulsing light with a ring.
void Beacon(Painter& p, const SpriteArgs& a) {
  const float pulse = 0.5f + 0.5f * std::sin(a.time * 2.0f * kPi * 1.2f);
  p.Glow(0.5f, 0.5f, 0.5f, a.color.WithAlpha(a.color.a * (0.35f + 0.4f * pulse)));
  p.Ring(0.5f, 0.5f, 0.3f, 0.36f, a.color);
  p.Disc(0.5f, 0.5f, 0.2f, a.color);
  p.Disc(0.45f, 0.56f, 0.07f, Towards(a.color, Color::white(), 0.7f));
}

// ---- the reactor ---------------------------------------------------------------------------------

// A fuel rod's colour by level: the atoms' hue walk, so neighbouring levels look apart, at a
// lightness between the deep and the light atom colours so that the rod seems to glow.
Color RodColor(int level) {
  return Color::Lerp(SpriteLibrary::LevelColor(level, true), SpriteLibrary::LevelColor(level, false), 0.55f);
}

// The reactor: a vessel with a domed lid and its rods glowing in the coolant. Higher levels
// hold more rods and glow brighter.
void Reactor(Painter& p, const SpriteArgs& a) {
  const int level = std::clamp(a.number, 0, 24);
  const float k = static_cast<float>(level) / 24.0f;
  const Color steel = Mul(Rgb(0x8FA3B8), a.color);
  const Color dark = Mul(Rgb(0x1C2A33), a.color);
  const Color cherenkov = Mul(Towards(Rgb(0x3FD0FF), Rgb(0xB07CFF), k), a.color);
  p.Disc(0.5f, 0.68f, 0.31f, Shade(steel, 0.8f));
  p.Rect(0.17f, 0.06f, 0.83f, 0.76f, steel, 0.1f);
  p.Rect(0.23f, 0.12f, 0.77f, 0.7f, dark, 0.06f);
  p.Glow(0.5f, 0.38f, 0.36f, cherenkov.WithAlpha(cherenkov.a * (0.45f + 0.45f * k)));
  const int rods = 2 + level / 6;  // 2 .. 6
  const float span = 0.44f;
  for (int i = 0; i < rods; ++i) {
    const float x = 0.5f + span * ((static_cast<float>(i) + 0.5f) / static_cast<float>(rods) - 0.5f);
    const float w = std::min(0.035f, 0.2f / static_cast<float>(rods));
    p.Rect(x - w, 0.18f, x + w, 0.6f, Towards(cherenkov, Color::white(), 0.45f), w);
  }
  // The lid's bolts and a band of level marks: one per five levels.
  p.Rect(0.14f, 0.72f, 0.86f, 0.8f, Shade(steel, 0.7f), 0.03f);
  const int marks = 1 + level / 5;
  for (int i = 0; i < marks; ++i) {
    const float x = 0.5f + 0.1f * (static_cast<float>(i) - static_cast<float>(marks - 1) * 0.5f);
    p.Disc(x, 0.88f, 0.032f, cherenkov);
  }
}

// A fuel rod: a capsule in its level's colour with darker end caps and a lit stripe.
void Rod(Painter& p, const SpriteArgs& a) {
  const Color c = Mul(RodColor(a.number), a.color);
  const Color cap = Mul(Rgb(0x55606B), a.color);
  p.Glow(0.5f, 0.5f, 0.5f, c.WithAlpha(c.a * 0.3f));
  p.Rect(0.34f, 0.06f, 0.66f, 0.94f, cap, 0.12f);
  p.Rect(0.37f, 0.16f, 0.63f, 0.84f, c, 0.04f);
  p.Rect(0.42f, 0.2f, 0.47f, 0.8f, Towards(c, Color::white(), 0.6f), 0.025f);
  p.Rect(0.34f, 0.46f, 0.66f, 0.5f, cap);
}

// The chosen rod slot: corner brackets around the cell.
void ChooseFrame(Painter& p, const SpriteArgs& a) {
  const float lo = 0.06f, hi = 0.94f, arm = 0.24f, w = 0.06f;
  p.Polyline({{lo, lo + arm}, {lo, lo}, {lo + arm, lo}}, false, a.color, w);
  p.Polyline({{hi - arm, lo}, {hi, lo}, {hi, lo + arm}}, false, a.color, w);
  p.Polyline({{hi, hi - arm}, {hi, hi}, {hi - arm, hi}}, false, a.color, w);
  p.Polyline({{lo + arm, hi}, {lo, hi}, {lo, hi - arm}}, false, a.color, w);
}

// ---- the collider ------------------------------------------------------------------------------

// A particle trap: a framed chamber with the ring of its field and four bolts.
void Trap(Painter& p, const SpriteArgs& a) {
  p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Shade(a.color, 0.6f), 0.12f);
  p.Rect(0.03f, 0.04f, 0.97f, 0.97f, a.color, 0.11f);
  p.Rect(0.1f, 0.1f, 0.9f, 0.9f, Shade(a.color, 0.35f), 0.08f);
  p.Ring(0.5f, 0.5f, 0.3f, 0.35f, Towards(a.color, Color::white(), 0.25f));
  for (float x : {0.065f, 0.935f})
    for (float y : {0.07f, 0.935f}) p.Disc(x, y, 0.025f, Towards(a.color, Color::white(), 0.4f));
}

// The antimatter box: a framed container that its filling rises in.
void ContainerBox(Painter& p, const SpriteArgs& a) {
  p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Shade(a.color, 0.6f), 0.1f);
  p.Rect(0.02f, 0.03f, 0.98f, 0.98f, Towards(a.color, Color::white(), 0.12f), 0.09f);
  p.Rect(0.06f, 0.06f, 0.94f, 0.94f, Shade(a.color, 0.45f), 0.06f);
  for (float x : {0.035f, 0.965f})
    for (float y : {0.04f, 0.96f}) p.Disc(x, y, 0.02f, Towards(a.color, Color::white(), 0.5f));
}

// An open trap: its field switched on, a bright ring with a soft core.
void TrapOpen(Painter& p, const SpriteArgs& a) {
  p.Glow(0.5f, 0.5f, 0.42f, a.color.WithAlpha(a.color.a * 0.8f));
  p.Ring(0.5f, 0.5f, 0.3f, 0.36f, a.color);
}

// A full trap: a filled gauge with a mark at the top.
void TrapFull(Painter& p, const SpriteArgs& a) {
  p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Shade(a.color, 0.6f), 0.5f);
  p.Rect(0.02f, 0.08f, 0.98f, 1.0f, a.color, 0.5f);
  p.Rect(0.1f, 0.56f, 0.9f, 0.8f, Towards(a.color, Color::white(), 0.45f), 0.12f);
}

// A trap not bought yet: a cover with a lock.
void TrapLocked(Painter& p, const SpriteArgs& a) {
  p.Rect(0.0f, 0.0f, 1.0f, 1.0f, a.color.WithAlpha(a.color.a * 0.35f), 0.12f);
  const Color lock = a.color;
  Polygon arc = Arc({0.5f, 0.52f}, 0.1f, 0.0f, kPi, 12);
  p.Polyline(arc, false, lock, 0.04f);
  p.Line({0.4f, 0.52f}, {0.4f, 0.46f}, lock, 0.04f);
  p.Line({0.6f, 0.52f}, {0.6f, 0.46f}, lock, 0.04f);
  p.Rect(0.36f, 0.28f, 0.64f, 0.48f, lock, 0.04f);
}

// The shot button: a round button with a target.
void ShotButton(Painter& p, const SpriteArgs& a) {
  p.Disc(0.5f, 0.5f, 0.5f, Shade(a.color, 0.62f));
  p.Disc(0.5f, 0.52f, 0.47f, a.color);
  p.Glow(0.5f, 0.64f, 0.34f, Towards(a.color, Color::white(), 0.5f).WithAlpha(a.color.a * 0.5f));
  const Color mark = Towards(a.color, Color::white(), 0.85f);
  p.Ring(0.5f, 0.5f, 0.24f, 0.29f, mark);
  p.Disc(0.5f, 0.5f, 0.08f, mark);
  for (int i = 0; i < 4; ++i) {
    const float t = static_cast<float>(i) * 0.5f * kPi;
    p.Line({0.5f + 0.18f * std::cos(t), 0.5f + 0.18f * std::sin(t)},
           {0.5f + 0.4f * std::cos(t), 0.5f + 0.4f * std::sin(t)}, mark, 0.05f);
  }
}

// The automatic shot: a round button with two arrows running round.
void AutoShotButton(Painter& p, const SpriteArgs& a) {
  p.Disc(0.5f, 0.5f, 0.5f, Shade(a.color, 0.62f));
  p.Disc(0.5f, 0.52f, 0.47f, a.color);
  p.Glow(0.5f, 0.64f, 0.34f, Towards(a.color, Color::white(), 0.5f).WithAlpha(a.color.a * 0.5f));
  const Color mark = Towards(a.color, Color::white(), 0.85f);
  for (int k = 0; k < 2; ++k) {
    const float from = 0.25f * kPi + static_cast<float>(k) * kPi;
    const float to = from + 0.72f * kPi;
    p.Polyline(Arc({0.5f, 0.5f}, 0.27f, from, to, 16), false, mark, 0.07f);
    const Vector2 tip{0.5f + 0.27f * std::cos(to + 0.2f), 0.5f + 0.27f * std::sin(to + 0.2f)};
    Head(p, tip, to + 0.2f + 0.5f * kPi, 0.15f, mark);
  }
  p.Disc(0.5f, 0.5f, 0.07f, mark);
}

// A carriage of the antimatter ring: a cup on a frame that opens towards the particles.
void CarriageCart(Painter& p, const SpriteArgs& a) {
  const Color frame = Shade(a.color, 0.6f);
  p.Rect(0.06f, 0.0f, 0.94f, 0.36f, frame, 0.1f);
  p.Rect(0.1f, 0.04f, 0.9f, 0.32f, a.color, 0.08f);
  p.Polyline(Arc({0.5f, 0.62f}, 0.34f, kPi, 2.0f * kPi, 16), false, Towards(a.color, Color::white(), 0.35f), 0.08f);
  p.Glow(0.5f, 0.7f, 0.22f, a.color.WithAlpha(a.color.a * 0.45f));
  for (float x : {0.24f, 0.76f}) p.Disc(x, 0.18f, 0.07f, Towards(a.color, Color::white(), 0.5f));
}

// The collider charging: a glow with sparks running round it.
void Charge(Painter& p, const SpriteArgs& a) {
  p.Glow(0.5f, 0.5f, 0.5f, a.color.WithAlpha(a.color.a * 0.6f));
  p.Ring(0.5f, 0.5f, 0.4f, 0.43f, a.color);
  const float turn = a.time * 2.0f * kPi * 0.4f;
  for (int i = 0; i < 8; ++i) {
    const float t = turn + static_cast<float>(i) * kPi / 4.0f;
    p.Disc(0.5f + 0.415f * std::cos(t), 0.5f + 0.415f * std::sin(t), i % 2 == 0 ? 0.045f : 0.03f,
           Towards(a.color, Color::white(), 0.6f));
  }
}

void Antimatter(Painter& p, const SpriteArgs& a) {
  p.Ring(0.38f, 0.5f, 0.22f, 0.3f, a.color);
  p.Ring(0.62f, 0.5f, 0.22f, 0.3f, Towards(a.color, Color::white(), 0.3f));
}

void Star(Painter& p, const SpriteArgs& a) {
  Polygon inner;
  Polygon tips;
  for (int i = 0; i < 5; ++i) {
    const float t = kPi * 0.5f + static_cast<float>(i) * 2.0f * kPi / 5.0f;
    tips.push_back({0.5f + 0.48f * std::cos(t), 0.48f + 0.48f * std::sin(t)});
    inner.push_back({0.5f + 0.2f * std::cos(t + kPi / 5.0f), 0.48f + 0.2f * std::sin(t + kPi / 5.0f)});
  }
  p.Convex(inner, a.color);
  for (std::size_t i = 0; i < 5; ++i) p.Convex({tips[i], inner[(i + 4) % 5], inner[i]}, a.color);
}

// The six reactor bonuses: antimatter, knowledge, flops, transistors, neurons, neutrinos.
void ReactorBonus(Painter& p, const SpriteArgs& a) {
  switch (a.number) {
    case 0: return Antimatter(p, a);
    case 1: return Star(p, a);
    case 2: return Chip(p, a);
    case 3: return Transistor(p, a);
    case 4: return Neuron(p, a);
    default: return Neutrino(p, a);
  }
}

// ---- the research tree ---------------------------------------------------------------------------

// A crescent moon in the upper right corner: the offline branches.
void Moon(Painter& p, Color c) {
  Polygon outer = Arc({0.78f, 0.78f}, 0.17f, 0.35f * kPi, 1.65f * kPi, 14);
  const Polygon inner = Arc({0.84f, 0.82f}, 0.13f, 1.55f * kPi, 0.45f * kPi, 14);
  outer.insert(outer.end(), inner.begin(), inner.end());
  p.Polyline(outer, true, c, 0.04f);
}

// An arrow up in the lower right corner: a branch that raises a rate.
void UpMark(Painter& p, Color c) {
  p.Rect(0.78f, 0.08f, 0.86f, 0.3f, c, 0.02f);
  Head(p, {0.82f, 0.44f}, 0.5f * kPi, 0.16f, c);
}

// Two discs that meet in a third: merging.
void MergeMark(Painter& p, Color c) {
  p.Disc(0.24f, 0.64f, 0.13f, c);
  p.Disc(0.24f, 0.3f, 0.13f, c);
  p.Line({0.34f, 0.6f}, {0.56f, 0.5f}, c, 0.06f);
  p.Line({0.34f, 0.34f}, {0.56f, 0.46f}, c, 0.06f);
  p.Disc(0.72f, 0.48f, 0.2f, Towards(c, Color::white(), 0.3f));
}

// A cell of the field with an arrow up in it: the slot upgrade.
void SlotMark(Painter& p, Color c) {
  p.Polyline({{0.14f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.86f}, {0.14f, 0.86f}}, true, c, 0.07f);
  p.Rect(0.44f, 0.24f, 0.56f, 0.56f, c, 0.02f);
  Head(p, {0.5f, 0.78f}, 0.5f * kPi, 0.26f, c);
}

// A medal: a star on a ribbon with one dot per medal number.
void MedalMark(Painter& p, Color c, int medal) {
  p.Convex({{0.3f, 0.98f}, {0.44f, 0.98f}, {0.52f, 0.7f}, {0.38f, 0.7f}}, Shade(c, 0.7f));
  p.Convex({{0.56f, 0.98f}, {0.7f, 0.98f}, {0.62f, 0.7f}, {0.48f, 0.7f}}, Shade(c, 0.7f));
  p.Disc(0.5f, 0.44f, 0.3f, c);
  const Color ink = InkOn(c);
  for (int i = 0; i <= medal; ++i) {
    const float x = 0.5f + (static_cast<float>(i) - 0.5f * static_cast<float>(medal)) * 0.13f;
    p.Disc(x, 0.44f, 0.045f, ink);
  }
}

// Shards of a broken module: the fragments.
void ShardsMark(Painter& p, Color c) {
  p.Convex({{0.1f, 0.2f}, {0.42f, 0.12f}, {0.3f, 0.5f}}, c);
  p.Convex({{0.46f, 0.2f}, {0.86f, 0.3f}, {0.6f, 0.58f}}, Towards(c, Color::white(), 0.25f));
  p.Convex({{0.2f, 0.62f}, {0.52f, 0.66f}, {0.38f, 0.9f}}, Shade(c, 0.8f));
  p.Convex({{0.6f, 0.68f}, {0.9f, 0.62f}, {0.78f, 0.9f}}, c);
}

// A sheet of drawing with its lines and a folded corner: the module drawings.
void DrawingMark(Painter& p, Color c) {
  p.Convex({{0.18f, 0.06f}, {0.82f, 0.06f}, {0.82f, 0.72f}, {0.66f, 0.94f}, {0.18f, 0.94f}}, c);
  p.Convex({{0.66f, 0.94f}, {0.66f, 0.72f}, {0.82f, 0.72f}}, Shade(c, 0.65f));
  const Color ink = InkOn(c);
  for (int i = 0; i < 3; ++i) {
    const float y = 0.26f + 0.16f * static_cast<float>(i);
    p.Line({0.28f, y}, {0.72f, y}, ink, 0.05f);
  }
}

// A percent sign: a price cut.
void PercentMark(Painter& p, Color c) {
  p.Ring(0.3f, 0.7f, 0.08f, 0.15f, c);
  p.Ring(0.7f, 0.3f, 0.08f, 0.15f, c);
  p.Line({0.22f, 0.16f}, {0.78f, 0.84f}, c, 0.08f);
}

// Chevrons over a bar: the rods' highest level raised.
void LevelCapMark(Painter& p, Color c) {
  p.Rect(0.16f, 0.08f, 0.84f, 0.2f, c, 0.03f);
  for (int i = 0; i < 2; ++i) {
    const float y = 0.42f + 0.26f * static_cast<float>(i);
    p.Polyline({{0.2f, y}, {0.5f, y + 0.22f}, {0.8f, y}}, false, c, 0.09f);
  }
}

// A fuel rod standing upright: the reactor's efficiency.
void RodMark(Painter& p, Color c) {
  p.Glow(0.5f, 0.5f, 0.42f, c.WithAlpha(c.a * 0.4f));
  p.Rect(0.36f, 0.1f, 0.64f, 0.9f, c, 0.12f);
  p.Rect(0.36f, 0.1f, 0.64f, 0.2f, Shade(c, 0.6f), 0.06f);
  p.Rect(0.36f, 0.8f, 0.64f, 0.9f, Shade(c, 0.6f), 0.06f);
  p.Rect(0.45f, 0.28f, 0.5f, 0.72f, Towards(c, Color::white(), 0.6f));
}

// A burst of particles from one point: more particles per collision.
void BurstMark(Painter& p, Color c) {
  p.Disc(0.5f, 0.5f, 0.12f, c);
  for (int i = 0; i < 6; ++i) {
    const float t = static_cast<float>(i) * kPi / 3.0f + 0.3f;
    p.Line({0.5f + 0.18f * std::cos(t), 0.5f + 0.18f * std::sin(t)},
           {0.5f + 0.34f * std::cos(t), 0.5f + 0.34f * std::sin(t)}, c, 0.05f);
    p.Disc(0.5f + 0.4f * std::cos(t), 0.5f + 0.4f * std::sin(t), 0.06f, Towards(c, Color::white(), 0.4f));
  }
}

// The AI lab's injections line: a burst of particles.
void Injections(Painter& p, const SpriteArgs& a) { BurstMark(p, a.color); }

// The picture of each research branch, by its number.
void ResearchBranch(Painter& p, const SpriteArgs& a) {
  const Color c = a.color;
  const Color mark = Towards(c, Color{1.0f, 0.85f, 0.4f, c.a}, 0.7f);
  switch (a.number) {
    case 0: Antimatter(p, a); return UpMark(p, mark);
    case 1: Antimatter(p, a); return Moon(p, mark);
    case 2: return MergeMark(p, c);
    case 3: Lamp(p, a); return UpMark(p, mark);
    case 4: Lamp(p, a); return Moon(p, mark);
    case 5: return SlotMark(p, c);
    case 6: RodMark(p, c); return UpMark(p, mark);
    case 7: Neutrino(p, a); return UpMark(p, mark);
    case 8: Clock(p, a); return UpMark(p, mark);
    case 9: return CarriageCart(p, a);
    case 10: return Trap(p, a);
    case 11: return BurstMark(p, c);
    case 12:
    case 13:
    case 14:
    case 15: return MedalMark(p, c, a.number - 12);
    case 16: return LevelCapMark(p, c);
    case 17: Chip(p, a); return UpMark(p, mark);
    case 18: return Transistor(p, a);
    case 19: Chip(p, a); return Moon(p, mark);
    case 20: Circuit(p, a); return PercentMark(p, mark);
    case 21: return ShardsMark(p, c);
    default: return DrawingMark(p, c);
  }
}

// The sign that the next level can be afforded: an exclamation mark on a round badge.
void ExclamationBadge(Painter& p, const SpriteArgs& a) {
  p.Disc(0.5f, 0.5f, 0.48f, a.color);
  const Color ink = InkOn(a.color);
  p.Convex({{0.43f, 0.82f}, {0.57f, 0.82f}, {0.54f, 0.38f}, {0.46f, 0.38f}}, ink);
  p.Disc(0.5f, 0.22f, 0.07f, ink);
}

// The selected research cell: a rounded frame around it.
void CellFrame(Painter& p, const SpriteArgs& a) {
  const float r = 0.14f, lo = 0.04f, hi = 0.96f;
  Polygon frame;
  const Vector2 corners[4] = {{hi - r, hi - r}, {lo + r, hi - r}, {lo + r, lo + r}, {hi - r, lo + r}};
  for (int k = 0; k < 4; ++k) {
    const Polygon arc = Arc(corners[k], r, static_cast<float>(k) * 0.5f * kPi, static_cast<float>(k + 1) * 0.5f * kPi, 6);
    frame.insert(frame.end(), arc.begin(), arc.end());
  }
  p.Polyline(frame, true, a.color, 0.035f);
}

// The tree's far background: a scatter of faint points, the same every frame.
void FarLayer(Painter& p, const SpriteArgs& a) {
  unsigned seed = 12345u;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
  };
  for (int i = 0; i < 160; ++i) {
    const float x = 0.02f + 0.96f * next();
    const float y = 0.02f + 0.96f * next();
    p.Disc(x, y, 0.002f + 0.004f * next(), a.color);
  }
}

// The tree's near background: the orbits of a large atom.
void NearLayer(Painter& p, const SpriteArgs& a) {
  for (int k = 0; k < 3; ++k) {
    const float turn = static_cast<float>(k) * kPi / 3.0f;
    Polygon orbit;
    for (int i = 0; i < 48; ++i) {
      const float t = static_cast<float>(i) * 2.0f * kPi / 48.0f;
      const float x = 0.46f * std::cos(t), y = 0.16f * std::sin(t);
      orbit.push_back({0.5f + x * std::cos(turn) - y * std::sin(turn), 0.5f + x * std::sin(turn) + y * std::cos(turn)});
    }
    p.Polyline(orbit, true, a.color, 0.006f);
  }
  p.Disc(0.5f, 0.5f, 0.05f, a.color);
}

// ---- the science lab's scientists ------------------------------------------------------------------

// A scientist's portrait: face, hair, lab coat and, on some, glasses; the number picks the look.
void ScientistPortrait(Painter& p, const SpriteArgs& a) {
  static const unsigned kSkin[6] = {0xF2D2B6, 0xE0B48F, 0xC68E62, 0x9C6640, 0x6E4429, 0xF5DCC4};
  static const unsigned kHair[6] = {0x2B1D14, 0x6B4226, 0xB08A4A, 0xD8D2C4, 0x1A1A1A, 0x8C3B1E};
  static const unsigned kBack[6] = {0x2F5D8A, 0x3D7A5C, 0x7A4D8C, 0x8C5A2F, 0x2F6E7A, 0x6A2F3D};
  const int n = std::max(a.number, 0);
  const Color skin = Mul(Rgb(kSkin[n % 6]), a.color);
  const Color hair = Mul(Rgb(kHair[(n / 2 + n) % 6]), a.color);
  const Color coat = Mul(Rgb(0xECEFF4), a.color);
  p.Disc(0.5f, 0.5f, 0.48f, Mul(Rgb(kBack[(n * 5) % 6]), a.color));
  // Coat and collar.
  p.Convex({{0.14f, 0.06f}, {0.86f, 0.06f}, {0.78f, 0.3f}, {0.22f, 0.3f}}, coat);
  p.Disc(0.5f, 0.3f, 0.28f, coat);
  p.Convex({{0.42f, 0.36f}, {0.58f, 0.36f}, {0.5f, 0.16f}}, Mul(Rgb(0x3A4A6B), a.color));
  // Head and hair: short, long or bald with a rim.
  const int style = n % 3;
  if (style == 1) p.Rect(0.27f, 0.34f, 0.73f, 0.66f, hair, 0.12f);
  p.Disc(0.5f, 0.6f, 0.2f, skin);
  if (style == 0) p.Convex({{0.3f, 0.66f}, {0.36f, 0.8f}, {0.5f, 0.84f}, {0.64f, 0.8f}, {0.7f, 0.66f}, {0.5f, 0.72f}}, hair);
  if (style == 1) p.Convex({{0.29f, 0.62f}, {0.34f, 0.78f}, {0.5f, 0.83f}, {0.66f, 0.78f}, {0.71f, 0.62f}}, hair);
  if (style == 2) {
    p.Disc(0.31f, 0.62f, 0.06f, hair);
    p.Disc(0.69f, 0.62f, 0.06f, hair);
  }
  // Eyes, and glasses on every other look.
  const Color ink = Mul(Rgb(0x20242C), a.color);
  p.Disc(0.43f, 0.6f, 0.022f, ink);
  p.Disc(0.57f, 0.6f, 0.022f, ink);
  if (n % 2 == 1) {
    p.Ring(0.43f, 0.6f, 0.045f, 0.06f, ink);
    p.Ring(0.57f, 0.6f, 0.045f, 0.06f, ink);
    p.Rect(0.475f, 0.595f, 0.525f, 0.61f, ink);
  }
  p.Rect(0.45f, 0.5f, 0.55f, 0.515f, Shade(skin, 0.7f), 0.007f);
}

// An open book: the study badge.
void BookIcon(Painter& p, const SpriteArgs& a) {
  const Color page = Towards(a.color, Color::white(), 0.55f);
  p.Convex({{0.06f, 0.2f}, {0.48f, 0.14f}, {0.48f, 0.8f}, {0.06f, 0.86f}}, a.color);
  p.Convex({{0.52f, 0.14f}, {0.94f, 0.2f}, {0.94f, 0.86f}, {0.52f, 0.8f}}, a.color);
  p.Convex({{0.1f, 0.25f}, {0.46f, 0.2f}, {0.46f, 0.76f}, {0.1f, 0.81f}}, page);
  p.Convex({{0.54f, 0.2f}, {0.9f, 0.25f}, {0.9f, 0.81f}, {0.54f, 0.76f}}, page);
  for (int i = 0; i < 3; ++i) {
    const float y = 0.62f - 0.14f * static_cast<float>(i);
    p.Polyline({{0.16f, y}, {0.4f, y - 0.03f}}, false, InkOn(a.color), 0.025f);
    p.Polyline({{0.6f, y - 0.03f}, {0.84f, y}}, false, InkOn(a.color), 0.025f);
  }
}

// A university: columns under a pediment.
void UniversityIcon(Painter& p, const SpriteArgs& a) {
  p.Convex({{0.06f, 0.68f}, {0.5f, 0.94f}, {0.94f, 0.68f}}, a.color);
  p.Rect(0.1f, 0.62f, 0.9f, 0.68f, a.color);
  for (int i = 0; i < 4; ++i) {
    const float x = 0.2f + 0.2f * static_cast<float>(i);
    p.Rect(x - 0.05f, 0.2f, x + 0.05f, 0.6f, a.color);
  }
  p.Rect(0.06f, 0.08f, 0.94f, 0.18f, a.color);
}

// The x2 doubling: a cross and a two.
void DoubleIcon(Painter& p, const SpriteArgs& a) {
  p.Polyline({{0.08f, 0.28f}, {0.38f, 0.62f}}, false, a.color, 0.1f);
  p.Polyline({{0.08f, 0.62f}, {0.38f, 0.28f}}, false, a.color, 0.1f);
  p.Polyline(Arc({0.69f, 0.64f}, 0.17f, 0.9f * kPi, -0.25f * kPi, 14), false, a.color, 0.1f);
  p.Polyline({{0.81f, 0.52f}, {0.5f, 0.14f}, {0.94f, 0.14f}}, false, a.color, 0.1f);
}

// A half: a disc with one side filled.
void HalfIcon(Painter& p, const SpriteArgs& a) {
  p.Ring(0.5f, 0.5f, 0.38f, 0.46f, a.color);
  Polygon half = Arc({0.5f, 0.5f}, 0.38f, 0.5f * kPi, 1.5f * kPi, 20);
  p.Convex(half, a.color);
}

}  // namespace

void SpriteLibrary::AddIcons() {
  Add("icon_sort*", SortIcon);
  Add("*icon_info*", InfoIcon);
  Add("*icon_list*", ListIcon);
  Add("lamp*", Lamp);
  Add("*_lamp", Lamp);
  Add("*warning*", Warning);
  Add("icon_flops*", Chip);
  Add("processor_*", Chip);
  Add("technology_*", Circuit);
  Add("icon_transistor*", Transistor);
  Add("icon_neuron*", Neuron);
  Add("neuron_tile", NeuronTile);
  Add("shop_scanner", ScannerBeam);
  Add("icon_neutrino*", Neutrino);
  Add("bonus_neutrino*", Neutrino);
  Add("icon_gold_box*", Chest);
  Add("beacon", Beacon);
  Add("icon_timer*", Clock);
  Add("*arrow_down*", ArrowDown);
  Add("reactor_lvl_*", Reactor);
  Add("reactor_bonus_*", ReactorBonus);
  Add("rod_lvl_*", Rod);
  Add("rod_choose", ChooseFrame);
  Add("collider_trap", Trap);
  Add("collider_trap_open", TrapOpen);
  Add("collider_trap_full", TrapFull);
  Add("collider_trap_splash", TrapLocked);
  Add("collider_box", ContainerBox);
  Add("collider_shot", ShotButton);
  Add("collider_auto", AutoShotButton);
  Add("collider_charge", Charge);
  Add("collider_carriage", CarriageCart);
  Add("research_branch_*", ResearchBranch);
  Add("*exclamation*", ExclamationBadge);
  Add("research_cell_selected", CellFrame);
  Add("research_layer_far", FarLayer);
  Add("research_layer_near", NearLayer);
  Add("scientist_*", ScientistPortrait);
  Add("icon_book", BookIcon);
  Add("icon_university", UniversityIcon);
  Add("icon_x2", DoubleIcon);
  Add("icon_half", HalfIcon);
  Add("ai_injections", Injections);

  // The data centre's reward offers: what each kind gives, written on its picture.
  // Profit: a chip with its factor under it.
  Add("offer_profit_x10", [](Painter& p, const SpriteArgs& a) {
    p.Glow(0.5f, 0.6f, 0.42f, a.color.WithAlpha(a.color.a * 0.3f));
    p.Rect(0.3f, 0.4f, 0.7f, 0.8f, a.color, 0.06f);
    p.Rect(0.38f, 0.48f, 0.62f, 0.72f, Shade(a.color, 0.5f), 0.04f);
    for (int i = 0; i < 3; ++i) {
      const float u = 0.42f + 0.08f * static_cast<float>(i);
      p.Rect(u - 0.02f, 0.32f, u + 0.02f, 0.88f, a.color, 0.01f);
      p.Rect(0.22f, u + 0.06f - 0.02f, 0.78f, u + 0.06f + 0.02f, a.color, 0.01f);
    }
    p.Label("x10", {0.5f, 0.16f}, 0.3f, a.color, true);
  });
  // Speed: a bolt with its factor.
  Add("offer_speed_x5", [](Painter& p, const SpriteArgs& a) {
    p.Glow(0.5f, 0.6f, 0.42f, a.color.WithAlpha(a.color.a * 0.3f));
    p.Convex({{0.58f, 0.94f}, {0.32f, 0.58f}, {0.5f, 0.58f}, {0.66f, 0.94f}}, a.color);
    p.Convex({{0.32f, 0.58f}, {0.7f, 0.64f}, {0.5f, 0.64f}, {0.5f, 0.58f}}, a.color);
    p.Convex({{0.56f, 0.64f}, {0.7f, 0.64f}, {0.46f, 0.3f}, {0.42f, 0.3f}}, a.color);
    p.Label("x5", {0.5f, 0.16f}, 0.3f, a.color, true);
  });
  // A time shift: a clock whose hand has swept forward, with the minutes it moves.
  Add("offer_time_shift_*", [](Painter& p, const SpriteArgs& a) {
    const Vector2 c{0.5f, 0.63f};
    p.Ring(c.x, c.y, 0.24f, 0.29f, a.color);
    const float sweep = a.number >= 60 ? 1.9f * kPi : kPi;
    Polygon arc = Arc(c, 0.18f, 0.5f * kPi, 0.5f * kPi - sweep, 24);
    p.Polyline(arc, false, a.color.WithAlpha(a.color.a * 0.6f), 0.05f);
    const Vector2 end = arc.back();
    Head(p, end, 0.5f * kPi - sweep - 0.5f * kPi, 0.1f, a.color);
    p.Line(c, {c.x, c.y + 0.17f}, a.color, 0.05f);
    p.Disc(c.x, c.y, 0.04f, a.color);
    p.Label(a.number >= 0 ? std::to_string(a.number) + "'" : "", {0.5f, 0.14f}, 0.28f, a.color, true);
  });

  // ---- the techno-upgrade shop ----
  // A techno card: an upright card with a circuit of three nodes printed on it.
  Add("icon_techno_card", [](Painter& p, const SpriteArgs& a) {
    p.Rect(0.18f, 0.06f, 0.82f, 0.94f, a.color, 0.08f);
    p.Rect(0.24f, 0.12f, 0.76f, 0.88f, Shade(a.color, 0.4f), 0.05f);
    const Vector2 n0{0.36f, 0.72f}, n1{0.64f, 0.56f}, n2{0.4f, 0.3f};
    p.Polyline({n0, {0.64f, 0.72f}, n1}, false, a.color, 0.045f);
    p.Polyline({n1, {0.64f, 0.3f}, n2}, false, a.color, 0.045f);
    p.Polyline({n0, {0.36f, 0.45f}, n2}, false, a.color, 0.045f);
    for (Vector2 n : {n0, n1, n2}) p.Disc(n.x, n.y, 0.07f, a.color);
  });
  // Faster modules: a module with speed streaks trailing behind it.
  Add("icon_module_speed", [](Painter& p, const SpriteArgs& a) {
    for (int i = 0; i < 3; ++i) {
      const float y = 0.34f + 0.16f * static_cast<float>(i);
      const float x0 = i == 1 ? 0.04f : 0.12f;
      p.Rect(x0, y - 0.035f, 0.36f, y + 0.035f, a.color, 0.03f);
    }
    p.Rect(0.42f, 0.2f, 0.96f, 0.8f, a.color, 0.08f);
    p.Rect(0.5f, 0.28f, 0.88f, 0.72f, Shade(a.color, 0.45f), 0.05f);
    p.Convex({{0.62f, 0.36f}, {0.8f, 0.5f}, {0.62f, 0.64f}}, a.color);
  });
  // Cheaper drawings: a sheet with a folded corner and its lines, and an arrow down beside it.
  Add("icon_drawing_discount", [](Painter& p, const SpriteArgs& a) {
    p.Convex({{0.08f, 0.06f}, {0.62f, 0.06f}, {0.62f, 0.76f}, {0.46f, 0.92f}, {0.08f, 0.92f}}, a.color);
    p.Convex({{0.46f, 0.92f}, {0.46f, 0.76f}, {0.62f, 0.76f}}, Shade(a.color, 0.6f));
    for (int i = 0; i < 3; ++i) {
      const float y = 0.62f - 0.16f * static_cast<float>(i);
      p.Rect(0.16f, y - 0.025f, 0.52f, y + 0.025f, InkOn(a.color));
    }
    p.Rect(0.74f, 0.38f, 0.86f, 0.86f, a.color, 0.03f);
    Head(p, {0.8f, 0.1f}, -0.5f * kPi, 0.3f, a.color);
  });

  // ---- the data centre's lines -------------------------------------------------------------------
  // A line in its fastest mode: the fill bar turned into a lane of speed stripes with chevrons.
  Add("dc_fast_lane", [](Painter& p, const SpriteArgs& a) {
    p.Rect(0.0f, 0.1f, 1.0f, 0.9f, a.color.WithAlpha(a.color.a * 0.3f), 0.08f);
    for (int i = 0; i < 9; ++i) {
      const float x = 0.02f + 0.105f * static_cast<float>(i);
      p.Convex({{x, 0.18f}, {x + 0.05f, 0.18f}, {x + 0.09f, 0.82f}, {x + 0.04f, 0.82f}}, a.color);
    }
    for (float x : {0.9f, 0.97f})
      p.Polyline({{x - 0.04f, 0.2f}, {x, 0.5f}, {x - 0.04f, 0.8f}}, false, Towards(a.color, Color::white(), 0.6f), 0.05f);
  });

  // ---- data-centre transistor prestige and gold transistors --------------------------------------
  // A gold ticket: a wide ticket with round notches at its sides and a star in the middle.
  Add("icon_gold_ticket", [](Painter& p, const SpriteArgs& a) {
    p.Rect(0.04f, 0.24f, 0.96f, 0.76f, a.color, 0.06f);
    const Color ink = InkOn(a.color);
    p.Disc(0.04f, 0.5f, 0.1f, ink);
    p.Disc(0.96f, 0.5f, 0.1f, ink);
    for (float y = 0.3f; y < 0.72f; y += 0.1f) p.Rect(0.69f, y, 0.72f, y + 0.05f, ink);
    Polygon star;
    for (int i = 0; i < 10; ++i) {
      const float r = i % 2 == 0 ? 0.17f : 0.07f;
      const float t = 0.5f * kPi + static_cast<float>(i) * kPi / 5.0f;
      star.push_back({0.4f + r * std::cos(t), 0.5f + r * std::sin(t)});
    }
    for (int i = 0; i < 10; i += 2)
      p.Convex({{0.4f, 0.5f}, star[static_cast<size_t>(i)], star[static_cast<size_t>((i + 1) % 10)]}, ink);
    for (int i = 0; i < 10; i += 2)
      p.Convex({{0.4f, 0.5f}, star[static_cast<size_t>((i + 9) % 10)], star[static_cast<size_t>(i)]}, ink);
  });
  // A choice by hand: a hand pointing up, its finger on a cell.
  Add("icon_hand_choice", [](Painter& p, const SpriteArgs& a) {
    p.Ring(0.5f, 0.8f, 0.1f, 0.15f, a.color);
    p.Rect(0.43f, 0.4f, 0.57f, 0.82f, a.color, 0.07f);
    p.Rect(0.26f, 0.08f, 0.74f, 0.5f, a.color, 0.12f);
    const Color ink = InkOn(a.color);
    for (float x : {0.36f, 0.5f, 0.64f}) p.Line({x, 0.42f}, {x, 0.5f}, ink, 0.03f);
  });

  // ---- the online event's award table and the games-service leaderboard ------------------------
  // An event medal ("medal_online_NN", NN the medal index 0 .. 12): a ribbon and a disc with a
  // star; gold, silver and bronze for the first three places, then one metal per bucket, the
  // lower buckets plainer (no star in the last four). The tint multiplies the metal.
  Add("medal_online_*", [](Painter& p, const SpriteArgs& a) {
    static const Color metals[13] = {
        {1.0f, 0.80f, 0.25f, 1.0f},  {0.82f, 0.86f, 0.92f, 1.0f}, {0.86f, 0.55f, 0.30f, 1.0f},
        {0.55f, 0.85f, 1.0f, 1.0f},  {0.70f, 0.60f, 1.0f, 1.0f},  {0.45f, 0.95f, 0.75f, 1.0f},
        {0.95f, 0.65f, 0.85f, 1.0f}, {0.60f, 0.90f, 0.45f, 1.0f}, {0.95f, 0.75f, 0.50f, 1.0f},
        {0.60f, 0.75f, 0.95f, 1.0f}, {0.75f, 0.75f, 0.80f, 1.0f}, {0.70f, 0.65f, 0.60f, 1.0f},
        {0.60f, 0.62f, 0.68f, 1.0f}};
    const int k = std::clamp(a.number, 0, 12);
    const Color m = metals[k];
    const Color c{m.r * a.color.r, m.g * a.color.g, m.b * a.color.b, a.color.a};
    const Color ribbon = Shade(c, 0.6f);
    p.Convex({{0.26f, 0.98f}, {0.42f, 0.98f}, {0.54f, 0.64f}, {0.38f, 0.64f}}, ribbon);
    p.Convex({{0.58f, 0.98f}, {0.74f, 0.98f}, {0.62f, 0.64f}, {0.46f, 0.64f}}, Shade(c, 0.5f));
    p.Disc(0.5f, 0.38f, 0.34f, Shade(c, 0.75f));
    p.Disc(0.5f, 0.38f, 0.28f, c);
    if (k < 9) {
      Polygon inner;
      std::vector<Vector2> tips;
      for (int i = 0; i < 5; ++i) {
        const float t = kPi * 0.5f + static_cast<float>(i) * 2.0f * kPi / 5.0f;
        tips.push_back({0.5f + 0.2f * std::cos(t), 0.38f + 0.2f * std::sin(t)});
        inner.push_back({0.5f + 0.085f * std::cos(t + kPi / 5.0f), 0.38f + 0.085f * std::sin(t + kPi / 5.0f)});
      }
      const Color star = Shade(c, 0.55f);
      p.Convex(inner, star);
      for (int i = 0; i < 5; ++i)
        p.Convex({tips[static_cast<size_t>(i)], inner[static_cast<size_t>((i + 4) % 5)], inner[static_cast<size_t>(i)]},
                 star);
    } else {
      p.Ring(0.5f, 0.38f, 0.12f, 0.17f, Shade(c, 0.55f));
    }
  });
  // Online points: a globe with its equator and a meridian.
  Add("icon_online_points", [](Painter& p, const SpriteArgs& a) {
    const Color c = a.color;
    p.Disc(0.5f, 0.5f, 0.4f, Shade(c, 0.35f));
    p.Ring(0.5f, 0.5f, 0.38f, 0.46f, c);
    p.Line({0.08f, 0.5f}, {0.92f, 0.5f}, c, 0.07f);
    Polygon meridian;
    for (int i = 0; i <= 16; ++i) {
      const float t = -0.5f * kPi + kPi * static_cast<float>(i) / 16.0f;
      meridian.push_back({0.5f + 0.18f * std::cos(t), 0.5f + 0.42f * std::sin(t)});
    }
    p.Polyline(meridian, false, c, 0.06f);
    for (Vector2& v : meridian) v.x = 1.0f - v.x;
    p.Polyline(meridian, false, c, 0.06f);
  });
  // The leaderboard: a podium of three steps, the highest in the middle, a star over it.
  Add("icon_leaderboard", [](Painter& p, const SpriteArgs& a) {
    const Color c = a.color;
    p.Rect(0.06f, 0.08f, 0.36f, 0.42f, Shade(c, 0.8f), 0.03f);
    p.Rect(0.35f, 0.08f, 0.65f, 0.6f, c, 0.03f);
    p.Rect(0.64f, 0.08f, 0.94f, 0.32f, Shade(c, 0.65f), 0.03f);
    const Color ink = InkOn(c);
    p.Label("2", {0.21f, 0.26f}, 0.2f, ink, true);
    p.Label("1", {0.5f, 0.36f}, 0.24f, ink, true);
    p.Label("3", {0.79f, 0.2f}, 0.18f, ink, true);
    Polygon inner;
    std::vector<Vector2> tips;
    for (int i = 0; i < 5; ++i) {
      const float t = kPi * 0.5f + static_cast<float>(i) * 2.0f * kPi / 5.0f;
      tips.push_back({0.5f + 0.16f * std::cos(t), 0.8f + 0.16f * std::sin(t)});
      inner.push_back({0.5f + 0.065f * std::cos(t + kPi / 5.0f), 0.8f + 0.065f * std::sin(t + kPi / 5.0f)});
    }
    p.Convex(inner, c);
    for (int i = 0; i < 5; ++i)
      p.Convex({tips[static_cast<size_t>(i)], inner[static_cast<size_t>((i + 4) % 5)], inner[static_cast<size_t>(i)]}, c);
  });

  // ---- the module generator's bonus kinds ------------------------------------------------------
  // One icon per card bonus kind ("card_bonus_NN"): the subject it boosts, with a corner badge
  // telling how (+ more, - cheaper, x stronger, % production).
  Add("card_bonus_*", [](Painter& p, const SpriteArgs& a) {
    SpriteArgs plain = a;
    plain.number = -1;
    const Color c = a.color;
    const char* badge = "";
    switch (a.number) {
      case 0: Clock(p, plain); badge = "-"; break;                      // mini-game price
      case 1:                                                            // more balls
        for (float x : {0.25f, 0.5f, 0.75f}) p.Disc(x, 0.55f, 0.14f, c);
        badge = "+"; break;
      case 2: Antimatter(p, plain); badge = "%"; break;
      case 3: Antimatter(p, plain); badge = "M"; break;                 // antimatter per merge
      case 4: Neutrino(p, plain); badge = "%"; break;
      case 5: Neutrino(p, plain); badge = "x"; break;
      case 6: case 7:                                                    // atoms born higher
        p.Disc(0.45f, 0.55f, 0.36f, c);
        p.Label(a.number == 6 ? "+2" : "+3", {0.45f, 0.55f}, 0.36f, InkOn(c), true);
        break;
      case 8:                                                            // energy: a bolt
        p.Convex({{0.55f, 0.96f}, {0.2f, 0.46f}, {0.46f, 0.46f}}, c);
        p.Convex({{0.46f, 0.46f}, {0.2f, 0.46f}, {0.4f, 0.52f}, {0.74f, 0.54f}}, c);
        p.Convex({{0.74f, 0.54f}, {0.48f, 0.54f}, {0.36f, 0.04f}}, c);
        badge = "x"; break;
      case 9: Chip(p, plain); badge = "+"; break;                       // generator runs
      case 10: DrawingMark(p, c); badge = "M"; break;                    // drawings for merges
      case 11: DrawingMark(p, c); badge = "5"; break;                    // drawings per grant
      case 12: BookIcon(p, plain); badge = "%"; break;
      case 13: Neuron(p, plain); badge = "-"; break;
      case 14: UniversityIcon(p, plain); badge = "+"; break;
      case 15: Circuit(p, plain); badge = "F"; break;                    // flops
      case 16: Transistor(p, plain); badge = "+"; break;
      case 17: Star(p, plain); badge = "+"; break;                       // gold transistors
      case 18: Antimatter(p, plain); badge = "-"; break;
      case 19: Transistor(p, plain); badge = "H"; break;                 // hand distribution
      case 20: Reactor(p, plain); badge = "-"; break;
      case 21: Reactor(p, plain); badge = "x"; break;
      case 22: BurstMark(p, c); badge = "+"; break;                      // injections
      case 23: Charge(p, plain); badge = "x"; break;
      case 24: Charge(p, plain); badge = "13"; break;
      default:                                                           // quants
        p.Ring(0.5f, 0.5f, 0.3f, 0.42f, c);
        p.Line({0.62f, 0.38f}, {0.86f, 0.1f}, c, 0.1f);
        break;
    }
    if (*badge != '\0') {
      p.Disc(0.8f, 0.2f, 0.2f, Shade(c, 0.35f));
      p.Label(badge, {0.8f, 0.2f}, 0.3f, Towards(c, Color::white(), 0.6f), true);
    }
  });
}

}  // namespace Frontend
