#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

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
  // The medal pictures by medal index (the front end draws them), for screens that show a medal
  // without the scene's component.
  static constexpr std::array<const char*, medalCount> medalPictures{
      "medal_online_00", "medal_online_01", "medal_online_02", "medal_online_03", "medal_online_04",
      "medal_online_05", "medal_online_06", "medal_online_07", "medal_online_08", "medal_online_09",
      "medal_online_10", "medal_online_11", "medal_online_12"};

  // A medal card's two picture layers and the tints of its two tinted images, by medal index.
  // The medal itself, and the highlight drawn over it.
  std::array<std::string, medalCount> medalSprt1{
      medalPictures[0], medalPictures[1], medalPictures[2],  medalPictures[3],  medalPictures[4],
      medalPictures[5], medalPictures[6], medalPictures[7],  medalPictures[8],  medalPictures[9],
      medalPictures[10], medalPictures[11], medalPictures[12]};
  std::array<std::string, medalCount> medalSprt2{
      "medal_shine", "medal_shine", "medal_shine", "medal_shine", "medal_shine", "medal_shine", "medal_shine",
      "medal_shine", "medal_shine", "medal_shine", "medal_shine", "medal_shine", "medal_shine"};
  // The glow behind the medal: gold, silver and bronze for the first three places, then one
  // colour per place and bucket, plainer further down.
  std::array<Engine::Color, medalCount> medalColor1{
      Engine::Color{1.00f, 0.80f, 0.25f, 0.55f}, Engine::Color{0.82f, 0.86f, 0.92f, 0.50f},
      Engine::Color{0.86f, 0.55f, 0.30f, 0.50f}, Engine::Color{0.55f, 0.85f, 1.00f, 0.45f},
      Engine::Color{0.70f, 0.60f, 1.00f, 0.45f}, Engine::Color{0.45f, 0.95f, 0.75f, 0.40f},
      Engine::Color{0.95f, 0.65f, 0.85f, 0.40f}, Engine::Color{0.60f, 0.90f, 0.45f, 0.35f},
      Engine::Color{0.95f, 0.75f, 0.50f, 0.35f}, Engine::Color{0.60f, 0.75f, 0.95f, 0.30f},
      Engine::Color{0.75f, 0.75f, 0.80f, 0.25f}, Engine::Color{0.70f, 0.65f, 0.60f, 0.20f},
      Engine::Color{0.60f, 0.62f, 0.68f, 0.15f}};
  // The rim around the medal.
  std::array<Engine::Color, medalCount> medalColor2{
      Engine::Color{1.00f, 0.86f, 0.40f, 1.0f}, Engine::Color{0.88f, 0.91f, 0.96f, 1.0f},
      Engine::Color{0.92f, 0.62f, 0.38f, 1.0f}, Engine::Color{0.55f, 0.85f, 1.00f, 0.9f},
      Engine::Color{0.70f, 0.60f, 1.00f, 0.9f}, Engine::Color{0.45f, 0.95f, 0.75f, 0.8f},
      Engine::Color{0.95f, 0.65f, 0.85f, 0.8f}, Engine::Color{0.60f, 0.90f, 0.45f, 0.8f},
      Engine::Color{0.95f, 0.75f, 0.50f, 0.7f}, Engine::Color{0.60f, 0.75f, 0.95f, 0.7f},
      Engine::Color{0.75f, 0.75f, 0.80f, 0.6f}, Engine::Color{0.70f, 0.65f, 0.60f, 0.6f},
      Engine::Color{0.60f, 0.62f, 0.68f, 0.5f}};
};
