#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
class CellGenerator;
class EnergoGunVisual;
class UpgradeGun;

// The event's energy gun: it charges at its speed, and each shot fills cells of the block
// after its free-shot, accuracy, double-hit, destroy and crit rolls.
class EnergoGun : public Engine::Component {
 public:
  int32_t lvl_gun = 1;
  double speed_gun = 0.0;
  double progress_cost_Now = 0.0;
  double progress_current = 0.0;
  float crit_chance = 0.0f;
  float crit_power = 1.0f;
  float doubleHit_chance = 0.0f;
  float accuracy_chance = 0.5f;
  float destroy_chance = 0.15f;
  EnergoGunVisual* gunVisual = nullptr;
  UpgradeGun* upgradeGun = nullptr;
  CellGenerator* shotAnimation = nullptr;
  Engine::Animator* targetState = nullptr;
  static constexpr float accuracyBase = 0.5f;
  static constexpr float destroyBase = 0.15f;
  int32_t numberMissesRow = 0;
  static inline bool critHit = false;
  Engine::GameObject* gunDamage_AnimGO = nullptr;
  int32_t freeShots_Counter = 0;
  static inline bool animatorStop = false;

  // Shots under the free-shot rule at the start of an event.
  static constexpr int32_t freeShots = 20;
  // Growth of a shot's cost per atom filled, in single precision.
  static constexpr float costGrowth = 1.037f;

  void StartBlock();
  void CalcGunSpeed();
  void Calc_CostOneFilling();
  void CheckVisualEffect();
  void HireScientistProgress(float timeDelta);
  void PressFire();
  bool Check_Accuracy();
  int Check_DoubleHit();
  void Check_Destroy();
  float CheckToCritChanceAndPower();
  void IncLvlGun(int sum);
  void UpLvlGun(int sum);
  void UpCritPower();
  void UpCritChance(float v) { crit_chance = v; }
  void UpDoubleHit(float v) { doubleHit_chance = v; }
  void UpAccuracy(float v) { accuracy_chance = accuracyBase + v; }
  void UpDestroy(float v) { destroy_chance = destroyBase - v; }
  void Reset_Progress();
  void ChooseVisual() { Reset_Progress(); }
  void GetPrestige();

  // The cost of the next shot for a block state (level's base B, atoms filled F, need N, the
  // next cell's atoms a).
  static double ShotCost(double B, int32_t L, int32_t F, int32_t N, int32_t a);

  static void ResetStatics();
};
