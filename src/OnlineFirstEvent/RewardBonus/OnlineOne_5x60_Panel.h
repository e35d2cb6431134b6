/*
 * Holds the text slots that Start fills from the constants of OnlineOne_5x60sec; a slot left null
 * stays unwritten.
 */
#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The boost panel's fixed captions: each boost's factor, durations and prices.
class OnlineOne_5x60_Panel : public Engine::Component {
 public:
  // The factors are the one group that differs by boost: 7, 9 and 5.
  Engine::Text* speedMultiplier_Txt = nullptr;
  Engine::Text* mevMultiplier_Txt = nullptr;
  Engine::Text* prestigeMultiplier_Txt = nullptr;
  // Length of a boost gained by a free reward, 60 seconds for each.
  Engine::Text* timerRwrdSpeed_Txt = nullptr;
  Engine::Text* timerRwrdMev_Txt = nullptr;
  Engine::Text* timerRwrdPrestige_Txt = nullptr;
  // The small purchase: 120 seconds, priced in the costSmallQuant texts.
  Engine::Text* timerSmallQuantSpeed_Txt = nullptr;
  Engine::Text* timerSmallQuantMev_Txt = nullptr;
  Engine::Text* timerSmallQuantPrestige_Txt = nullptr;
  // The big purchase: 300 seconds, priced in the costBigQuant texts.
  Engine::Text* timerBigQuantSpeed_Txt = nullptr;
  Engine::Text* timerBigQuantMev_Txt = nullptr;
  Engine::Text* timerBigQuantPrestige_Txt = nullptr;
  Engine::Text* costSmallQuantSpeed_Txt = nullptr;
  Engine::Text* costSmallQuantMev_Txt = nullptr;
  Engine::Text* costSmallQuantPrestige_Txt = nullptr;
  Engine::Text* costBigQuantSpeed_Txt = nullptr;
  Engine::Text* costBigQuantMev_Txt = nullptr;
  Engine::Text* costBigQuantPrestige_Txt = nullptr;

 protected:
  // The captions never change, so the first showing writes them.
  void Start() override;
};
