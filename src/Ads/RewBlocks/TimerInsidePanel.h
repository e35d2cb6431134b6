#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The shared reward's cool-down shown inside the boosts panel, as minutes : seconds.
class TimerInsidePanel : public Engine::Component {
 public:
  Engine::GameObject* thisTimer = nullptr;
  Engine::Text* timerTxt = nullptr;

  // Shows the countdown with time written into it while workStatus, hides it otherwise (the
  // text is then left as it was).
  void OpenClose(bool workStatus, int time);
};
