#pragma once
#include "Engine/Core/Component.h"

class SlotForMerge;

// Puts new rods, at the current production level, on the reactor field.
class CreateRod : public Engine::Component {
 public:
  // Into the first open empty slot by index, adding the rod's level + 1 to the filling; nothing
  // when there is none.
  void CreateRods();
  // The same for the given slot, which the caller has chosen open and empty.
  void CreateRods(SlotForMerge* slot);
};
