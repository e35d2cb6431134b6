#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
}
class IGetingRewardBonus;
class RewardBttnVisual;

// The reward service: pays a free reward at once through its receiver, and runs the cool-down
// of the shared reward button (available 30 s after start, then 60 s after each use).
class Ads : public Engine::Component {
 public:
  static inline Ads* instance = nullptr;

  static constexpr int32_t firstCoolDown = 30;
  static constexpr int32_t coolDown = 60;

  // The shared reward is available now.
  bool rewardTime = false;
  // Seconds left of the shared reward's cool-down.
  int32_t timerReward = 0;
  // The receiver of the last request; only for looking at, never called later.
  IGetingRewardBonus* rewardBonus = nullptr;
  std::vector<Engine::Button*> firstBlockRewBttn;
  RewardBttnVisual* rwrdBttnVis = nullptr;

  // Registers the service if none is registered yet.
  void StartBloc_Instanse();
  // The shared reward: restarts the 60 s cool-down, then pays the receiver.
  void ShowReward(IGetingRewardBonus* receiver);
  // A one-off reward: pays the receiver; the cool-down and the buttons stay as they are.
  void ShowReward(IGetingRewardBonus* receiver, bool noStand);
  // Whether a reward can be taken now: nothing on this platform ever refuses one.
  bool CheckRewardStatus() const;
  // The per-second countdown of the cool-down (on EventMaster::timerMain_Event).
  void RewardTimer();
  void RewardBttn_FirstBlock(bool workStatus);

  static void ResetStatics() { instance = nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Pay(IGetingRewardBonus* receiver);
};
