#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The mini game's result block: the antimatter won and the two ways to double it.
class BonusBlockMiniGame : public Engine::Component {
 public:
  Engine::Text* scoreTxt = nullptr;
  // Double for a free reward.
  Engine::Button* rwrdBttn = nullptr;
  // Double for quants.
  Engine::Button* quantBttn = nullptr;

  // Shows or hides both doubling buttons (the first tutorial hides them).
  void OpenClose(bool learningStatus);
};
