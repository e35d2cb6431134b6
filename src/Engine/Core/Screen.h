#pragma once
#include "Engine/Core/Math.h"

namespace Engine {

// The device screen in pixels (origin lower left), set by the front end.
struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  // The part not covered by notches and bars; the full screen by default.
  static inline Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
  static inline float dpi = 420.0f;

  // Sets the size and makes the safe area the full screen.
  static void SetResolution(int w, int h) {
    width = w;
    height = h;
    safeArea = Rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
  }
};

}  // namespace Engine
