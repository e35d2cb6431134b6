/*
 * Draws interface sprites from code: small functions paint a picture into the unit square, with y
 * growing upwards, and a table of name patterns picks the function for a sprite name. The
 * constructor fills the table, Add extends it, and a lookup scans it from the newest entry back
 * and keeps the answer in a cache that Add empties. The drawings take their tint, number and time
 * from SpriteArgs. Atom discs go further: they read the element symbol from the game object to
 * find a level, and the body colour is computed from that level.
 */
#include "frontend/SpriteLibrary.h"

#include <cctype>
#include <cmath>
#include <algorithm>
#include <cstdio>

#include "Atoms/AtomNames.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "frontend/Painter.h"
#include "frontend/SpriteColors.h"

namespace Frontend {

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr float kPi = 3.14159265358979f;

using namespace SpriteColors;
Color White(float a) { return {1.0f, 1.0f, 1.0f, a}; }

// Steps the angle evenly round a full turn and rotates the points about c; with n = 40 they lie 9
// degrees apart. The first point is not repeated at the end, so a Polyline through them has to be
// closed.
Polygon Ellipse(Vector2 c, float rx, float ry, float rotation, int n) {
  Polygon p;
  for (int i = 0; i < n; ++i) {
    const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    const float x = rx * std::cos(t);
    const float y = ry * std::sin(t);
    p.push_back({c.x + x * std::cos(rotation) - y * std::sin(rotation), c.y + x * std::sin(rotation) + y * std::cos(rotation)});
  }
  return p;
}

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The atom: a disc in its level's colour, rimmed with its cycle's colour, with depth from a
// darker edge and a lit upper left. Without a symbol to read the level from, the whole disc
// takes the cycle's colour.
void AtomDisc(Painter& p, const SpriteArgs& a) {
  // A name without a number counts as cycle 0, and the remainder keeps the index inside
  // cycleColors for large numbers.
  const int cycle = a.number < 0 ? 0 : a.number % DataBase::cyrcleCount;
  const Color rim = Mul(DataBase::cycleColors[static_cast<std::size_t>(cycle)], a.color);
  Color body = rim;
  Color ink = Color::white();
  // LevelOnDisc writes ink just when it finds a symbol; a level of -1, also used when there is no
  // object, leaves body equal to rim.
  const int level = a.object != nullptr ? SpriteLibrary::LevelOnDisc(*a.object, cycle, &ink) : -1;
  if (level >= 0) body = Mul(SpriteLibrary::LevelColor(level, Luminance(ink) > 0.5f), a.color);
  // Discs are painted from the outside in, each leaving a ring of the one below: dark edge from
  // 0.5 to 0.465, rim to 0.405, a thin dark line to 0.39, then the body. A larger disc drawn later
  // would cover the smaller ones.
  p.Disc(0.5f, 0.5f, 0.5f, Shade(rim, 0.62f));
  p.Disc(0.5f, 0.5f, 0.465f, rim);
  if (level >= 0) {
    p.Disc(0.5f, 0.5f, 0.405f, Shade(body, 0.8f));
    p.Disc(0.5f, 0.5f, 0.39f, body);
  }
  p.Disc(0.45f, 0.56f, 0.28f, Towards(body, Color::white(), 0.14f).WithAlpha(body.a * 0.6f));
  p.Disc(0.4f, 0.63f, 0.11f, White(0.2f * body.a));
}

// An element of the periodic table as a rounded tile with its number.
void ElementTile(Painter& p, const SpriteArgs& a) {
  const Color ink = Color::FromBytes(0x2B, 0x3A, 0x55);
  // The element's own colour along the bottom, as on the field's disc of its first cycle.
  const Color band = a.number > 0 ? SpriteLibrary::LevelColor(a.number - 1, false) : Color::FromBytes(0xC9, 0xD6, 0xE8);
  p.Rect(0.02f, 0.02f, 0.98f, 0.98f, Mul(Color::FromBytes(0xE8, 0xEE, 0xF6), a.color), 0.18f);
  p.Rect(0.02f, 0.02f, 0.98f, 0.24f, Mul(band, a.color), 0.18f);
  // Element numbers start at 1 and levels at 0, so element 1 takes its band from level 0. With 0,
  // or -1 for a name without digits, the tile keeps a neutral band and carries no text.
  if (a.number > 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", a.number);
    p.Label(buf, {0.5f, 0.52f}, 0.42f, Mul(ink, a.color), true);
  }
}

void Shine(Painter& p, const SpriteArgs& a) {
  p.Glow(0.36f, 0.66f, 0.3f, Mul(White(0.9f), a.color));
  p.Disc(0.34f, 0.68f, 0.07f, Mul(White(0.55f), a.color));
}

void Lattice(Painter& p, const SpriteArgs& a) {
  const Color line = Mul(White(0.55f), a.color);
  for (int i = 0; i < 3; ++i) {
    p.Polyline(Ellipse({0.5f, 0.5f}, 0.44f, 0.15f, static_cast<float>(i) * kPi / 3.0f, 40), true, line, 0.025f);
  }
  p.Disc(0.5f, 0.5f, 0.06f, line);
}

void Contour(Painter& p, const SpriteArgs& a) { p.Ring(0.5f, 0.5f, 0.44f, 0.5f, a.color); }

void SameMark(Painter& p, const SpriteArgs& a) {
  p.Disc(0.8f, 0.8f, 0.13f, Shade(a.color, 0.5f).WithAlpha(a.color.a));
  p.Disc(0.8f, 0.8f, 0.1f, a.color);
}

void GlowSprite(Painter& p, const SpriteArgs& a) {
  // The sine swings the alpha between 0.7 and 1 times the tint's, 0.8 times a second, so one pulse
  // lasts 1.25 seconds.
  const float pulse = 0.85f + 0.15f * std::sin(a.time * 2.0f * kPi * 0.8f);
  p.Glow(0.5f, 0.5f, 0.5f, a.color.WithAlpha(a.color.a * pulse));
}

// An empty cell of the field: a faint disc in the image's colour with a clearer rim.
void Slot(Painter& p, const SpriteArgs& a) {
  p.Disc(0.5f, 0.5f, 0.47f, a.color);
  // The rim is 2.5 times as opaque as the disc, capped at 1: a tint alpha of 0.2 gives 0.5, and
  // from 0.4 up the rim is solid.
  p.Ring(0.5f, 0.5f, 0.445f, 0.47f, a.color.WithAlpha(std::min(1.0f, a.color.a * 2.5f)));
}

void ButtonSprite(Painter& p, const SpriteArgs& a) {
  p.Rect(0.0f, 0.0f, 1.0f, 0.96f, Shade(a.color, 0.6f), 0.22f);
  p.RectGradient(0.0f, 0.05f, 1.0f, 1.0f, Towards(a.color, Color::white(), 0.22f), Shade(a.color, 0.92f), 0.22f);
}

// A round button: a disc with a lit top and a darker lower rim.
void RoundButton(Painter& p, const SpriteArgs& a) {
  p.Disc(0.5f, 0.5f, 0.5f, Shade(a.color, 0.62f));
  p.Disc(0.5f, 0.52f, 0.47f, a.color);
  p.Glow(0.5f, 0.64f, 0.34f, Towards(a.color, Color::white(), 0.5f).WithAlpha(a.color.a * 0.55f));
}

// A timer ring around a round button.
void TimerRing(Painter& p, const SpriteArgs& a) { p.Ring(0.5f, 0.5f, 0.42f, 0.5f, a.color); }

// The atom icon: a nucleus and three orbits.
void AtomIcon(Painter& p, const SpriteArgs& a) {
  for (int i = 0; i < 3; ++i)
    p.Polyline(Ellipse({0.5f, 0.5f}, 0.46f, 0.17f, static_cast<float>(i) * kPi / 3.0f, 36), true, a.color, 0.05f);
  p.Disc(0.5f, 0.5f, 0.11f, a.color);
}

void PanelSprite(Painter& p, const SpriteArgs& a) {
  p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Shade(a.color, 0.7f), 0.05f);
  p.Rect(0.004f, 0.006f, 0.996f, 0.996f, a.color, 0.05f);
}

void Bar(Painter& p, const SpriteArgs& a) { p.Rect(0.0f, 0.0f, 1.0f, 1.0f, a.color, 0.5f); }

void DiscSprite(Painter& p, const SpriteArgs& a) { p.Disc(0.5f, 0.5f, 0.5f, a.color); }

void RingSprite(Painter& p, const SpriteArgs& a) { p.Ring(0.5f, 0.5f, 0.38f, 0.5f, a.color); }

void PlainRect(Painter& p, const SpriteArgs& a) { p.Rect(0.0f, 0.0f, 1.0f, 1.0f, a.color); }

void RoundedRect(Painter& p, const SpriteArgs& a) { p.Rect(0.0f, 0.0f, 1.0f, 1.0f, a.color, 0.15f); }

void Bolt(Painter& p, const SpriteArgs& a) {
  p.Convex({{0.56f, 0.98f}, {0.2f, 0.44f}, {0.46f, 0.44f}, {0.62f, 0.98f}}, a.color);
  p.Convex({{0.2f, 0.44f}, {0.8f, 0.56f}, {0.46f, 0.56f}, {0.46f, 0.44f}}, a.color);
  p.Convex({{0.54f, 0.56f}, {0.8f, 0.56f}, {0.44f, 0.02f}, {0.38f, 0.02f}}, a.color);
}

void Cross(Painter& p, const SpriteArgs& a) {
  p.Line({0.2f, 0.2f}, {0.8f, 0.8f}, a.color, 0.14f);
  p.Line({0.2f, 0.8f}, {0.8f, 0.2f}, a.color, 0.14f);
}

void Plus(Painter& p, const SpriteArgs& a) {
  p.Rect(0.42f, 0.12f, 0.58f, 0.88f, a.color, 0.06f);
  p.Rect(0.12f, 0.42f, 0.88f, 0.58f, a.color, 0.06f);
}

// Builds a five-pointed star out of convex pieces, as the outline itself is not convex: one inner
// pentagon and a triangle for each tip.
void Star(Painter& p, const SpriteArgs& a) {
  Polygon inner;
  std::vector<Vector2> tips;
  for (int i = 0; i < 5; ++i) {
    const float t = kPi * 0.5f + static_cast<float>(i) * 2.0f * kPi / 5.0f;
    const float ti = t + kPi / 5.0f;
    tips.push_back({0.5f + 0.48f * std::cos(t), 0.48f + 0.48f * std::sin(t)});
    inner.push_back({0.5f + 0.2f * std::cos(ti), 0.48f + 0.2f * std::sin(ti)});
  }
  p.Convex(inner, a.color);
  for (int i = 0; i < 5; ++i) {
    // The tip stands between the inner corner before it and its own. Adding 4 instead of
    // subtracting 1 keeps the index from going negative: tip 0 takes corners 4 and 0.
    p.Convex({tips[static_cast<std::size_t>(i)], inner[static_cast<std::size_t>((i + 4) % 5)],
              inner[static_cast<std::size_t>(i)]},
             a.color);
  }
}

// The shackle is a half ellipse from the right end (0.7, 0.55) over the top to (0.3, 0.55), left
// open. The body reaches up to 0.56 and covers both ends.
void Lock(Painter& p, const SpriteArgs& a) {
  Polygon arc;
  for (int i = 0; i <= 16; ++i) {
    const float t = kPi * static_cast<float>(i) / 16.0f;
    arc.push_back({0.5f + 0.2f * std::cos(t), 0.55f + 0.25f * std::sin(t)});
  }
  p.Polyline(arc, false, a.color, 0.08f);
  p.Rect(0.2f, 0.08f, 0.8f, 0.56f, a.color, 0.08f);
  p.Disc(0.5f, 0.32f, 0.06f, Shade(a.color, 0.4f));
}

void Arrow(Painter& p, const SpriteArgs& a) {
  p.Convex({{0.5f, 0.95f}, {0.12f, 0.5f}, {0.88f, 0.5f}}, a.color);
  p.Rect(0.38f, 0.08f, 0.62f, 0.52f, a.color);
}

// Arrows pointing left or right (the language arrows); the plain arrow points up.
void ArrowSide(Painter& p, const SpriteArgs& a, bool right) {
  if (right) {
    p.Convex({{0.95f, 0.5f}, {0.5f, 0.12f}, {0.5f, 0.88f}}, a.color);
    p.Rect(0.08f, 0.38f, 0.52f, 0.62f, a.color);
  } else {
    p.Convex({{0.05f, 0.5f}, {0.5f, 0.88f}, {0.5f, 0.12f}}, a.color);
    p.Rect(0.48f, 0.38f, 0.92f, 0.62f, a.color);
  }
}

// Three bands, top to bottom (or left to right when vertical).
void Bands(Painter& p, const Color& tint, unsigned a, unsigned b, unsigned c, bool vertical, float mid = 1.0f / 3) {
  // The outer bands share what mid leaves: mid 0.5 puts the limits at 0.25 and 0.75, the default
  // gives a third each.
  const float lo = (1.0f - mid) / 2.0f;
  const float hi = lo + mid;
  if (vertical) {
    p.Rect(0.0f, 0.0f, lo, 1.0f, Mul(Rgb(a), tint));
    p.Rect(lo, 0.0f, hi, 1.0f, Mul(Rgb(b), tint));
    p.Rect(hi, 0.0f, 1.0f, 1.0f, Mul(Rgb(c), tint));
  } else {
    p.Rect(0.0f, hi, 1.0f, 1.0f, Mul(Rgb(a), tint));
    p.Rect(0.0f, lo, 1.0f, hi, Mul(Rgb(b), tint));
    p.Rect(0.0f, 0.0f, 1.0f, lo, Mul(Rgb(c), tint));
  }
}

// A Nordic cross: field, then the cross (with an optional border colour).
void Nordic(Painter& p, const Color& tint, unsigned field, unsigned cross, unsigned border, bool bordered) {
  // Later rectangles cover earlier ones, so the order is field, border, cross. The border is 0.04
  // wider on each side than the cross, whose upright stands left of the middle at 0.36.
  p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Mul(Rgb(field), tint));
  if (bordered) {
    p.Rect(0.26f, 0.0f, 0.46f, 1.0f, Mul(Rgb(border), tint));
    p.Rect(0.0f, 0.4f, 1.0f, 0.6f, Mul(Rgb(border), tint));
  }
  p.Rect(0.3f, 0.0f, 0.42f, 1.0f, Mul(Rgb(cross), tint));
  p.Rect(0.0f, 0.44f, 1.0f, 0.56f, Mul(Rgb(cross), tint));
}

// The language flags, simplified to what reads at button size.
void Flag(Painter& p, const SpriteArgs& a) {
  // Cuts off the five characters of "flag_", so "flag_de" leaves "de". A name of five characters
  // or fewer gives an empty code, which ends in the plain rectangle at the bottom.
  const std::string_view code = a.name.size() > 5 ? a.name.substr(5) : std::string_view{};
  const Color t = a.color;
  if (code == "ru") return Bands(p, t, 0xFFFFFF, 0x0039A6, 0xD52B1E, false);
  if (code == "de") return Bands(p, t, 0x000000, 0xDD0000, 0xFFCE00, false);
  if (code == "hu") return Bands(p, t, 0xCD2A3E, 0xFFFFFF, 0x436F4D, false);
  if (code == "es") return Bands(p, t, 0xAA151B, 0xF1BF00, 0xAA151B, false, 0.5f);
  if (code == "fr") return Bands(p, t, 0x002395, 0xFFFFFF, 0xED2939, true);
  if (code == "it") return Bands(p, t, 0x009246, 0xFFFFFF, 0xCE2B37, true);
  if (code == "ro") return Bands(p, t, 0x002B7F, 0xFCD116, 0xCE1126, true);
  if (code == "no") return Nordic(p, t, 0xBA0C2F, 0x00205B, 0xFFFFFF, true);
  if (code == "sv") return Nordic(p, t, 0x006AA7, 0xFECC02, 0, false);
  if (code == "pl") {
    p.Rect(0.0f, 0.5f, 1.0f, 1.0f, Mul(Rgb(0xFFFFFF), t));
    p.Rect(0.0f, 0.0f, 1.0f, 0.5f, Mul(Rgb(0xDC143C), t));
    return;
  }
  if (code == "cs") {
    p.Rect(0.0f, 0.5f, 1.0f, 1.0f, Mul(Rgb(0xFFFFFF), t));
    p.Rect(0.0f, 0.0f, 1.0f, 0.5f, Mul(Rgb(0xD7141A), t));
    p.Convex({{0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}}, Mul(Rgb(0x11457E), t));
    return;
  }
  if (code == "ja") {
    p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Mul(Rgb(0xFFFFFF), t));
    p.Disc(0.5f, 0.5f, 0.28f, Mul(Rgb(0xBC002D), t));
    return;
  }
  if (code == "ko") {
    p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Mul(Rgb(0xFFFFFF), t));
    p.Disc(0.5f, 0.5f, 0.25f, Mul(Rgb(0x0047A0), t));
    p.Convex({{0.25f, 0.5f}, {0.35f, 0.68f}, {0.5f, 0.75f}, {0.65f, 0.68f}, {0.75f, 0.5f}}, Mul(Rgb(0xCD2E3A), t));
    return;
  }
  if (code == "zh") {
    p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Mul(Rgb(0xEE1C25), t));
    p.Disc(0.22f, 0.72f, 0.1f, Mul(Rgb(0xFFFF00), t));
    return;
  }
  if (code == "tr") {
    p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Mul(Rgb(0xE30A17), t));
    p.Disc(0.38f, 0.5f, 0.24f, Mul(Rgb(0xFFFFFF), t));
    // The smaller disc in the field's colour, shifted right by 0.05, cuts the white one down to a
    // crescent.
    p.Disc(0.43f, 0.5f, 0.19f, Mul(Rgb(0xE30A17), t));
    p.Disc(0.66f, 0.5f, 0.07f, Mul(Rgb(0xFFFFFF), t));
    return;
  }
  if (code == "pt") {
    p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Mul(Rgb(0x009C3B), t));
    p.Convex({{0.5f, 0.9f}, {0.92f, 0.5f}, {0.5f, 0.1f}, {0.08f, 0.5f}}, Mul(Rgb(0xFFDF00), t));
    p.Disc(0.5f, 0.5f, 0.2f, Mul(Rgb(0x002776), t));
    return;
  }
  if (code == "en") {
    p.Rect(0.0f, 0.0f, 1.0f, 1.0f, Mul(Rgb(0x012169), t));
    // White strokes go down before the thinner red ones, so white edges remain; the upright cross
    // follows in the same order and hides the middle of the diagonals.
    p.Line({0.0f, 0.0f}, {1.0f, 1.0f}, Mul(Rgb(0xFFFFFF), t), 0.16f);
    p.Line({0.0f, 1.0f}, {1.0f, 0.0f}, Mul(Rgb(0xFFFFFF), t), 0.16f);
    p.Line({0.0f, 0.0f}, {1.0f, 1.0f}, Mul(Rgb(0xC8102E), t), 0.06f);
    p.Line({0.0f, 1.0f}, {1.0f, 0.0f}, Mul(Rgb(0xC8102E), t), 0.06f);
    p.Rect(0.4f, 0.0f, 0.6f, 1.0f, Mul(Rgb(0xFFFFFF), t));
    p.Rect(0.0f, 0.38f, 1.0f, 0.62f, Mul(Rgb(0xFFFFFF), t));
    p.Rect(0.44f, 0.0f, 0.56f, 1.0f, Mul(Rgb(0xC8102E), t));
    p.Rect(0.0f, 0.43f, 1.0f, 0.57f, Mul(Rgb(0xC8102E), t));
    return;
  }
  p.Rect(0.0f, 0.0f, 1.0f, 1.0f, t, 0.1f);
}

void Gear(Painter& p, const SpriteArgs& a) {
  for (int i = 0; i < 8; ++i) {
    const float t = static_cast<float>(i) * kPi / 4.0f;
    const float c = std::cos(t);
    const float s = std::sin(t);
    // Turns tooth coordinates (u along the spoke, v across it) by the angle t and moves them to
    // the centre, so one tooth shape serves for eight.
    auto at = [&](float u, float v) { return Vector2{0.5f + u * c - v * s, 0.5f + u * s + v * c}; };
    p.Convex({at(0.25f, -0.08f), at(0.48f, -0.06f), at(0.48f, 0.06f), at(0.25f, 0.08f)}, a.color);
  }
  p.Ring(0.5f, 0.5f, 0.13f, 0.36f, a.color);
}

void Check(Painter& p, const SpriteArgs& a) {
  p.Polyline({{0.14f, 0.5f}, {0.4f, 0.22f}, {0.86f, 0.8f}}, false, a.color, 0.13f);
}

void Diamond(Painter& p, const SpriteArgs& a) {
  p.Convex({{0.5f, 0.02f}, {0.92f, 0.6f}, {0.72f, 0.86f}, {0.28f, 0.86f}, {0.08f, 0.6f}}, a.color);
  p.Convex({{0.28f, 0.86f}, {0.5f, 0.6f}, {0.72f, 0.86f}}, Towards(a.color, Color::white(), 0.35f));
}

void Antimatter(Painter& p, const SpriteArgs& a) {
  p.Ring(0.38f, 0.5f, 0.22f, 0.3f, a.color);
  p.Ring(0.62f, 0.5f, 0.22f, 0.3f, Towards(a.color, Color::white(), 0.3f));
}

void Spark(Painter& p, const SpriteArgs& a) { p.Glow(0.5f, 0.5f, 0.5f, a.color); }

}  // namespace

SpriteLibrary::SpriteLibrary() {
  // The two fallbacks for Find: plain_ serves the empty name and unknown_ a name that no pattern
  // matches, so both cases have a function to call.
  plain_ = PlainRect;
  unknown_ = RoundedRect;
  // Icons first, then shapes: the most recently added pattern wins, so "button_close" is a
  // button and "close" a cross; the main field's names come last.
  Add("*energy*", Bolt);
  Add("*bolt*", Bolt);
  Add("*lightning*", Bolt);
  Add("*close*", Cross);
  Add("*cross*", Cross);
  Add("*plus*", Plus);
  Add("*add", Plus);
  Add("*star*", Star);
  Add("*medal*", Star);
  Add("*lock*", Lock);
  Add("*arrow*", Arrow);
  Add("*arrow_left*", [](Painter& p, const SpriteArgs& a) { ArrowSide(p, a, false); });
  Add("*arrow_right*", [](Painter& p, const SpriteArgs& a) { ArrowSide(p, a, true); });
  Add("flag_*", Flag);
  Add("*gear*", Gear);
  Add("*settings*", Gear);
  Add("*check*", Check);
  Add("*tick*", Check);
  Add("*quant*", Diamond);
  Add("*diamond*", Diamond);
  Add("*gem*", Diamond);
  Add("*antimat*", Antimatter);
  Add("*particle*", Spark);
  Add("*spark*", Spark);
  Add("*icon_atom*", AtomIcon);
  Add("*atom_icon*", AtomIcon);
  Add("*rect*", PlainRect);
  Add("*round*", RoundedRect);
  Add("*box*", RoundedRect);
  Add("*panel*", PanelSprite);
  Add("*window*", PanelSprite);
  Add("*popup*", PanelSprite);
  Add("*frame*", PanelSprite);
  // "background" also contains "round", so this must come after "*round*" to win.
  Add("*background*", PanelSprite);
  Add("*bg", PanelSprite);
  Add("*bg_*", PanelSprite);
  Add("*button*", ButtonSprite);
  Add("*bttn*", ButtonSprite);
  Add("*btn*", ButtonSprite);
  Add("*bar*", Bar);
  Add("*progress*", Bar);
  Add("*track*", Bar);
  Add("*line*", Bar);
  Add("*fill*", Bar);
  Add("*circle*", DiscSprite);
  Add("*disc*", DiscSprite);
  Add("*dot*", DiscSprite);
  Add("*ring*", RingSprite);
  Add("*timer*", TimerRing);
  Add("*creation_fill*", TimerRing);
  // Must follow "*button*" and "*round*", which both match such names; the create and auto merge
  // patterns below likewise depend on coming after "*button*".
  Add("*round_button*", RoundButton);
  Add("button_create*", RoundButton);
  Add("button_auto_merge*", RoundButton);
  Add("*dark*", PlainRect);
  Add("*shade*", PlainRect);
  Add("*dim*", PlainRect);
  Add("*fade*", PlainRect);
  Add("*overlay*", PlainRect);
  Add("*blackout*", PlainRect);
  // The main field.
  Add("*slot*", Slot);
  Add("*glow*", GlowSprite);
  Add("*same*", SameMark);
  Add("*contur*", Contour);
  Add("*contour*", Contour);
  Add("*outline*", Contour);
  Add("*select*", Contour);
  Add("*chosen*", Contour);
  Add("*lattice*", Lattice);
  Add("*shine*", Shine);
  Add("atom_element_*", ElementTile);
  Add("atom_cycle_*", AtomDisc);
  // Names whose words would otherwise be taken for another shape ("OnlineEvent_background" is
  // not a line, "slot_bonus_bar" not a slot).
  Add("*_background", PanelSprite);
  Add("*_bar", Bar);
  // Comes last, so patterns added there take precedence over the ones above.
  AddIcons();
}

namespace {

// OKLab to sRGB; false when the colour lies outside sRGB.
bool OklabToSrgb(float L, float A, float B, Color* out) {
  // Undoes the OKLab transform: the three cone values are cubed, then mixed into linear red, green
  // and blue. With A and B at 0 the three are equal and the result is grey.
  const float l_ = L + 0.3963377774f * A + 0.2158037573f * B;
  const float m_ = L - 0.1055613458f * A - 0.0638541728f * B;
  const float s_ = L - 0.0894841775f * A - 1.2914855480f * B;
  const float l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
  const float lin[3] = {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
                        -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
                        -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s};
  float srgb[3];
  for (int i = 0; i < 3; ++i) {
    // A tiny overshoot from rounding is accepted and clamped; beyond that the caller gets false
    // and out stays as it was.
    if (lin[i] < -1e-4f || lin[i] > 1.0f + 1e-4f) return false;
    const float v = std::clamp(lin[i], 0.0f, 1.0f);
    srgb[i] = v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
  }
  *out = Color{srgb[0], srgb[1], srgb[2], 1.0f};
  return true;
}

}  // namespace

Color SpriteLibrary::LevelColor(int level, bool lightSymbol) {
  // Hue walks by the golden angle, so neighbours sit far apart on the colour wheel and no two
  // levels of a cycle meet the same hue; lightness takes three steps on top. Perceptual
  // lightness (OKLab) keeps every hue equally readable under the symbol.
  const int n = std::max(level, 0);
  constexpr float kGolden = 2.39996323f;  // radians
  // Level 4 turns 9.6 radians, which wraps to about 3.32, or 190 degrees. Its lightness is
  // kLight[0] = 0.83 under a dark symbol and kDeep[1] = 0.51 under a light one.
  const float hue = std::fmod(static_cast<float>(n) * kGolden, 2.0f * kPi);
  // Light colours reach little chroma inside sRGB, so their lightness alternates more widely.
  static constexpr float kDeep[3] = {0.43f, 0.51f, 0.47f};
  static constexpr float kLight[2] = {0.83f, 0.945f};
  const float L = lightSymbol ? kDeep[n % 3] : kLight[n % 2];
  Color out{L, L, L, 1.0f};
  // Takes the strongest chroma that sRGB can show at this hue and lightness, trying from 0.15 down
  // in steps of 0.005, so the hue is not bent by cutting off a channel.
  for (float chroma = 0.15f; chroma > 0.0f; chroma -= 0.005f) {
    if (OklabToSrgb(L, chroma * std::cos(hue), chroma * std::sin(hue), &out)) return out;
  }
  OklabToSrgb(L, 0.0f, 0.0f, &out);
  return out;
}

int SpriteLibrary::LevelOnDisc(const Engine::GameObject& object, int cycle, Color* symbolColor) {
  // Symbols are the same in every language; the table is read once it is loaded.
  static std::unordered_map<std::string, int> elements;
  // The map is shared by later calls and filled once. A missing symbol empties it again, so a
  // half-filled table is never searched and the next call starts over.
  if (elements.empty()) {
    for (int z = 0; z < DataBase::cyrcleLength; ++z) {
      std::string symbol = AtomNames::Symbol(z);
      if (symbol.empty()) {
        elements.clear();
        return -1;
      }
      elements.emplace(std::move(symbol), z);
    }
  }
  // Looks through the enabled texts for one that is exactly an element symbol and hands back its
  // place in the cycle, with the text's colour if asked for; other texts are passed over.
  auto find = [&](const Engine::GameObject& o) {
    for (const Engine::Text* t : o.GetComponents<Engine::Text>()) {
      if (!t->enabled()) continue;
      auto it = elements.find(t->text);
      if (it != elements.end()) {
        if (symbolColor != nullptr) *symbolColor = t->color;
        return it->second;
      }
    }
    return -1;
  };
  int z = find(object);
  // The object's own texts come first, then active direct children in order, stopping at the first
  // hit; the loop goes no deeper.
  for (std::size_t i = 0; z < 0 && i < object.children().size(); ++i) {
    const Engine::GameObject* child = object.children()[i];
    if (child->activeSelf()) z = find(*child);
  }
  // Levels run on from cycle to cycle: z = 3 in cycle 2 is level 2 * cyrcleLength + 3.
  return z < 0 ? -1 : std::max(cycle, 0) * DataBase::cyrcleLength + z;
}

void SpriteLibrary::Add(std::string pattern, SpriteFn fn) {
  entries_.push_back(Entry{std::move(pattern), std::move(fn)});
  // A remembered answer may lose to the new pattern, so names have to be looked up again.
  cache_.clear();
}

bool SpriteLibrary::Matches(std::string_view pattern, std::string_view name) {
  // Iterative wildcard match with backtracking to the last '*'.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  auto eq = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // Lets the star stand for nothing at first and remembers where it was, in case it has to
      // take more.
      star = p++;
      mark = n;
    } else if (p < pattern.size() && eq(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star swallows one more character and matching resumes after it.
      // "*_bar" on "slot_bonus_bar" gets "_b" right at the first underscore, fails on "o", and
      // succeeds from the second underscore.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

int SpriteLibrary::TrailingNumber(std::string_view name) {
  std::size_t end = name.size();
  std::size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
  // Nine digits reach at most 999999999, which fits an int; longer runs count as no number, and
  // leading zeros add to the length.
  if (begin == end || end - begin > 9) return -1;
  int v = 0;
  for (std::size_t i = begin; i < end; ++i) v = v * 10 + (name[i] - '0');
  return v;
}

int SpriteLibrary::IndexFor(std::string_view name) {
  if (name.empty()) return -1;
  auto it = cache_.find(std::string(name));
  if (it != cache_.end()) return it->second;
  int found = -2;
  // Runs from the newest entry back, so the first match is the one that wins.
  for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i) {
    if (Matches(entries_[static_cast<std::size_t>(i)].pattern, name)) {
      found = i;
      break;
    }
  }
  if (found == -2) {
    Engine::Debug::Log("Sprite \"" + std::string(name) + "\" has no drawing of its own; shown as a rounded rectangle");
  }
  // Misses are stored as well, so the message is logged once for a name until Add clears the
  // cache.
  cache_.emplace(std::string(name), found);
  return found;
}

// The reference points into entries_ or to a fallback member; a later Add can move the entries, so
// it should not be kept across one.
const SpriteFn& SpriteLibrary::Find(std::string_view name) {
  const int i = IndexFor(name);
  if (i == -1) return plain_;
  if (i == -2) return unknown_;
  return entries_[static_cast<std::size_t>(i)].fn;
}

std::string SpriteLibrary::PatternFor(std::string_view name) {
  const int i = IndexFor(name);
  return i >= 0 ? entries_[static_cast<std::size_t>(i)].pattern : std::string();
}

}  // namespace Frontend
