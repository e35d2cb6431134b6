#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The captions of the warning shown before an upgrade spends all of the player's quants.
class AttentionAllQuantsTranslate : public Engine::Component {
 public:
  Engine::Text* topText = nullptr;
  Engine::Text* WarningText = nullptr;
  Engine::Text* profitText = nullptr;

 protected:
  // Written each time the warning is shown.
  void OnEnable() override;
};
