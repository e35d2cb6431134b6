#pragma once
#include "Engine/Core/Component.h"
#include "Shop/ChangePositions.h"

// The shop's own manager: keeps the highest atom level the shop's slot shows and, at start, has
// the fields scaled for the screen's proportion.
class ShopManager : public Engine::Component {
 public:
  // Written by SlotAtomBy each time its slot is shown.
  static inline int maxAtomNow = 0;

  ChangePositions* changePositions = nullptr;

  static void ResetStatics() { maxAtomNow = 0; }

 protected:
  void Start() override {
    if (changePositions) changePositions->ScaleSlots();
  }
};
