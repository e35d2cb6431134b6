#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class MedalsIcon;

// The ability panel of the medal pressed last: the start button while it is charged, the reload
// countdown with a free reward and a one-quant shortcut while it reloads.
class NoLoadAbility : public Engine::Component, public IGetingRewardBonus {
 public:
  // Below this many seconds of reload left a reward would be wasted.
  static constexpr int minReloadForReward = 60;

  Engine::Text* topTxt = nullptr;
  Engine::Text* descriptTxt = nullptr;
  Engine::Text* descriptTimerTxt = nullptr;
  Engine::Text* timerValueTxt = nullptr;
  Engine::Image* medalImg = nullptr;
  // Shown while the medal is charged.
  Engine::GameObject* bonusLoad = nullptr;
  // Shown while it reloads.
  Engine::GameObject* bonusNoLoad = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;

  // Shows the charged block, or the reload block with its countdown.
  void LoadBonus(int isReady);
  // The reward button works when the reward service can pay and enough reload is left.
  void CheckRwrdBttns();
  // The reward button.
  void ShowRewardAds() override;
  // The reward: the reload ends on the next tick.
  void RewardBonus() override;
  // The quant button: one quant ends the reload on the next tick.
  void RewardBonusQuant();
  // The start button of the charged block: starts the ability of medal 2 or 3.
  void Medals34GetBonus();

 protected:
  void OnEnable() override;

 private:
  Engine::Routine Countdown();
  void ClosePanel();
  // Medals 0 and 1 have nothing to start here, so the panel closes once their reload is paid.
  void CloseAfterPaidReload();
  Engine::RoutineHandle countdown_;
};
