#pragma once
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"

class OnlineEventControler;

// The player's online identity: the id made once on the device, the display name and the
// server's number for the player.
class AuthentificoationForOnline : public Engine::Component {
 public:
  // The id's characters: capitals, small letters, digits.
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr int idLength = 20;

  static inline std::string playerId;
  static inline std::string playerName;
  // 0 until the server registers the player.
  static inline int player_ServerId = 0;

  // Found in the scene at first use when the scene did not set it.
  OnlineEventControler* eventControler = nullptr;

  // Start-up: a new identity when the record holds no id, otherwise the record's identity.
  void StartBlock();
  // A new identity: a random id, a random name, not registered.
  void GetRandomID();
  // length characters of the alphabet from the system's cryptographic random source; empty
  // when that source cannot be read.
  static std::string GenerateRandomID(int length);
  // "Player " and a whole number from 1 to 99998.
  static std::string GenerateRandomPlayerName();
  // Sets the identity and writes the id and the name into the save record.
  static void AppointID_And_Player(const std::string& id, const std::string& plName, int serverID);
  // Finds the online event controller when it is not set.
  void OnlineControlerStart();
  // The signed-in games-service player's id and name as the identity; nothing calls it.
  void GetIdFromGooglePlayServises();

  // idLength characters, each one of the alphabet: the form of an id this device makes, and
  // the only form that is safe to put into a request path.
  static bool IsWellFormedId(std::string_view id);

  static void ResetStatics() {
    playerId.clear();
    playerName.clear();
    player_ServerId = 0;
  }
};
