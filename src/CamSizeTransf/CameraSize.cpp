#include "CamSizeTransf/CameraSize.h"

#include "Engine/Core/Camera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Debug.h"

void CameraSize::Awake() {
  mainCamera = Engine::Camera::main();
  CalcPosition();
}

void CameraSize::CalcPosition() {
  const Engine::Rect& safe = Engine::Screen::safeArea;
  // A window being created or minimised can report an empty area: nothing to measure then.
  if (!(safe.width > 0.0f) || !(safe.height > 0.0f)) {
    Engine::Debug::LogWarning("CameraSize: empty safe area, the layout stays as built");
    return;
  }
  const float a = safe.height / safe.width;
  incrTransform = a / referenceAspect;
  for (Engine::GameObject* rt : rectTransforms) {
    if (!rt) continue;
    if (a > referenceAspect) {
      LittleProporzia = false;
      rt->rect.anchoredPosition.y = rt->rect.anchoredPosition.y * (incrTransform + 1.0f) / 2.0f;
    } else {
      LittleProporzia = true;
    }
  }
}

// The main camera also widens itself for the reference width (Camera::minimumWidth). On a screen
// of at least 1080 x 1920 (the front end's), height / 200 is exactly that view, so a call here
// agrees with it, and on any screen the view stays wide enough whatever this writes.
void CameraSize::OrtograficSize() {
  if (Engine::Screen::width <= 0 || !mainCamera) return;
  const float aspect = static_cast<float>(Engine::Screen::height) / static_cast<float>(Engine::Screen::width);
  if (aspect > referenceAspect) mainCamera->orthographicSize = static_cast<float>(Engine::Screen::height) / 200.0f;
}
