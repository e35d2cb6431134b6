/*
 * Fills the per-medal tables and holds the count of medals received and the reload reductions.
 * StartBlock sets the starting state and derives the reload times; timeReloadNow is a stored
 * result, so a later change of a reduction takes effect only once TimersChange runs again.
 */
#include "Medals/DataMedals.h"

#include <algorithm>

#include "Main_Singlton/LnObj.h"
#include "Medals/MedalManag.h"

DataMedals::DataMedals() { BuildTables(); }

void DataMedals::BuildTables() {
  medal_bonus = {0, 0, 50, 5, 1};
  medal_NumUse = {5, 10, 1, 1, 1};
  medal_bonusTxt = {"5", "10", "x50", "x5", "1"};
  reloadTimer_Base = {900, 900, 900, 900, 900};
  workingTimer = {60, 60, 60, 60, 60};
  quantsBonus = {5, 5, 5, 5, 5};
  // Sprite names set beforehand are kept, while the number tables above are overwritten on each
  // call.
  if (medalsSprites.empty())
    medalsSprites = {"medal_2", "medal_3", "medal_4", "medal_5", "medal_winner"};
  if (bonusSprites.empty())
    bonusSprites = {"bonus_particle", "bonus_icon_atom", "bonus_energy", "bonus_neutrino_plus", "bonus_star"};
}

void DataMedals::StartBlock() {
  if (!instanse) instanse = this;
  BuildTables();
  medal_received.fill(false);
  allOpenMedals = 0;
  medalNeitrinoBust = 1;
  speedBust_firstM = speedBust_secondM = speedBust_thirdM = speedBust_fourthM = speedBust_fifthhM = 0;
  // Has to follow the zeroing of the reductions, which it reads.
  TimersChange();
}

int DataMedals::Reduction(int i) const {
  switch (i) {
    case 0: return speedBust_firstM;
    case 1: return speedBust_secondM;
    case 2: return speedBust_thirdM;
    case 3: return speedBust_fourthM;
    case 4: return speedBust_fifthhM;
    default: return 0;
  }
}

void DataMedals::TimersChange() {
  for (int i = 0; i < medalCount; ++i) {
    const auto k = static_cast<size_t>(i);
    // A reduction of 25 gives 0.75 * 900 = 675 seconds.
    const float seconds =
        static_cast<float>(100 - Reduction(i)) / 100.0f * static_cast<float>(reloadTimer_Base[k]);
    // A reduction past 100 % would make a negative reload; it simply reloads at once.
    timeReloadNow[k] = std::max(0, static_cast<int>(seconds));
  }
}

void DataMedals::ResetGame() {
  medal_received.fill(false);
  allOpenMedals = 0;
  if (LnObj::sin && LnObj::sin->medalManag) {
    LnObj::sin->medalManag->ResetGame();
  } else {
    // No plate to clear, but a running neutrino ability must not outlive the game.
    medalNeitrinoBust = 1;
  }
}

void DataMedals::ResetStatics() {
  instanse = nullptr;
  medalNeitrinoBust = 1;
}

void DataMedals::OnDestroy() {
  // Destroying a second instance leaves the registered one in place.
  if (instanse == this) instanse = nullptr;
}
