#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The end of an effect that takes its holder down with it.
class AnimControl : public Engine::Component {
 public:
  Engine::GameObject* parentObj = nullptr;
  // Game seconds the effect plays once shown; 0 leaves the end to whoever calls AnimOff.
  float effectLength = 0;

  void AnimOff();

 protected:
  void OnEnable() override;

 private:
  Engine::Routine EndOfEffect();
};
