#pragma once
#include "Engine/Core/Component.h"

class TransitionToReactor;

// The notice that a rod is at the research cap, with the way to the research.
class maExzoPanel : public Engine::Component {
 public:
  TransitionToReactor* transitionTo = nullptr;

  void GoToResearch();
  void CloseThisPanel();

 protected:
  void Start() override;
};
