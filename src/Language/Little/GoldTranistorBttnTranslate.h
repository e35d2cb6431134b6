#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The caption of the gold transistors button.
class GoldTranistorBttnTranslate : public Engine::Component {
 public:
  Engine::Text* text = nullptr;

 protected:
  // Written each time the button is shown.
  void OnEnable() override;
};
