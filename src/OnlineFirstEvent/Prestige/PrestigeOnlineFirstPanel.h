#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class PrestigeUPBlock;

// The event's prestige panel: the collected points, the two lasting multipliers, the choice
// to cash the points into one of them, and the purchase blocks.
class PrestigeOnlineFirstPanel : public Engine::Component {
 public:
  Engine::Text* plusSpeedPrestigeTxt = nullptr;
  Engine::Text* currentSpeedPrestigeTxt = nullptr;
  Engine::Text* plusMevPrestigeTxt = nullptr;
  Engine::Text* currentMevPrestigeTxt = nullptr;
  Engine::Button* speedUpBttn = nullptr;
  Engine::Button* mevUpBttn = nullptr;
  PrestigeUPBlock* nextBLockUpblock = nullptr;
  PrestigeUPBlock* block1 = nullptr;
  PrestigeUPBlock* block2 = nullptr;
  PrestigeUPBlock* block3 = nullptr;

  void AppointCurrentValue();
  void AppointText();
  // The cash buttons light once there is something to cash, and then stay lit while shown.
  void CheckBttn();
  void CheckBlockBttn();
  void AppointBlock();
  void AppointBlocks();
  void AppointBlock_AfterUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
