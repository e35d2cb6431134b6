#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
class AtomCreater;

// One atom a few levels below the run's highest, for a free reward or 3 quants.
class GetAtomReward : public Engine::Component, public IGetingRewardBonus {
 public:
  Engine::GameObject* panel = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  AtomCreater* atomCreater = nullptr;
  int quantCost = 3;

  // Level of the atom offered (chosen by SlotAtomRew when it is shown).
  static inline int atomNum_Ads = 0;

  void ShowRewardAds() override;
  void RewardBonus() override;
  void RewardBonusQuant();

  static void ResetStatics() { atomNum_Ads = 0; }

 protected:
  void Start() override;
};
