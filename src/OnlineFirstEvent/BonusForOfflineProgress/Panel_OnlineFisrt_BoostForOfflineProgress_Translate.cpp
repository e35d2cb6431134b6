/*
 * Writes the panel's captions in one pass of Appoint_Translate, each time overwriting the text of
 * the widgets held by the object. Captions that match one string of the table go through Write,
 * while those built from grid rows or from a word plus a number are put together here with
 * Current. Both routes depend on the table from PanelText::Table, so a call without it changes
 * nothing.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress_Translate.h"

#include <string>

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"

namespace {
// Rows of the shared grid the two boost captions come from.
constexpr std::size_t kPrestigeRow = 2;
// Zero-based index into bonusForPrestige, so the grid needs at least four rows.
constexpr std::size_t kGunSpeedRow = 3;

// Picks the string for Language::langv and falls back to entry 0 when that index is negative or
// past the end: with 3 strings, 5 gives entry[0]. The entry must hold at least one string, as the
// fallback is read unchecked.
std::string Current(const TranslateData::Text& entry) {
  const int lang = Language::langv;
  if (lang < 0 || static_cast<std::size_t>(lang) >= entry.size()) return entry[0];
  return entry[static_cast<std::size_t>(lang)];
}
}  // namespace

void Panel_OnlineFisrt_BoostForOfflineProgress_Translate::Appoint_Translate() {
  using PanelText::Write;
  const TranslateData* td = PanelText::Table();
  // The grid rows and the rank word below are read straight from td, so it has to be non-null from
  // here on.
  if (!td) return;
  Write(bonusTask, &TranslateData::bonusTask);
  Write(timeToENdEvent_OnlineBonus, &TranslateData::timeToENdEvent_OnlineBonus);
  Write(timeToStartvent_OnlineBonus, &TranslateData::timeToStartvent_OnlineBonus);
  Write(descript_OnlineBonus, &TranslateData::descript_OnlineBonus);
  if (speedGun_OnlineBonus) speedGun_OnlineBonus->text = Current(td->bonusForPrestige[kGunSpeedRow]);
  Write(createmodules_OnlineBonus, &TranslateData::createmodules_OnlineBonus);
  Write(maxAtomCreare, &TranslateData::maxAtomCreare);
  if (prestigeMultiplier_OnlineBonus) prestigeMultiplier_OnlineBonus->text = Current(td->bonusForPrestige[kPrestigeRow]);
  Write(neirons_OnlineBonus, &TranslateData::neirons_OnlineBonus);
  Write(technoCards_OnlineBonus, &TranslateData::technoCards_OnlineBonus);
  Write(mevMultiPlier_OnlineBonus, &TranslateData::mevMultiPlier_OnlineBonus);
  // The source field differs in name from the widget here, and in several lines below, so match
  // them by this list and not by spelling.
  Write(knowledge_OnlineBonus, &TranslateData::knowledge_OnlineBonus1);
  Write(achvements_OnlineBonus, &TranslateData::achvements);
  Write(needModules_OnlineBonus, &TranslateData::needModules_OnlineBonus);
  Write(technocard_OnlineBonus, &TranslateData::technocard_OnlineBonus);
  Write(needNeirons_OnlineBonus, &TranslateData::needNeirons_OnlineBonus);
  Write(needScientist_OnlineBonus, &TranslateData::needScientist_OnlineBonus);
  Write(achive_OnlineBonus, &TranslateData::achive_OnlineBonus);
  for (Engine::Text* t : {usedBonus_OnlineBonus, usedBonus1_OnlineBonus, usedBonus2_OnlineBonus, usedBonus3_OnlineBonus,
                          usedBonus4_OnlineBonus, usedBonus5_OnlineBonus})
    Write(t, &TranslateData::usedBonus_OnlineBonus);
  Write(howGetBonus, &TranslateData::howGetbonus);
  Write(modules_Descript_Bonus, &TranslateData::infoModules_OnlineBonus);
  Write(technoCards_Descript_Bonus, &TranslateData::infoTechnoCards_OnlineBonus);
  Write(neirons_Descript_Bonus, &TranslateData::infoNeurons_OnlineBonus);
  Write(maxAtom_Descript_Bonus, &TranslateData::infoAtoms_OnlineBonus);
  Write(knowledge_Descript_Bonus, &TranslateData::infoKnowledge_OnlineBonus);
  Write(achive_Descript_Bonus, &TranslateData::infoAchieves_OnlineBonus);
  Write(achiveBonus, &TranslateData::achive_ACH);
  for (Engine::Text* t : {modules_goToLocation_Bonus, technoCardsgoToLocation_Bonus, neirons_goToLocation_Bonus,
                          maxAtom_goToLocation_Bonus, knowledge_goToLocation_Bonus, achive_goToLocation_Bonus})
    Write(t, &TranslateData::relocation_OnlineBonus);
  // Looked up once for the three labels. With the word "Rank" they read "Rank: 2", "Rank: 5" and
  // "Rank: 10"; the numbers are fixed here and do not come from the table.
  const std::string rank = Current(td->rang);
  if (rank1_Bonus) rank1_Bonus->text = rank + ": 2";
  if (rank2_Bonus) rank2_Bonus->text = rank + ": 5";
  if (rank3_Bonus) rank3_Bonus->text = rank + ": 10";
}
