#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The end of the earlier leaderboard competition: shows the tickets bought with each resource
// and gives back what they cost, with a gift for taking part.
class LeaderBoardPanelOver : public Engine::Component {
 public:
  static constexpr int participationGift = 15;

  // All bought tickets, the tickets per resource and the refund per resource.
  Engine::Text* allBilets_ValTxt = nullptr;
  Engine::Text* biletAntimater_ValTxt = nullptr;
  Engine::Text* biletKnowledge_ValTxt = nullptr;
  Engine::Text* biletNeitrino_ValTxt = nullptr;
  Engine::Text* biletQuants_ValTxt = nullptr;
  Engine::Text* costAntimater_ValTxt = nullptr;
  Engine::Text* costKnowledge_ValTxt = nullptr;
  Engine::Text* costNeitrino_ValTxt = nullptr;
  Engine::Text* costQuant_ValTxt = nullptr;
  // The refund control: pressable only while something is left to give back.
  Engine::Button* returnBttn = nullptr;

  float costAntimater = 0;
  float costKnowledge = 0;
  float costNeitrino = 0;
  int costQuant = 0;

  // The refunds of the bought tickets: geometric sums of their prices.
  void CalckCost();
  // Pays the refunds (and the gift) once, then the counters are 0.
  void ReturnAllMoney();

 protected:
  void OnEnable() override;

 private:
  void Refunds();
  void AppointTexts();
  bool AnythingBought() const;
};
