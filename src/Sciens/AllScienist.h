#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class LegendaryScientist;
class Scientist;

// The lab's seats of ordinary and legendary scientists and their counters.
class AllScienist : public Engine::Component {
 public:
  std::vector<Scientist*> scientists;
  std::vector<LegendaryScientist*> legendaryScientists;
  // Hired ordinary scientists; 0 triggers the science reminder at atom level 7.
  int allOpenScientist = 0;
  int allOpenLegendaryScientist = 0;

  // Every scientist unhired, every legendary seat set up, both counters 0.
  void StartBlock();
  // New game: running studies end with their bonus, every seat emptied, counters 0.
  void ResetGame();
  // Every legendary seat set up anew before the saved legends are applied.
  void Reset_AfterLoadGame();
  // Every study with time left ends now with its bonus.
  void StopStudy_All();
  // The reactor's knowledge bonus: every seated scientist's profit doubles and, unless it
  // studies, counts again in the knowledge speed.
  void KnowSpeedReactor();
};
