#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class ShopSlot;

// The lab's shop of legendary scientists: a portrait per legend not yet seated.
class ShopLegend : public Engine::Component {
 public:
  // The legend whose portrait was tapped last.
  static inline int numLegSceinist = 0;
  // Slot i stands for legend i.
  std::vector<ShopSlot*> shopslots;

  // Hides the slot of legend num.
  void DeleteSceinsFroShop(int num);
  // Every slot offered again (new game).
  void ResetGame();

  static void ResetStatics() { numLegSceinist = 0; }

 protected:
  void OnEnable() override;
};
