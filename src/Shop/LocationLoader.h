#pragma once
#include <functional>

#include "Engine/Core/Component.h"

// The shop's region: whether the player is in the Russian region, which decides which of the
// two shop panels opens.
class LocationLoader : public Engine::Component {
 public:
  static inline bool isRussia = false;

  // Called when the lookup finds the Russian region.
  std::function<void()> OnComplete;

  static void ResetStatics() { isRussia = false; }
};
