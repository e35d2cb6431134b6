#pragma once
#include "Engine/Core/Component.h"

// Lets an animation event or a button hide the object it sits on.
class SelfDeactivation : public Engine::Component {
 public:
  void Deactivation();
};
