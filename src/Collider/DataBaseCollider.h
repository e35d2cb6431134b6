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

  // The last index of the generator's cost tables: from the level after it the box only fills.
  static constexpr int lastGeneratorCostIndex = 58;
  // The last volume level of a trap.
  static constexpr int lastVolumeLevel = 27;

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

  float Box_Filling_Now() const { return box_Filling_Now; }
  void Box_Filling_Now(float value) { box_Filling_Now = value; }

  // Registers the instance, sets the tables and the state of a new collider (30 attempts
  // without a saved game); the save restores its values afterwards.
  void StartBlock();
  // A full game reset: empty box, generator level 0 without profit, no attempts.
  void ResetGame();
  // Box filling per caught particle and injection, from the module bonus and the research.
  void CalcVolumeN13();
  // The generator level the box filling has reached: the number of running sums it covers.
  void CalcGeneratorLvl();

  // The volume of a level, the level kept inside the table; 0 before the tables exist.
  double VolumeAt(int level) const;

  static void ResetStatics() {
    instance = nullptr;
    colliderOpen = false;
  }

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
