#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

class BoxAntimater;

// The collider's state and tables: trap prices and volumes, attempts, the antimatter box and
// its generator.
class DataBaseCollider : public Engine::Component {
 public:
  static inline DataBaseCollider* instance = nullptr;
  // The collider is the location on screen.
  static inline bool colliderOpen = false;

  BoxAntimater* boxAntimater = nullptr;
  int32_t allOpenTraps = 1;
  std::vector<float> costRestoreTrap_Netitrino;
  std::vector<float> costRestoreTrap_Knowledge;
  std::vector<float> upVolume_Cost;
  double multipluerValue = 1;
  std::vector<double> volumeValue_Arr;
  float box_Filling_Now = 0;
  float volume_N13 = 1;
  int16_t oneGoAntimater = 5;
  int32_t costOneAttemp = 2500;
  float attemtQua = 30;
  // Antimater per second of the box's generator.
  float collider_AntimaterProfit = 0;
  std::vector<float> generator_Profit_Arr;
  std::vector<double> generator_Cost_Arr;
  std::vector<double> generator_CostSum_Arr;
  int32_t generatorLvl = 0;

  // Registers the instance and sets the tables (30 attempts without a saved game).
  void StartBlock();

  static void ResetStatics() {
    instance = nullptr;
    colliderOpen = false;
  }

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
