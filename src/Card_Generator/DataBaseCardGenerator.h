#pragma once
#include "Engine/Core/Component.h"

// The module generator's static tables and the flag that it is on screen.
class DataBaseCardGenerator : public Engine::Component {
 public:
  // The module generator is the location on screen.
  static inline bool locationOpen = false;

  static void ResetStatics() { locationOpen = false; }
};
