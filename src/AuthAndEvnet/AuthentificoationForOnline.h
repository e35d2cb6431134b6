#pragma once
#include <string>

#include "Engine/Core/Component.h"

// The player's online identity: id, display name and the server's number for the player.
class AuthentificoationForOnline : public Engine::Component {
 public:
  static inline std::string playerId;
  static inline std::string playerName;
  static inline int player_ServerId = 0;

  static void ResetStatics() {
    playerId.clear();
    playerName.clear();
    player_ServerId = 0;
  }
};
