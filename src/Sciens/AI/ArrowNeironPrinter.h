#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The printer's arrow, moved from its start mark towards its finish mark as the neuron being
// made grows.
class ArrowNeironPrinter : public Engine::Component {
 public:
  Engine::GameObject* startRtr = nullptr;
  Engine::GameObject* finishRtr = nullptr;
  Engine::GameObject* rectRtr = nullptr;
  // Height of the finish mark over the start mark.
  float size = 0.0f;
  bool work = false;

  // pos 0 puts the arrow on the start mark, 1 on the finish mark.
  void GetPositions(float pos);

 protected:
  void Awake() override;
};
