#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The caption of the reminder to visit the other locations.
class RememberForLocationTR : public Engine::Component {
 public:
  Engine::Text* rememberForAnotherLocationTxt = nullptr;

 protected:
  // Written each time the reminder is shown.
  void OnEnable() override;
};
