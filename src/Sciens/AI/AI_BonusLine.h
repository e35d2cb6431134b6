#pragma once
#include "Engine/Core/Component.h"
#include "Sciens/AI/AI_BonusLineVisual.h"

namespace Engine {
class GameObject;
}
struct SaveMain;

// One bonus line of the AI lab: assigned neurons fill it, every full filling raises its level
// and its bonus value.
class AI_BonusLine : public Engine::Component {
 public:
  // Growth of the filling needed per level.
  static constexpr float coefBase = 1.04f;

  // Index in AI::all_BonusLines, in DataBaseAI::oneFilling_Bonus and in the saved arrays.
  int number = 0;
  // The level: fillings completed since the last payout.
  int all_filling = 0;
  // Neurons assigned; only grows.
  int neiron_Work = 0;
  float speedOne_neiron = 1.0f;
  float speedVal = 0.0f;
  float profit_for_OneFilling = 0.0f;
  double fillingNow = 0.0;
  double fillingMax = 50.0;
  float coef = coefBase;
  // profit_for_OneFilling × all_filling + 1.
  float total_Bonus = 1.0f;

  AI_BonusLineVisual lineVisual;
  // Each assignment puts a short-lived copy of reserchEffect under parent.
  Engine::GameObject* parent = nullptr;
  Engine::GameObject* reserchEffect = nullptr;
  // Shown when the player assigns without a free neuron.
  Engine::GameObject* noNeironsPanel = nullptr;
  // The line's information panel, on a line that has one.
  Engine::GameObject* infoPanel = nullptr;

  // Takes line num's level, neurons and filling from the record; entries the record lacks and
  // values no game can reach (negative, not finite) count as 0.
  void AppointStartValue(int num, const SaveMain& svm);
  // dt seconds of work of the assigned neurons; at most one level per call.
  void NeironWork(float dt);
  // The assign button: one free neuron goes to work on this line.
  void HireNeiron();
  // The line's info button: the pairs' bonus panels go, the line's information panel comes.
  void PressTOInfoPanel();
  // The pair was paid out: back to level 0; the neurons stay.
  void GetBonus();
  // Level, neurons and filling into the record at this line's number.
  void SaveDatas(SaveMain& svm) const;

  // Sets the saved state and recomputes what follows from it.
  void SetState(int level, int neirons, double filling);

  // 50 × 1.04^level in single precision.
  static float FillingMaxAt(int level);
  // How long a copy of the assignment effect lives, in seconds of game time.
  static constexpr float effectLifetime = 2.0f;

 private:
  void Recalc();
  void ShowAssignEffect();
};
