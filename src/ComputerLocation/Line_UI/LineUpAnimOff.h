#pragma once
#include "Engine/Core/Component.h"

// The end of an effect on the data-centre screen: the effect object hides itself.
class LineUpAnimOff : public Engine::Component {
 public:
  // Game seconds the effect plays once shown; 0 leaves the end to whoever calls AnimOff.
  float effectLength = 0;

  void AnimOff();

 protected:
  void OnEnable() override;

 private:
  Engine::Routine EndOfEffect();
};
