#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

// The enumerations shared across locations. The location numbering here is not the menu
// numbering of the location buttons; the two are never converted into each other.
class Enums : public Engine::Component {
 public:
  // The location a legendary scientist boosts.
  enum class Locations : int32_t { reactor, scientist, collider, dataCentr, energoCard };
  // The platform the build is for.
  enum class GamePlatform : int32_t { googlePlay, IOS, rustore };
  // State of a bonus of the online event's progress lines.
  enum class BonusStatus : int32_t { waiting, working, end };
};
