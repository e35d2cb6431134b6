/*
 * Supplies the small value types and float helpers for positions, colours and rectangles, nearly
 * all usable in constant expressions. Operators return new values, and only the compound
 * assignments change their object. Interpolation clamps t to 0..1 except in LerpUnclamped, and
 * equality compares members exactly, with no tolerance.
 */
#pragma once
#include <cmath>

namespace Engine {

// 2D vector in world or canvas units.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Divides without testing s; with IEEE floats a zero s gives infinities or NaN.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison: results that differ by one rounding step are unequal, and a NaN member makes
  // a vector unequal even to itself.
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root when only comparing lengths; compare with the squared limit, so a
  // radius of 5 is tested against 25.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Holding t in 0..1 keeps the result between a and b: t = 1.5 acts as 1. A NaN t passes both
    // tests and reaches the result.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Multiplies member by member; this is neither a dot product nor a uniform scale.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
};
// Lets the scalar stand on the left, as in 2.0f * v.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// 3D vector; z is kept for depth and for the engine's 3D-style transforms.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed where a Vector3 is expected, landing at z = 0. The way
  // back is explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engine's

  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector2 xy() const { return {x, y}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  // Includes z, so two points that coincide on screen but differ in depth have a non-zero
  // Distance; use xy() first for a planar length.
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // GameObject::WorldPosition uses this to apply an ancestor's scale before its rotation.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// RGBA colour, each channel 0..1; white and opaque by default.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Compares alpha too, so two fully transparent colours with different r, g or b are unequal.
  constexpr bool operator==(const Color&) const = default;

  // Same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // Alpha is blended like the other channels, without premultiplying: red to clear at 0.5 gives
    // (0.5, 0, 0, 0.5), so the colour darkens as it fades.
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // From 0..255 channels.
  static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255) {
    // Converted to float before dividing, as integer division would give 0 for everything below
    // 255. 51 becomes 0.2 and 255 exactly 1; inputs outside 0..255 are not clamped, so 510 becomes
    // 2.
    return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f, static_cast<float>(b8) / 255.0f,
            static_cast<float>(a8) / 255.0f};
  }
  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // Black with zero alpha. To fade a colour out without darkening it, blend towards its own
  // WithAlpha(0) instead.
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
};

// Axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  // Sizes are stored as given. With a zero or negative width or height, Contains is false for
  // every point.
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  // Derived from the corner and the size, so changing x moves both edges and keeps the width.
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Lower and left edges inside, upper and right edges outside.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Small float helpers the game code uses with the engine's semantics.
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
// Multiply degrees by this before std::cos or std::sin, which take radians: 90 becomes about
// 1.5708.
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Expects lo <= hi. The lower bound is tested first, so with swapped bounds a value below lo
// returns lo even though that exceeds hi.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Extrapolates outside 0..1: from 10 to 20 at t = 1.5 this gives 25, where Lerp gives 20.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Moves current towards target by at most maxDelta.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  float d = target - current;
  // Returning target itself prevents overshoot and ends on the exact value: 9 towards 10 by 3
  // gives 10. A negative maxDelta never passes this test and moves away from target.
  if ((d < 0 ? -d : d) <= maxDelta) return target;
  return current + (d < 0 ? -maxDelta : maxDelta);
}
}  // namespace Mathf

}  // namespace Engine
