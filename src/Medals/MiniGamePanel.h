#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The catch-all medal's panel: the ability is used from inside the mini game.
class MiniGamePanel : public Engine::Component {
 public:
  Engine::Text* topText = nullptr;
  Engine::Text* descriptionText = nullptr;

 protected:
  void OnEnable() override;
};
