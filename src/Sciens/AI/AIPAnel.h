#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The AI lab's bonus screen; holds the free-neuron text.
class AIPAnel : public Engine::Component {
 public:
  // The panel is shown; its line displays draw only then.
  static inline bool panelOpen = false;
  Engine::Text* freeNeironsValTxt = nullptr;

  static void ResetStatics() { panelOpen = false; }
};
