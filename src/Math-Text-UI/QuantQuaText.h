#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// A label with the player's quants, refreshed each time it is shown.
class QuantQuaText : public Engine::Component {
 public:
  Engine::Text* quantTxt = nullptr;

 protected:
  void OnEnable() override;
};
