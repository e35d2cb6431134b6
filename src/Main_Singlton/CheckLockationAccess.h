#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

// Unlocks a location by itself once the energy reaches its price, one with a notice per tick,
// and reminds once of the other locations.
class CheckLockationAccess : public Engine::Component {
 public:
  // Menu number of the location unlocked last by energy (the notice reads it).
  static inline int32_t lockNumber = 0;

  // On every tick until all five locations are unlocked.
  void CheckAcess();
  // False while a panel that must not be covered is shown, or while the lab is on screen.
  bool CheckOpenPanel();

  static void ResetStatics() { lockNumber = 0; }

 protected:
  void Start() override;
};
