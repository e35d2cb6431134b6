#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The order-size switch of the neuron printer: one neuron or ten per order.
class ButtonAI_Man : public Engine::Component {
 public:
  Engine::GameObject* oneUP_AnimObj = nullptr;
  Engine::GameObject* tenUP_AnimObj = nullptr;

  void PressOneUPBttn();
  void PressTenUPBttn();

 protected:
  void Awake() override;
  // A new printer (new game, loaded game) orders one at a time again: the highlight follows.
  void OnEnable() override;

 private:
  void Highlight(bool ten);
};
