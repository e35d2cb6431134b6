#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One row of a player's leaderboard result, filled by the games service's rank query.
class LeaderBoardCell : public Engine::Component {
 public:
  Engine::Text* rank_Value_TextVal = nullptr;
  Engine::Text* bilet_Value_TextVal = nullptr;
  Engine::Text* yuorBestResult_Value_TextVal = nullptr;
  Engine::Text* playerName_Text = nullptr;
  Engine::GameObject* thisGO = nullptr;

  // Name, rank ("---" below 0), tickets and best result.
  void AppointText(const std::string& plName, double rankValue, double ScoreValue, double MaxScore);
  // The tickets only.
  void AppointText(double ScoreValue);
  // Shows or hides the row when its state differs.
  void OpenClose(bool Open);
};
