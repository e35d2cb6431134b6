#pragma once
#include "Engine/Core/Math.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Frontend {

// How the window's pixels map onto the engine's screen.
//
// The game was laid out for phone screens of about 1080 x 1920 pixels, and some of its rules are
// in pixels (the main camera shows screen height / 200 units, drag thresholds). So the engine's
// screen is the window scaled to the smallest size that covers that reference: a 540 x 960
// window is a 1080 x 1920 screen, 100 screen pixels per world unit, 50 window pixels per unit.
// Window coordinates have their origin at the top left, y down; screen coordinates at the
// lower left, y up.
//
// Fitting any window shape is the canvases' job, not this mapping's: they expand (the smaller of
// the width and height scales), and the main camera widens by the same rule. Covering keeps the
// pixel rules sound. The screen is at least 1080 x 1920 and equal to it on one axis, so the
// expanding canvases scale by exactly 1 and height / 200 is exactly the view the camera needs
// (10.8 units across on a tall window, 19.2 high on a wide one), and a drag threshold is the same
// share of the screen as on the phone. A mapping that fits inside the reference would give
// screens smaller than the phone's: height / 200 would then show less than the field and the
// thresholds would grow relative to the screen; and with canvases matching height a tall window
// is cut at the sides whatever the mapping, since a canvas keeps the window's shape.
struct ScreenMapping {
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  int windowWidth = 540;
  int windowHeight = 960;
  float scale = 2.0f;  // screen pixels per window pixel
  int screenWidth = 1080;
  int screenHeight = 1920;

  static ScreenMapping ForWindow(int width, int height);

  Engine::Vector2 WindowToScreen(float x, float y) const;
  // Window point (x right, y down) of a screen point.
  Engine::Vector2 ScreenToWindow(Engine::Vector2 screen) const;
  // A screen rect (lower-left corner, y up) as a window rect (top-left corner, y down).
  Engine::Rect ScreenRectToWindow(const Engine::Rect& screen) const;
  float WindowPixelsPerScreenPixel() const { return 1.0f / scale; }

  // Sets Engine::Screen: its size, a full-screen safe area.
  void Apply() const;
  bool operator==(const ScreenMapping&) const = default;
};

// The main camera's orthographic size for a screen height: height / 200, so that one world unit
// is 100 screen pixels.
inline float MainCameraSizeFor(int screenHeight) { return static_cast<float>(screenHeight) / 200.0f; }

// A screen point in world units through a camera (z = 0 plane of the camera's view).
Engine::Vector3 ScreenToWorld(const Engine::Camera& camera, Engine::Vector2 screen);
// A screen point in the canvas space of the object's root canvas.
Engine::Vector2 ScreenToCanvas(const Engine::GameObject& anyObjectOfTheCanvas, Engine::Vector2 screen);

}  // namespace Frontend
