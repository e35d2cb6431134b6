#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}  // namespace Engine

// The buy-amount control of an upgrade panel: one highlight per option, only the current one
// shown.
class ChooseQuanityToBy : public Engine::Component {
 public:
  std::vector<Engine::GameObject*> glows;

  void On_Off_Glows(int option);
};
