/*
 * Splits the current creation level into a circle, which picks the disc sprite, and a place within
 * the circle, which picks the symbol.
 */
#include "Main_Singlton/Little/AtomCreateNowIMG.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

void AtomCreateNowIMG::ChangeImage() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  const int lvl = hub->mnPr->atomLvlNow;
  // Rejecting negative levels here keeps the division and remainder below valid as unsigned
  // indexes.
  if (lvl < 0 || lvl >= DataBase::maxAtomLvl) {
    Engine::Debug::LogError("AtomCreateNowIMG: creation level " + std::to_string(lvl) + " out of range");
    return;
  }
  const DataBase* db = DataBase::instanse ? DataBase::instanse : hub->dataBase;
  // If a circle held 10 levels, level 23 would take sprite 2 and symbol 3.
  const size_t cycle = static_cast<size_t>(lvl / DataBase::cyrcleLength);
  if (image && db && cycle < db->atomsColorSprt.size()) image->sprite = db->atomsColorSprt[cycle];
  if (atomTxt && hub->td) atomTxt->text = hub->td->atomsCharName[static_cast<size_t>(lvl % DataBase::cyrcleLength)];
}
