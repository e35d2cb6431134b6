/*
 * Holds pointers to the panel's text widgets, which are set from outside and filled together by
 * Appoint_Translate. The class only borrows the widgets and never frees them, so they must outlive
 * its use.
 */
#pragma once

namespace Engine {
class Text;
}

// The captions of the bonus-for-progress panel, in the current language.
class Panel_OnlineFisrt_BoostForOfflineProgress_Translate {
 public:
  Engine::Text *bonusTask = nullptr, *timeToENdEvent_OnlineBonus = nullptr, *timeToStartvent_OnlineBonus = nullptr,
               *descript_OnlineBonus = nullptr, *speedGun_OnlineBonus = nullptr, *createmodules_OnlineBonus = nullptr,
               *maxAtomCreare = nullptr, *prestigeMultiplier_OnlineBonus = nullptr, *neirons_OnlineBonus = nullptr,
               *technoCards_OnlineBonus = nullptr, *mevMultiPlier_OnlineBonus = nullptr,
               *knowledge_OnlineBonus = nullptr, *achvements_OnlineBonus = nullptr;
  // These five each get a string of their own.
  Engine::Text *needModules_OnlineBonus = nullptr, *technocard_OnlineBonus = nullptr,
               *needNeirons_OnlineBonus = nullptr, *needScientist_OnlineBonus = nullptr,
               *achive_OnlineBonus = nullptr;
  // The six widgets all receive the same string, usedBonus_OnlineBonus.
  Engine::Text *usedBonus_OnlineBonus = nullptr, *usedBonus1_OnlineBonus = nullptr, *usedBonus2_OnlineBonus = nullptr,
               *usedBonus3_OnlineBonus = nullptr, *usedBonus4_OnlineBonus = nullptr, *usedBonus5_OnlineBonus = nullptr;
  Engine::Text* howGetBonus = nullptr;
  // One description per line, each from its own info string.
  Engine::Text *modules_Descript_Bonus = nullptr, *technoCards_Descript_Bonus = nullptr,
               *neirons_Descript_Bonus = nullptr, *maxAtom_Descript_Bonus = nullptr,
               *knowledge_Descript_Bonus = nullptr, *achive_Descript_Bonus = nullptr;
  Engine::Text* achiveBonus = nullptr;
  // All six show the one relocation string.
  Engine::Text *modules_goToLocation_Bonus = nullptr, *technoCardsgoToLocation_Bonus = nullptr,
               *neirons_goToLocation_Bonus = nullptr, *maxAtom_goToLocation_Bonus = nullptr,
               *knowledge_goToLocation_Bonus = nullptr, *achive_goToLocation_Bonus = nullptr;
  // The shared rank word followed by 2, 5 and 10.
  Engine::Text *rank1_Bonus = nullptr, *rank2_Bonus = nullptr, *rank3_Bonus = nullptr;

  // Overwrites the texts from the current table, so it has to run again after a language change
  // for the new language to show.
  void Appoint_Translate();
};
