#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class GridLayoutGroup;
}  // namespace Engine

// Makes the rating rows as wide as their parent once, so they fit any window width.
class RateWigthController : public Engine::Component {
 public:
  Engine::GameObject* parentWidth = nullptr;
  Engine::GridLayoutGroup* targetGrid = nullptr;

 protected:
  void Awake() override;
};
