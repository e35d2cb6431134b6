#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The superposition upgrade: a levelled multiplier of every atom's energy profit, raised by a
// free reward or for quants. Level L gives 100 + L x (L + 19) percent.
class UpForReward : public Engine::Component {
 public:
  int maxLvl = 5000;
  int rwrdEnergyBonusUP_Lv = 0;
  float startBust = 20;
  float nextBust = 20;
  float nextBustQuant = 0;
  float coefInc_For_OneLvl = 2;
  int base_quantCost = 3;
  int quantCost_Now = 0;
  int lvlToUPs = 0;
  Engine::Text* rewBonusNowText = nullptr;
  Engine::Text* quantBonusValText = nullptr;
  Engine::Text* rewardBonusValText1 = nullptr;
  Engine::Text* lvlNowText = nullptr;
  Engine::Text* maxLvlText = nullptr;
  Engine::Text* quantCostValText = nullptr;
  Engine::Button* rwrdBtn = nullptr;
  Engine::Button* quantBtn = nullptr;
  Engine::GameObject* warningObj = nullptr;
  Engine::Text* attitnionWindowsProfitText = nullptr;

  // Level 0 without a saved game; constants and the next level's percent.
  void StartBlock();
  // The total percent of the current level: 100 + (20 + (20 + 2 (L - 1))) L / 2.
  float CalcBustValue() const;
};
