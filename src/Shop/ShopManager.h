#pragma once
#include "Engine/Core/Component.h"

// The shop's own manager: keeps the highest atom level the shop's slot shows.
class ShopManager : public Engine::Component {
 public:
  // Written by SlotAtomBy each time its slot is shown.
  static inline int maxAtomNow = 0;

  static void ResetStatics() { maxAtomNow = 0; }
};
