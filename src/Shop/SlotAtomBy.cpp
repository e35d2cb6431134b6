/*
 * Copies the player's highest atom level into ShopManager::maxAtomNow and turns it into a picture
 * and a symbol. It runs each time the slot is enabled, and stops early without the hub or its
 * mnPr.
 */
#include "Shop/SlotAtomBy.h"

#include <cstddef>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Shop/ShopManager.h"

namespace {

// An index outside the list gives an empty string instead of reading past its end.
template <class List>
std::string At(const List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? std::string(list[static_cast<std::size_t>(index)])
                                                                     : std::string();
}

}  // namespace

void SlotAtomBy::CheckButtons() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  ShopManager::maxAtomNow = hub->mnPr->maxAtomsLVL;
  const int level = ShopManager::maxAtomNow;
  const DataBase* db = hub->dataBase ? hub->dataBase : DataBase::instanse;
  // The profit table's size sets the number of levels; the constant stands in when there is no
  // database.
  const int levels = db ? static_cast<int>(db->atomsProfitArray.size()) : DataBase::maxAtomLvl;
  const TranslateData* td = hub->td.get();

  // A level from the saved game below 0 shows as the first atom, like one past the last.
  if (level >= 0 && level < levels) {
    // The quotient picks the circle's picture and the remainder the symbol within it, so symbols
    // repeat from circle to circle while the picture moves on.
    if (image && db) image->sprite = At(db->atomsColorSprt, level / DataBase::cyrcleLength);
    if (atomTxt && td) atomTxt->text = At(td->atomsCharName, level % DataBase::cyrcleLength);
  } else {
    if (image && db) image->sprite = At(db->atomsSprt, 0);
    if (atomTxt && td) atomTxt->text = At(td->atomsCharName, 0);
    if (fakePan) fakePan->SetActive(true);
  }
}
