/*
 * Looks up the managers afresh on each call and falls back to neutral values while they are
 * absent: a null pointer, a cap of 1 or no discount.
 */
#include "Reactor/ReactorPanelCommon.h"

#include <algorithm>

#include "Card_Generator/TotalCardBonus.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/DataBaseReactor.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace ReactorPanel {

AllSlotsReactorMerge* Field() { return LnObj::sin ? LnObj::sin->allSlotsReactorMerge : nullptr; }

MnPr* Mn() { return LnObj::sin ? LnObj::sin->mnPr : nullptr; }

int ResearchCap() {
  const DataBaseResearh* research =
      DataBaseResearh::instance ? DataBaseResearh::instance : (LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr);
  const int cap = research ? research->maxExzoInReactor : 1;
  // The bounds keep the cap usable with the rod tables: 0 counts as 1, and 40 counts as 37.
  return std::clamp(cap, 1, DataBaseReactor::rodLevels);
}

float Discount() {
  const TotalCardBonus* cards = LnObj::sin ? LnObj::sin->cardBonus : nullptr;
  // A card discount of 20 gives (100 - 20) / 100 = 0.8; without card data the factor is 1.
  return (100.0f - (cards ? cards->reactor_Dicount_20 : 0.0f)) / 100.0f;
}

const std::string& Tr(const TranslateData::Text& entry) {
  // A language index outside the table falls back to English, so the lookup stays in range.
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  return entry[static_cast<size_t>(lang)];
}

}  // namespace ReactorPanel
