/*
 * Multiplies, scales, blends and unpacks colours channel by channel. Mul, Shade and Towards do not
 * clamp, and the last two keep the first colour's alpha.
 */
#pragma once
#include "Engine/Core/Math.h"

// Colour arithmetic the sprite drawings share.
namespace Frontend::SpriteColors {

inline Engine::Color Mul(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Engine::Color Shade(Engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Engine::Color Towards(Engine::Color c, Engine::Color to, float t) {
  return Engine::Color{c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a};
}
// Reads v as 0xRRGGBB: 0x3FD0FF gives 63, 208 and 255.
inline Engine::Color Rgb(unsigned v, float a = 1.0f) {
  return Engine::Color::FromBytes((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF).WithAlpha(a);
}

}  // namespace Frontend::SpriteColors
