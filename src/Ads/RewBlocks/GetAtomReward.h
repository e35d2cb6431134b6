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
  static constexpr int price = 3;

  Engine::GameObject* panel = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  AtomCreater* atomCreater = nullptr;
  int quantCost = price;

  // Level of the atom offered (chosen by SlotAtomRew when it is shown).
  static inline int atomNum_Ads = 0;

  // Asks for the atom unless the field has no place for it.
  void ShowRewardAds() override;
  void RewardBonus() override;
  // Buys the atom unless the field has no place for it.
  void RewardBonusQuant();
  // Whether the creator would place the atom: a free slot, or on a full field an atom of the
  // creation level to replace.
  bool AtomCanBePlaced() const;

  static void ResetStatics() { atomNum_Ads = 0; }

 protected:
  void Start() override;
};
