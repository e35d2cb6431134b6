#pragma once
#include <array>

#include "Engine/Core/Component.h"

// The prize tables of the online services: factors, prices and durations of the online bonus
// lines.
class DataBaseGetPrizeOnline : public Engine::Component {
 public:
  static constexpr int levelCount = 3;
  static constexpr int lineCount = 9;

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
};
