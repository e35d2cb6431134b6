#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The AI lab's panel of the seven bonus lines; holds the free-neuron text.
class AIPAnel : public Engine::Component {
 public:
  // The panel is shown; its line displays draw only then.
  static inline bool panelOpen = false;
  Engine::Text* freeNeironsValTxt = nullptr;

  static void ResetStatics() { panelOpen = false; }

 protected:
  void OnEnable() override { panelOpen = true; }
  void OnDisable() override { panelOpen = false; }
  // First showing: the free neurons and every line's progress.
  void Start() override;
};
