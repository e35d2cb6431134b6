#pragma once
#include "Engine/Core/Component.h"

// The research tree screen of the science lab.
class ResearchPanel : public Engine::Component {
 public:
  // The tree has been worked out since the last start; cleared to recompute at the next show.
  bool firstCalc = false;

  void RestartGame() { firstCalc = false; }
};
