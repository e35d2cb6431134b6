#pragma once
#include "Engine/Core/Component.h"

// The shop that sells drawings for knowledge.
class ByDrawForKnow : public Engine::Component {
 public:
  // Saved with the game.
  static inline int quaDrawingByNow = 0;
  static inline int already_Purchased = 0;

  static void ResetStatics() {
    quaDrawingByNow = 0;
    already_Purchased = 0;
  }
};
