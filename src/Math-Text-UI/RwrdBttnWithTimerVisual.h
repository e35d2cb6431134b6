#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The look of a free-reward button: dimmed with its countdown while the reward cools down.
class RwrdBttnWithTimerVisual : public Engine::Component {
 public:
  // 1: also switches the button's interactable flag; anything else: look only.
  int bttnType = 0;
  Engine::Image* bttn_img = nullptr;
  Engine::Text* timerText = nullptr;
  Engine::GameObject* timer_Go = nullptr;
  Engine::Button* thisBttn = nullptr;

  void CheckStatus();
  void Appoint_TimerText();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
