#pragma once
#include "Engine/Core/Component.h"

// The lab's open-a-new-location panel: a location's progress toward its energy price and its
// opening for energy or quants.
class ColliderInfoBlock : public Engine::Component {
 public:
  // The location offered: 0 data centre, 2 reactor, 3 collider.
  static inline int locationNumber = 0;

  static void ResetStatics() { locationNumber = 0; }
};
