#include "Sciens/LegendaryScientist.h"

void LegendaryScientist::LoadData(int varnt, int lvl, int timer) {
  variant = varnt;
  levelNow = lvl;
  timerStudy = timer > 0 ? timer : 0;
}

void LegendaryScientist::ResetGame() {
  levelNow = -1;
  timerStudy = 0;
}
