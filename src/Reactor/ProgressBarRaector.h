#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine
class ByUransRods;
class UraniumRod;

// The production level of new rods: counts the reactor's actions (rods bought, merged or
// raised) towards the next level, and shows the rod of the current level, the next one and the
// progress between them.
class ProgressBarRaector : public Engine::Component {
 public:
  ByUransRods* byUransRods = nullptr;
  // Shown only: the rod of the current production level and of the next.
  UraniumRod* fisrtRods = nullptr;
  UraniumRod* nextRods = nullptr;
  Engine::Image* fillingLine = nullptr;
  Engine::ParticleSystem* prBarPS = nullptr;

  // One action. Below the last production level it is counted, and reaching the level's
  // threshold moves to the next level and opens the new-production-level panel.
  void ReactAction();
  // quaLvl actions at once, carrying over as many levels as they pass.
  void ReactAction(int quaLvl);
  // Production level 0, no actions, the display of levels 0 and 1 with an empty bar.
  void ResetGame();
  // The new-production-level panel's button: the display, then the new rod price.
  void IncreaseRodProdsLvl();
  // The two rods and the bar for the current production level.
  void ShowProgress();

 protected:
  void Start() override;

 private:
  void Fill(int actions, int lvl);
  void Feedback();
};
