#pragma once
#include "Engine/Core/Component.h"

// The online event's static tables and the flag that its location is on screen.
class DataBaseOnlineFirst : public Engine::Component {
 public:
  // Block levels of the event: one per element of the 172.
  static constexpr int maxAtomLvl = 172;
  // The online event is the location on screen.
  static inline bool locationOpen = false;

  static void ResetStatics() { locationOpen = false; }
};
