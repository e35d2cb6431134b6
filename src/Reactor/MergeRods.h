#pragma once
#include "Engine/Core/Component.h"

class SlotForMerge;

// The reactor's tap selection: the first and the second rod slot chosen.
class MergeRods : public Engine::Component {
 public:
  static inline MergeRods* instance = nullptr;
  // Empty while nothing is chosen.
  static inline SlotForMerge* slot1 = nullptr;
  static inline SlotForMerge* slot2 = nullptr;

  static void ResetStatics() {
    instance = nullptr;
    slot1 = nullptr;
    slot2 = nullptr;
  }
};
