#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

// A developer's check of the prize rule: a random result, its prize, and the prize panel.
class GetDataAndCalcPrize : public Engine::Component {
 public:
  double Score = 0.0;
  int32_t Rate = 0;
  int32_t AllUsers = 0;
  float LeaderPercent = 0.0f;
  static inline int32_t quantumPrize = 0;
  static inline int32_t PointPrize = 0;

  // A random score, player count and place, and the place's share of the players.
  void GetRandomData();
  // The prize of Rate and LeaderPercent into the statics, then the prize panel.
  void CalckYuorPrize();
  // The bucket of LeaderPercent (-1 outside 0 .. 100 %), also logged.
  int32_t CaclPrizePercentRate();

  static void ResetStatics() {
    quantumPrize = 0;
    PointPrize = 0;
  }
};
