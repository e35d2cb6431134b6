/*
 * Lists the summed card bonuses that are above zero, in kind order, with names in the current
 * language. The sums are read from TotalCardBonus, and the rows are refilled on each enable, after
 * a card is applied and after a language change. The subscriptions last from OnEnable to
 * OnDisable.
 */
#include "Card_Generator/TotalBonusPanel.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "Card_Generator/BonusBlockInTotatPanel.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

void TotalBonusPanel::AppointBlockLineValue() {
  // Positive sums are packed together, so a row's index is not its kind. Sums of 0, 5, 0, 3 put
  // kind 1 in row 0 and kind 3 in row 1, and the rows left over are closed. Kinds beyond the
  // number of rows are not shown.
  std::vector<std::pair<int, float>> shown;
  const TotalCardBonus* sums = LnObj::sin ? LnObj::sin->cardBonus : nullptr;
  if (sums)
    for (size_t k = 0; k < sums->allBonuses.size(); ++k)
      if (sums->allBonuses[k] > 0) shown.emplace_back(static_cast<int>(k), sums->allBonuses[k]);
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  const int l = Language::langv;
  // A language index out of range falls back to English, which keeps the name lookup below within
  // bounds.
  const size_t lang = static_cast<size_t>(l >= 0 && l < TranslateData::languageCount ? l : TranslateData::english);
  for (size_t i = 0; i < allBonusLine.size(); ++i) {
    BonusBlockInTotatPanel* row = allBonusLine[i];
    if (!row) continue;
    if (i >= shown.size()) {
      row->CloseObj();
      continue;
    }
    const auto [kind, value] = shown[i];
    const size_t k = static_cast<size_t>(kind);
    row->AppointDatas(kind, value, td && k < td->bonusName.size() ? td->bonusName[k][lang] : std::string());
  }
}

void TotalBonusPanel::AppointBlockLineValue1() {
  if (gameObject() && gameObject()->activeInHierarchy()) AppointBlockLineValue();
}

void TotalBonusPanel::OnEnable() {
  // Changes made while the panel was disabled were not heard, so the rows are filled here without
  // waiting for an event.
  AppointBlockLineValue();
  EventMaster::applyCard_Event.Add(this, &TotalBonusPanel::AppointBlockLineValue);
  EventMaster::changeTranslate_Event.Add(this, &TotalBonusPanel::AppointBlockLineValue1);
}

void TotalBonusPanel::OnDisable() {
  EventMaster::applyCard_Event.Remove(this, &TotalBonusPanel::AppointBlockLineValue);
  EventMaster::changeTranslate_Event.Remove(this, &TotalBonusPanel::AppointBlockLineValue1);
}
