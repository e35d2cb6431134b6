#pragma once
#include <cstdint>

#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The event's auto contracts: auto-fire and auto-collect, bought by the second, for an hour or
// until the event ends. The gun, the block and their views read the state from the statics.
class OnlineOne_RwrdBonus : public Engine::Component, public IGetingRewardBonus {
 public:
  // Both contracts run until the event ends.
  static inline bool infinityBonusTime = false;
  // The contract of the last button: 0 auto-fire, 1 auto-collect; 3 after the hour of both.
  static inline int32_t rwrdBlockNum = 0;
  static constexpr int32_t costQuant = 2;
  static constexpr int32_t costQuant_Big = 15;
  static constexpr int32_t costQuant_Infinity = 149;
  static constexpr int32_t oneHour = 3600;

  static inline bool autoFire = false;
  static inline int32_t timerAutoFire = 0;
  static constexpr int32_t baseTimer_AutoFire = 900;
  Engine::Text* timerAutoFire_Txt = nullptr;
  // Auto-fire was switched on or off or got time.
  static inline Engine::Event<> autoFireEvent;

  static inline bool autoGet = false;
  static inline int32_t timerAutoGet = 0;
  static constexpr int32_t baseTimer_AutoGet = 900;
  Engine::Text* timerAutoGet_Txt = nullptr;
  // Auto-collect was switched on or off or got time.
  static inline Engine::Event<> autoGetEvent;

  Engine::Text* autoFire_QuantCost_text = nullptr;
  Engine::Text* autoGet_QuantCost_text = nullptr;
  Engine::Text* max_QuantCost_text = nullptr;
  Engine::Text* infinity_QuantCost_text = nullptr;
  Engine::GameObject* autoGetInfinity_GO = nullptr;
  Engine::GameObject* autoFireInfinity_GO = nullptr;
  Engine::GameObject* infinityVisualGO = nullptr;
  bool subscribedToEvents = false;

  // The event starts (or a new one was reset): contracts with time left run again.
  void StartBlock();
  void AppointQuantCost();
  void OnAutoFire(bool isOn, int32_t time);
  void OnAutoGet(bool isOn, int32_t time);
  // The one-second countdown of both contracts.
  void CheckRwrdBonusStatus();

  void PressShowRewardAds(int32_t num);
  void ShowRewardAds() override;
  void RewardBonus() override;
  void PressByToQuant(int32_t num);
  void ByAllIn_60_Minits();
  void ByAllInfinity();

  void CloseOpenInfinitySing();
  void OpenInfinityPanel();

  static void ResetStatics();
};
