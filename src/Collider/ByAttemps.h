#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

// The attempts shop: attempts for neutrinos, chosen on a slider, half again with the free
// reward; or 500 attempts for quants.
class ByAttemps : public Engine::Component, public IGetingRewardBonus {
 public:
  static constexpr int quantPrice = 25;
  static constexpr float quantAttempts = 500;

  Engine::Slider* slider = nullptr;
  // The most attempts the neutrinos pay for.
  float maxCount = 0;
  float neitrinoCost = 0;
  float quaToBy = 0;
  Engine::Text* attemtQuaNowTxt = nullptr;
  // The attempts on the collider screen.
  Engine::Text* attemtQuaNow2Txt = nullptr;
  Engine::Text* neitrinoCostTxt = nullptr;
  Engine::Text* quanityAttempsTxt = nullptr;
  Engine::Text* RewardPlusTxt = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* yesBttn = nullptr;
  Engine::Button* closeBttn = nullptr;

  void CheckBttn();
  void StartBlock();
  // The slider's change handler.
  void SetValue(float valueNow);
  // Buys the chosen attempts for neutrinos; refused when the neutrinos no longer cover them.
  void ByAttempt();
  void ByAttempt_Quants();
  void ShowRewardAds() override;
  void RewardBonus() override;

 protected:
  void OnEnable() override;

 private:
  void ShowAttemptsOnScreen();
};
