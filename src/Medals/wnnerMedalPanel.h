/*
 * Declares a panel component with two text targets, written when it is enabled.
 */
#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The winner medal's panel.
class wnnerMedalPanel : public Engine::Component {
 public:
  Engine::Text* topText = nullptr;
  Engine::Text* desriptText = nullptr;

 protected:
  void OnEnable() override;
};
