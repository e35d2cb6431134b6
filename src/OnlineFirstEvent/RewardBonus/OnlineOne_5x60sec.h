#pragma once
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "OnlineFirstEvent/RewardBonus/BoostType.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// Where a boost shows that it runs.
struct BoostVisual {
  Engine::GameObject* visual_Go = nullptr;
  Engine::Text* timerBonus_Txt = nullptr;
};

// One timed boost of the event: its factor is in force only while it runs.
struct Boost {
  BoostType boostType = BoostType::SpeedGun;
  std::string name;
  int32_t multiplier = 1;
  bool isActive = false;
  int32_t currentTimer = 0;
  int32_t maxMultiplier = 1;
  BoostVisual visual;
};

// The event's timed boosts of gun speed, MeV and prestige speed.
class OnlineOne_5x60sec : public Engine::Component {
 public:
  static constexpr int32_t speedGunMultiplier = 7;
  static constexpr int32_t mevMultiplier = 9;
  static constexpr int32_t prestigeSpeedMultiplier = 5;

  Boost speedGun{BoostType::SpeedGun, "GunSpeed", 1, false, 0, speedGunMultiplier, {}};
  Boost mevUp{BoostType::Mev, "MevUP", 1, false, 0, mevMultiplier, {}};
  Boost prestigeSpeed{BoostType::Prestige, "PrestigeSpeed", 1, false, 0, prestigeSpeedMultiplier, {}};

  // The event starts: the boosts take their saved timers from the live record.
  void StartBlock();
};
