#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The science lab's own panel switchboard.
class OpenCloseSciensPanels : public Engine::Component {
 public:
  static inline OpenCloseSciensPanels* instanse = nullptr;

  // The research tree panel; while it is shown the knowledge writer refreshes its text too.
  Engine::GameObject* researchBlock = nullptr;
  Engine::GameObject* learningPanel = nullptr;
  // The lab's backdrop behind its panels.
  Engine::GameObject* fakePanel = nullptr;

  void StartBlock() {
    if (!instanse) instanse = this;
  }
  // The research tree with the backdrop.
  void OpenResearchBlockPanel();
  // The lab's tutorial panel with the backdrop.
  void OpenLearningPanelPanel();

  static void ResetStatics() { instanse = nullptr; }

 protected:
  void OnDestroy() override {
    if (instanse == this) instanse = nullptr;
  }
};
