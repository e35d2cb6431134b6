#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The captions of the circle box offered when a colour cycle is completed.
class SredingerTranslate : public Engine::Component {
 public:
  Engine::Text* circleCompleTxt = nullptr;
  Engine::Text* chooseBonusTxt = nullptr;
  Engine::Text* startTxt = nullptr;
  Engine::Text* getTxt = nullptr;

 protected:
  // Written each time the box is shown.
  void OnEnable() override;
};
