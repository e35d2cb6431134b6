#pragma once
#include "Engine/Core/Component.h"

// Lets an animation event or a button remove the object it sits on.
class SelfDestroy : public Engine::Component {
 public:
  void DestroyObj();
};
