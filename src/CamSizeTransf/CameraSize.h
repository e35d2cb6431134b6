#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

// Measures the safe area against the 16:9 portrait the screens were laid out for, publishes the
// result for the layouts that adapt to it and spreads a list of UI elements on taller screens.
class CameraSize : public Engine::Component {
 public:
  // Height to width of the reference screen.
  static constexpr float referenceAspect = 1.7777778f;

  // The safe area is not taller than 16:9 (false until a list of elements has been measured).
  static inline bool LittleProporzia = false;
  // (safe-area height / safe-area width) / 16:9.
  static inline float incrTransform = 0.0f;

  Engine::Camera* mainCamera = nullptr;
  std::vector<Engine::GameObject*> rectTransforms;

  // Publishes incrTransform and, on a taller safe area, moves each element's vertical position
  // part of the way towards the taller screen's.
  void CalcPosition();
  // On a screen taller than 16:9 the main camera shows the screen height / 200 world units.
  void OrtograficSize();

  static void ResetStatics() {
    LittleProporzia = false;
    incrTransform = 0.0f;
  }

 protected:
  void Awake() override;
};
