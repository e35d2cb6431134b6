#pragma once
#include <array>
#include <cstdint>

#include "Engine/Core/Component.h"

// The prize tables of the online services: factors, prices and durations of the online bonus
// lines, and the medals and prizes of an event's final places.
class DataBaseGetPrizeOnline : public Engine::Component {
 public:
  static constexpr int levelCount = 3;
  static constexpr int lineCount = 9;
  // Places 1 to 5 by number, then the buckets by share of the players.
  static constexpr int placeCount = 5;
  static constexpr int bucketCount = 8;
  static constexpr int medalCount = placeCount + bucketCount;

  // Constants of the game, so a line restored before any scene object exists still finds its
  // factor.
  // [level][line]: the factor a running line publishes.
  static constexpr std::array<std::array<float, lineCount>, levelCount> bonusPower{{
      {1.2f, 1.2f, 1.4f, 25.0f, 1.5f, 1.2f, 1.2f, 1.2f, 0.035f},
      {1.5f, 1.5f, 2.2f, 250.0f, 2.5f, 1.5f, 1.5f, 1.5f, 0.055f},
      {2.0f, 2.0f, 5.0f, 15000.0f, 4.0f, 2.0f, 2.0f, 2.0f, 0.1f},
  }};
  // Online points per level.
  static constexpr std::array<int, levelCount> cost_OnlineBonus{1, 7, 50};
  // Seconds per level.
  static constexpr std::array<int, levelCount> timeWork_OnlineBonus{600, 1800, 5400};

  // Constants too, so the prizes of a finished event are known without the scene.
  // Quants and online points for places 1 to 5.
  static constexpr std::array<int, placeCount> quantumRewards{250, 175, 150, 100, 75};
  static constexpr std::array<int, placeCount> pointsRewards{220, 185, 150, 125, 100};
  // Upper bounds, in percent of the players, of the buckets below place 5.
  static constexpr std::array<float, bucketCount> percentageThresholds{5.0f,  10.0f, 20.0f, 30.0f,
                                                                        50.0f, 70.0f, 90.0f, 100.0f};
  static constexpr std::array<int, bucketCount> percentageQuantumRewards{50, 50, 40, 30, 20, 10, 5, 2};
  static constexpr std::array<int, bucketCount> percentagePointsRewards{50, 35, 24, 15, 9, 6, 4, 2};
  // The medal pictures by medal index (the front end draws them).
  static constexpr std::array<const char*, medalCount> medalSprt1{
      "medal_online_00", "medal_online_01", "medal_online_02", "medal_online_03", "medal_online_04",
      "medal_online_05", "medal_online_06", "medal_online_07", "medal_online_08", "medal_online_09",
      "medal_online_10", "medal_online_11", "medal_online_12"};
};
