#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

// The leaderboard's data of the games service.
class LeaderBoardData : public Engine::Component {
 public:
  // The player's ticket count, shown by the rank query.
  static inline int64_t Bilets = 0;

  static void ResetStatics() { Bilets = 0; }
};
