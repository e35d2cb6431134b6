#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

// Fills the game server's rating with test scores, one random score per test player.
class FillingPlayersInOnline : public Engine::Component {
 public:
  static constexpr const char* errorNotAuthInServer = "HTTP/1.1 403 Forbidden";
  // Settings of the tool: the server's base address and the test players' ids.
  std::string baseUrl;
  std::vector<std::string> playerID;

  int sent = 0;
  int failed = 0;

  Engine::Routine SenDatasServer();
  Engine::Routine SendScoreToServer(std::string giud);
  // An id the server's paths take: 20 letters and digits, or a GUID of 36 (hex digits and dashes).
  static bool UsableId(const std::string& id);
};
