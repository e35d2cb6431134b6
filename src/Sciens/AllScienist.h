#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class LegendaryScientist;
class Scientist;

// The lab's seats of ordinary and legendary scientists, their counters and the rescales of every
// stored profit when a knowledge multiplier changes.
class AllScienist : public Engine::Component {
 public:
  std::vector<Scientist*> scientists;
  std::vector<LegendaryScientist*> legendaryScientists;
  // Hired ordinary scientists; indexes the hire prices, 0 triggers the science reminder.
  int allOpenScientist = 0;
  int allOpenLegendaryScientist = 0;

  // Every seat emptied and on the one-second tick, every legendary seat set up, counters 0.
  void StartBlock();
  // New game: running studies end with their bonus, every seat emptied, counters 0.
  void ResetGame();
  // Every legendary seat set up anew before the saved legends are applied.
  void Reset_AfterLoadGame();
  // Every study with time left ends now with its bonus.
  void StopStudy_All();

  // The rescales: each caller has put its new multiplier in place; every stored profit follows
  // and the knowledge speed is summed again over the seats not studying.
  void KnowSpeedReactor();
  void KnowSpeedLegendScient(int level);
  // As above, for profits that carry carriedPercent (the boost before the change) instead of
  // the previous level's entry.
  void KnowSpeedLegendScient(int level, int carriedPercent);
  void KnowSpeedTechnoUPScient(int level);
  void KnowSpeedEnergoCard(float oldValue, float valueNow);
  void KnowSpeedOnlineBonus();
  // Running studies show their gain under the new multipliers.
  void LegendarySceintist();

 private:
  // Clears the knowledge speed before the seats add their new profits.
  void ClearSpeed();
};
