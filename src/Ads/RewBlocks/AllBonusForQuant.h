#pragma once
#include "Engine/Core/Component.h"

// The big contract: an hour of each timed boost and 2500 auto-merge charges for 49 quants.
class AllBonusForQuant : public Engine::Component {
 public:
  static constexpr int price = 49;
  static constexpr int autoMergeCharges = 2500;
  // Added to each boost before its own grant, which brings it to an hour.
  static constexpr int energyExtra = 2700;
  static constexpr int creationExtra = 3300;
  static constexpr int antimatterExtra = 2700;

  void UpAllBonuses();
};
