#pragma once
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One row cell of the event's rating list: place, name, score, share of players and the prize
// the place would earn now.
class User_LeaderBoard : public Engine::Component {
 public:
  Engine::Text* rank_Value_TextVal = nullptr;
  Engine::Text* playerName_Text = nullptr;
  Engine::Text* score_Value_TextVal = nullptr;
  Engine::Text* quantPrize_TextVal = nullptr;
  Engine::Text* pointsPrize_TextVal = nullptr;
  Engine::Text* leaderPercent_TextVal = nullptr;
  // The own-row marker and the whole row.
  Engine::GameObject* thisdPLayersObj = nullptr;
  Engine::GameObject* thisObject = nullptr;

  // The prize last computed for the row.
  int32_t quantumPrize = 0;
  int32_t PointPrize = 0;

  // Fills the row, or hides it (keeping its old texts) when the score is 0.
  void AppointText(const std::string& plName, int32_t rankValue, double ScoreValue, int32_t serverId,
                   int32_t allUsers);
  void CalckYuorPrize(int32_t Rate, float LeaderPercent);
  // The percentile bucket of a share of players; -1 outside 0..100.
  int32_t CaclPrizePercentRate(float LeaderPercent) const;
  void CloseOpenObj(bool isOpen);

 protected:
  void Awake() override;
};
