/*
 * Converts the screen's safe area from pixels into anchor fractions, so the rectangle follows it
 * at any resolution.
 */
#include "CamSizeTransf/SafeArea.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Debug.h"

void SafeArea::SafeAreaSize() {
  Engine::GameObject* o = gameObject();
  if (!o) return;
  const float w = static_cast<float>(Engine::Screen::width);
  const float h = static_cast<float>(Engine::Screen::height);
  if (w <= 0.0f || h <= 0.0f) {
    Engine::Debug::LogWarning("SafeArea: the screen has no size yet, the rectangle stays as built");
    return;
  }
  const Engine::Rect& safe = Engine::Screen::safeArea;
  // On a 1000 x 2000 screen, a safe area with y 100 and height 1800 gives vertical anchors 0.05
  // and 0.95.
  o->rect.anchorMin = {safe.x / w, safe.y / h};
  o->rect.anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}
