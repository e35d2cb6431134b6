/*
 * Derives the engine's screen size from the window size and converts points and rectangles between
 * the two. ForWindow fixes one scale for both axes; the conversions multiply or divide by it and
 * flip y around screenHeight, so one direction reverses the other. Apply hands the size to the
 * engine.
 */
#include "frontend/ScreenMapping.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectUtility.h"

namespace Frontend {

ScreenMapping ScreenMapping::ForWindow(int width, int height) {
  ScreenMapping m;
  m.windowWidth = std::max(1, width);
  m.windowHeight = std::max(1, height);
  // The larger ratio wins so that both axes reach the reference: a 1080 x 1080 window takes 1.78
  // and becomes a 1920 x 1920 screen.
  m.scale = std::max(kReferenceWidth / static_cast<float>(m.windowWidth),
                     kReferenceHeight / static_cast<float>(m.windowHeight));
  m.screenWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(m.windowWidth) * m.scale)));
  m.screenHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(m.windowHeight) * m.scale)));
  return m;
}

Engine::Vector2 ScreenMapping::WindowToScreen(float x, float y) const {
  return {x * scale, static_cast<float>(screenHeight) - y * scale};
}

Engine::Vector2 ScreenMapping::ScreenToWindow(Engine::Vector2 screen) const {
  return {screen.x / scale, (static_cast<float>(screenHeight) - screen.y) / scale};
}

Engine::Rect ScreenMapping::ScreenRectToWindow(const Engine::Rect& r) const {
  // With y up the top edge is r.y + r.height, which becomes the smallest y of the window rect.
  const Engine::Vector2 topLeft = ScreenToWindow({r.x, r.y + r.height});
  return {topLeft.x, topLeft.y, r.width / scale, r.height / scale};
}

void ScreenMapping::Apply() const { Engine::Screen::SetResolution(screenWidth, screenHeight); }

Engine::Vector3 ScreenToWorld(const Engine::Camera& camera, Engine::Vector2 screen) {
  Engine::Vector3 w = camera.ScreenToWorldPoint(Engine::Vector3{screen.x, screen.y, 0.0f});
  return w;
}

Engine::Vector2 ScreenToCanvas(const Engine::GameObject& any, Engine::Vector2 screen) {
  return Engine::RectUtility::ScreenToCanvas(any, screen);
}

}  // namespace Frontend
