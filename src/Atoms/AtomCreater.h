#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
class IndicatorMiniGame;
class Sorts;

// Creates atoms on the main field: a timer run every frame, advanced by taps of the creation
// button; keeps the count of filled slots that every merge updates.
class AtomCreater : public Engine::Component {
 public:
  Sorts* sort = nullptr;
  float timerForCreateNow = 0.0f;
  int bonusForTapQua = 0;
  Engine::Image* fillingImage = nullptr;
  Engine::Button* tapBttn = nullptr;
  Engine::Image* tapButtonGlow = nullptr;
  IndicatorMiniGame* idicatorMiniGame = nullptr;
  int maxAtomQua = 0;

  // Every slot holds an atom.
  static inline bool slotsFull = false;
  // Number of slots holding an atom.
  static inline int atomQua = 0;

  void StartBlock();
  void CostMiniGame();
  void CheckFillingSlots();
  void CheckEmptySlots();
  void CheckEmptySlots(int t);
  // Creation on the timer: Qua atoms into the first empty slots.
  void CreateAtoms(int Qua);
  // One atom of level num (the atom reward).
  void CreateAtoms_By(int num);
  // Fills every empty slot (a medal ability).
  void FillingAllSlots();
  // The creation button.
  void TapsCreator();
  void FillingMiniGameIndicator();
  void TapsBonus(int t);
  void TapButtonGlowOFF();
  void FillingImage(Engine::Image* image, float valueNow, float max);

  static void ResetStatics();

 protected:
  void Update(float deltaTime) override;

 private:
  // Level of a new atom: the creation level, one more on a successful roll.
  int RollCreationLevel() const;
  void CountCreatedAtom();
  void ShowTimer();
};
