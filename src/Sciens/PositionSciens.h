#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class GridLayoutGroup;
}  // namespace Engine

// Fits the lab's scientist grid between its top and bottom anchors for the safe area's height.
class PositionSciens : public Engine::Component {
 public:
  Engine::GameObject* topPosit_RcTr = nullptr;
  Engine::GameObject* botPosit_RcTr = nullptr;
  // Moved once at start.
  Engine::GameObject* botPosit_Tr = nullptr;
  // Not used.
  Engine::GameObject* topPosit_Tr = nullptr;
  // The grid's first row.
  Engine::GameObject* scientistPos = nullptr;
  Engine::GridLayoutGroup* gridGroup = nullptr;

  // The largest vertical gap between rows.
  static constexpr float maxSpacing = 80.0f;

 protected:
  void Start() override;
};
