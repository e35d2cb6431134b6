#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class ShopSlot;

// The lab's hire shop: one slot per portrait, the hired ones hidden.
class ShopSciens : public Engine::Component {
 public:
  // The portrait pressed last in the shop.
  static inline int numSceinist = 0;

  // Slot k stands for portrait k.
  std::vector<ShopSlot*> shopslots;

  void DeleteSceinsFroShop(int num);
  void ReturnSceinsForShop(int num);
  // Every portrait offered again.
  void ResetGame();

  static void ResetStatics() { numSceinist = 0; }

 protected:
  void OnEnable() override;

 private:
  bool filled_ = false;
  void ShowSlot(int num, bool on);
};
