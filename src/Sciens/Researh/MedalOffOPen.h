#pragma once
#include "Engine/Core/Component.h"

// The medal slot info panel: at which cycle a medal's research cell becomes available.
class MedalOffOPen : public Engine::Component {
 public:
  // The medal whose cell was tapped, 0 to 3.
  static inline int medalNum = 0;

  static void ResetStatics() { medalNum = 0; }
};
