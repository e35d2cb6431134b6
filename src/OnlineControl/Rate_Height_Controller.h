#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class GridLayoutGroup;
}  // namespace Engine

// Sizes the rating list once: row height by the screen's shape, the list's height between two
// markers, eased above a minimum.
class Rate_Height_Controller : public Engine::Component {
 public:
  float minHeight = 0.0f;
  float offset = 1.0f;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  float screenIndex = 0.0f;
  // Height over width of the reference portrait screen.
  float screenIndexStandart = 1.777f;
  Engine::GridLayoutGroup* grid = nullptr;
  // nullptr: this object.
  Engine::GameObject* thisRT = nullptr;
  Engine::GameObject* pointDown_Tr = nullptr;
  Engine::GameObject* pointUp_Tr = nullptr;
  float y = 0.0f;

  void ScreenIndexCalculate();

 protected:
  void Awake() override;
};
