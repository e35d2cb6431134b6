#pragma once
#include <array>
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Text;
}
class Main_OnlineFirstPanel;

// The event's prestige: points accrue from the atoms filled and the block level, and are cashed
// into lasting multipliers or spent on the bonus tracks, each starting a new prestige run.
class PrestigeOnlineFirst : public Engine::Component {
 public:
  static constexpr float oneCellSpeedBonus = 1.78e-8f;
  int64_t allFiilingCells = 0;
  float speed = 0.0f;
  float valueForCollect = 0.0f;
  int32_t timerPrestige = 0;
  float mainScore_Speed = 1.0f;
  float mainScore_Mev = 1.0f;
  Engine::Text* prestigeValueForCollectTxt = nullptr;
  static inline Engine::Event<> changeValEvent;
  bool autoNextBlock = false;
  static constexpr int32_t autoNextBlock_Cost = 100;
  static constexpr float offlinePrestigBonus_Base = 0.0f;
  static constexpr float prestigeSpeedBonus_Base = 1.0f;
  static constexpr float gunSpeedBonus_Base = 1.0f;
  static constexpr std::array<float, 7> offlinePrestigBonus_Arr{0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
  static constexpr std::array<float, 7> prestigeSpeedBonus_Arr{0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
  static constexpr std::array<float, 7> gunSpeedBonus_Arr{2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 32.0f, 32.0f};
  static constexpr int32_t maxLVL = 4;
  static constexpr std::array<float, 7> offlinePrestigBonus_Cost{200, 750, 3000, 8500, 35000, 35000, 35000};
  static constexpr std::array<float, 7> prestigeSpeedBonus_Cost{350, 1250, 4500, 12500, 50000, 50000, 50000};
  static constexpr std::array<float, 7> gunSpeedBonus_Cost{500, 2000, 6000, 20000, 100000, 100000, 100000};
  float offlinePrestigeValue = 0.0f;
  int32_t offlinePrestige_LVL = -1;
  float prestigeSpeedValue = 1.0f;
  int32_t prestigeSpeed_LVL = -1;
  float gunSpeedBonusValue = 1.0f;
  int32_t gunSpeedBonus_LVL = -1;
  static inline bool offlinePrestige_LVL_MaxLvl = false;
  static inline bool prestigeSpeed_LVL_MaxLvl = false;
  static inline bool gunSpeedBonus_LVL_MaxLvl = false;
  static inline int32_t bonusOption = 0;
  Main_OnlineFirstPanel* mainPanel = nullptr;
  static inline float totoalPrestige_Offline = 0.0f;
  static inline float timer_Offline = 0.0f;
  // The prestige speed without boosts when the event started or the game came back, for the
  // time away.
  static inline float startSpeed_Offline = 0.0f;
  bool subscribedToEvents = false;
  // Seconds away offered so far in this run, and how often they were offered.
  double offlineSecondsPaid = 0.0;
  int offlineBonusCalls = 0;

  void StartBlock();
  float CalcSpeed() const;
  void CalcPrestigeSpeed();
  void CalcCurrentPerstige(float deltaTime);
  void GetPrestigeSpeed();
  void GetPrestigeMeV();
  void GetPrestigeNextBlock();
  void UpPrestige_Bonuses();
  static float CheckValuePrestigeBonus(const std::array<float, 7>& arr, int32_t lvlNow, float baseVal);
  void CheckMaxLVL();
  void TimerPrestige();
  void AppointText();
  void GetPrestig_TotalMovie();
  void ResetTimer();
  void GetOfflinePrestigeBonus(float offlineTime);
  void Increase_PrestigeOffline();

  static void ResetStatics();
};
