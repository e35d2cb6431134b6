#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class TransitionToReactor;

// The research prompt of the location warning panel: for a locked data centre, reactor or
// collider, once the lab has been visited, it leads to the lab's panel that opens the location.
class LocationResearchPrompt : public Engine::Component {
 public:
  // Shown only when the refused location can be opened by research.
  Engine::GameObject* button = nullptr;
  TransitionToReactor* transitionTo = nullptr;

  // Whether the menu's last chosen location has a research prompt now.
  static bool Offered();
  // The prompt's press: the lab with its panel for the menu's last chosen location.
  void GoToResearch();

 protected:
  void OnEnable() override;
};
