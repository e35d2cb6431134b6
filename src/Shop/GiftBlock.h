#pragma once

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One free gift of a shop panel: what is shown while it counts down and once it is ready, and
// the amount drawn for it.
struct GiftBlock {
  Engine::GameObject* bonus_Go = nullptr;  // the claimable gift
  Engine::GameObject* timer_Go = nullptr;  // the countdown
  Engine::Text* timerTxt = nullptr;
  Engine::Text* bonusTxt = nullptr;
  float bonusValue = 0.0f;
  Engine::GameObject* beacon = nullptr;      // marker on the shop's tab
  Engine::GameObject* beaconBttn = nullptr;  // marker on the shop's button

  // The gift and its markers when ready, the countdown otherwise.
  void CloseOpen(bool isOpen);
  // 90 to 109 auto-merge charges.
  void CalcMergeBonus();
  // 20 times the antimatter speed times 15 to 22, at least 100.
  void CalcAntimaterBonus();
  // The countdown into the timer text, while a shop is shown and the gift is not ready.
  void TimerWork_Quant();
  void TimerWork_Antimater();
};
