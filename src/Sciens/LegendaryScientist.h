#pragma once
#include "Engine/Core/Component.h"

// A legendary scientist's seat: which legend sits there, its level and its study.
class LegendaryScientist : public Engine::Component {
 public:
  // The legendary scientist whose card is open.
  static inline LegendaryScientist* choosenScient = nullptr;

  int variant = 0;
  // -1 while not hired.
  int levelNow = -1;
  int timerStudy = 0;

  // Shows a saved legend as hired with that variant and level; a timer above 0 resumes its
  // study.
  void LoadData(int varnt, int lvl, int timer);
  // The seat empty again.
  void ResetGame();

  static void ResetStatics() { choosenScient = nullptr; }
};
