#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class ShopPanel;

// The two free gifts of the shop (auto-merge charges and antimatter): their countdowns, ready
// every 600 seconds, for both shop variants, and the gift markers of the main screen. The
// auto-merge gift keeps its old "quant" names.
class GiftShops : public Engine::Component {
 public:
  static constexpr int gitfTime_Base = 600;

  static inline int quant_giftTimer = 0;
  static inline int antimater_giftTimer = 0;
  static inline bool giftTimer_Quant_Bool = false;
  static inline bool giftTimer_Antimater_Bool = false;

  std::vector<Engine::GameObject*> beaconMain;
  ShopPanel* shopPanel = nullptr;
  ShopPanel* shopPanel_Ru = nullptr;

  // Second start-up stage: countdowns from the saved game (600 without one), each gift ready or
  // counting, one step at once, then one step per tick.
  void StartBlock();
  // After a full reset or a reload: the same without subscribing again.
  void ResetGame();
  // One second of both countdowns.
  void TimerWork();
  void CloseOpenBeaconMain(bool isOpen);

  static void ResetStatics();

 private:
  void Appoint();
  void MakeQuantReady();
  void MakeAntimaterReady();
  template <class Fn>
  void ForEachPanel(Fn fn);
};
