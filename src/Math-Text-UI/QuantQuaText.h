#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// A label with the player's quants, written each time it is shown and kept up to date while
// it is (a purchase beside it must not leave the old balance standing).
class QuantQuaText : public Engine::Component {
 public:
  Engine::Text* quantTxt = nullptr;

 protected:
  void OnEnable() override;
  void Update(float deltaTime) override;

 private:
  void Write();
  int shown_ = 0;
  bool written_ = false;
};
