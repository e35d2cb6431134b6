#pragma once
#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class GameObject;
}
class AI_BonusLine;
struct SaveMain;

// A pair of AI bonus lines, a multiplier line and a time line, cashed in together for seconds
// of production: energy, knowledge or the data centre's flops.
class AI_MultiBonus : public Engine::Component {
 public:
  // The pair last chosen for the bonus panel.
  static inline AI_MultiBonus* ai_MultiBonus = nullptr;

  AI_BonusLine* multiplierLine = nullptr;
  AI_BonusLine* timeLine = nullptr;
  Engine::GameObject* bonusInfoPanel = nullptr;

  // What a payout of the pair is worth now. bonusNum 0 pays energy, 1 knowledge, 2 flops;
  // −1 for a pair that is none of the three.
  struct Payout {
    int bonusNum = -1;
    LargeNum bonus_Energy{0.0f, 0};
    double bonus_Know_Data = 0;
  };

  // The pair's bonus button: every other bonus or information panel goes, this pair becomes the
  // chosen one and its bonus panel comes.
  void PressBttn();
  // Initialises the multiplier line as line num1 and the time line as line num2.
  void StartAppoints(int num1, int num2, const SaveMain& svm);
  void SaveDatas(SaveMain& svm) const;
  // Both lines back to level 0 and value 1; their neurons stay.
  void GetBonus();

  // 0 energy, 1 knowledge, 2 data centre, from the multiplier line's number; −1 otherwise.
  int BonusNum() const;
  // Multiplier value × time value, in single precision.
  float BonusFactor() const;
  // A payout needs at least one of the two lines above level 0.
  bool CanGetBonus() const;
  // The payout at the current production per second.
  Payout CalcBonusValue() const;
  // Pays p through the hub's writers, resets the pair and raises ai_Ups_Event. A payout the
  // pair cannot give (both lines at level 0, or a payout of another kind) pays nothing.
  void GetBonus(const Payout& p);

  static void ResetStatics() { ai_MultiBonus = nullptr; }

 protected:
  void OnEnable() override;
  void OnDestroy() override {
    if (ai_MultiBonus == this) ai_MultiBonus = nullptr;
  }
};
