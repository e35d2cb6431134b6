#pragma once
#include <cstdint>

class BonusValue_OfflineProgress;

// The accumulator of one bonus-for-progress line: main-game progress per second pays for fills
// whose cost grows by a fixed factor.
class BonusFilling {
 public:
  double speed = 0.0;
  double startCost = 0.0;
  double costNow = 0.0;
  double coef = 1.0;
  int32_t quaLineFills = 0;
  double currentFilling = 0.0;
  BonusValue_OfflineProgress* bonusVal = nullptr;
  double partialBar = 0.0;

  BonusFilling(double rate, double firstCost, double costFactor, int32_t fills, BonusValue_OfflineProgress* boost,
               double filling);

  void CostNow();
  // A step of exactly 1 s is the one-second tick and may pay several fills at once; any other
  // step pays at most one.
  void FillingLine(float step);
  void Reset();
  void AppointSpeed(double rate) { speed = rate; }
  double Filling() const { return partialBar; }
};
