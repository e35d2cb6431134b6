#pragma once
#include "Engine/Core/Component.h"
#include "Main_Singlton/Enums.h"

// The platform value of this build: decides the store links, the shop's region and whether the
// games service (sign-in, cloud copy, leaderboard) is used at all.
class GamePlatform : public Engine::Component {
 public:
  static inline GamePlatform* instance = nullptr;

  // Fixed in the scene; the desktop and headless builds run as the games-service platform.
  Enums::GamePlatform platform = Enums::GamePlatform::googlePlay;

  // Registers the instance when none is registered yet.
  void StartBlock();

  static void ResetStatics();
};
