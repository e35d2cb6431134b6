#pragma once
#include <cstdint>
#include <string>

#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"
#include "OnlineFirstEvent/RewardBonus/Boost.h"
#include "OnlineFirstEvent/RewardBonus/BoostType.h"
#include "OnlineFirstEvent/RewardBonus/BoostVisual.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The event's timed boosts of gun speed, MeV and prestige speed, and the offer that closes for
// a while after each take.
class OnlineOne_5x60sec : public Engine::Component, public IGetingRewardBonus {
 public:
  // The boost the next free reward goes to (numbered as BoostType).
  static inline int32_t rwrdBonusNum = 0;

  static constexpr int32_t costQuant_Smallsec = 5;
  static constexpr int32_t costQuant_Bigsec = 27;
  static constexpr int32_t timer_reward = 60;
  static constexpr int32_t timer_Smallquant = 120;
  static constexpr int32_t timer_Bigquant = 300;
  static constexpr int32_t timerBase = 600;
  static constexpr int32_t speedGunMultiplier = 7;
  static constexpr int32_t mevMultiplier = 9;
  static constexpr int32_t prestigeSpeedMultiplier = 5;

  // Settings key of the offer's cool-down, kept apart from the event so a new event does not
  // reopen the offer.
  static constexpr const char* coolDownKey = "currentTimeForStartRewardBlock";

  // Seconds since the last take, counted up to timerBase.
  int32_t currentTimeForStartRewardBlock = 0;
  bool subscribedToEvents = false;

  Boost speedGun{BoostType::SpeedGun, "GunSpeed", 0, speedGunMultiplier, {}};
  Boost mevUp{BoostType::Mev, "MevUP", 0, mevMultiplier, {}};
  Boost prestigeSpeed{BoostType::Prestige, "PrestigeSpeed", 0, prestigeSpeedMultiplier, {}};

  BoostVisual speedGun_Vis;
  BoostVisual mevUp_Vis;
  BoostVisual prestigeSpeed_Vis;

  // The offer button on the event screen; it opens the boost panel.
  Engine::Button* bonusBttn_GO = nullptr;
  Engine::Text* timeToBonus_Txt = nullptr;
  Engine::GameObject* timeToBonus_Txt_Go = nullptr;

  // The event starts: the boosts come back from the live record, the offer from the settings.
  void StartBlock();
  // The one-second step of the offer and the boosts.
  void TimerBlock();

  void PressBttn(int32_t num);
  void ShowRewardAds() override;
  void RewardBonus() override;

  void UpGunSpeed_QuantSmall();
  void UpGunSpeed_QuantBig();
  void UpMev_QuantSmall();
  void UpMev_QuantBig();
  void PrestigeSpeed_QuantSmall();
  void PrestigeSpeed_QuantBig();

  // Takes the price when the player has it; otherwise opens the shop.
  bool CheckQuants(int32_t cost);
  // Closes the offer after a take.
  void GetBonus();
  bool CheckAllBonus() const;
  void OpenCloseTimerText_BonusBttn();
  void AppointTimer();

  static void ResetStatics();

 private:
  void QuantTake(Boost& boost, int32_t cost, int32_t seconds, void (*report)(int));
};
