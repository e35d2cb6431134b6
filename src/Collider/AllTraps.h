#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class Trap;

// The collider's 16 traps, in list order.
class AllTraps : public Engine::Component {
 public:
  std::vector<Trap*> all_traps;
};
