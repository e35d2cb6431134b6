#pragma once
#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// One row of the energy shop: the effect now, the next price, the level, the buy-one and
// buy-the-affordable buttons, and how many levels the second one buys for what.
class UpgradeBlock : public Engine::Component {
 public:
  Engine::Text* valueTxt = nullptr;
  Engine::Text* costNowTxt = nullptr;
  Engine::Text* lvlNowTxt = nullptr;
  Engine::Text* maxUpLvlTxt = nullptr;
  Engine::Button* upgradeBttn = nullptr;
  Engine::Button* maxUpgradeBttn = nullptr;
  // Levels the max button buys and their total price, as last worked out.
  int maxLvlToUp = 0;
  LargeNum maxLvlToUp_COST{0.0f, 0};
};
