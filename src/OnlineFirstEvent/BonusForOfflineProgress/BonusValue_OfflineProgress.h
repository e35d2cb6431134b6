#pragma once
#include <cstdint>

#include "Main_Singlton/Enums.h"
#include "OnlineFirstEvent/RewardBonus/BoostType.h"

class LineFillingBonus;
class VisualTimer;

// The boost of one bonus-for-progress line: its power and duration grow with the line's fills
// until the player starts it once per event.
class BonusValue_OfflineProgress {
 public:
  BoostType boostType = BoostType::SpeedGun;
  Enums::BonusStatus statusBonus = Enums::BonusStatus::waiting;
  float powerBonus = 0.0f;
  int32_t timerBonus = 0;
  int32_t timerToEndBonus = -1;
  float incPower = 0.0f;
  int32_t incTimer = 0;
  LineFillingBonus* lineVisual = nullptr;
  VisualTimer* visualTimer = nullptr;

  BonusValue_OfflineProgress(BoostType type, int32_t fills, float powerPerFill, int32_t secondsPerFill,
                             int32_t secondsRun, LineFillingBonus* row, VisualTimer* badge);

  void CalcBonusValue(int32_t fills);
  void CheckStatus();
  void CheckStartBonusStatus();
  void EnabledBonus();
  void BonusWork();
  void StartStopBonusWork();
  void Reset(int32_t fills);

  // 1 + power while the boost runs, otherwise 1.
  float IncPower() const { return statusBonus == Enums::BonusStatus::working ? 1.0f + powerBonus : 1.0f; }
  void IncPower(float value) { powerBonus = value; }
  bool CheckWorkBonus() const { return statusBonus == Enums::BonusStatus::waiting; }

 private:
  void OffOnPartner(bool on);
};
