/*
 * Dresses the dragged copy with the picture, symbol and name of a level, or hides it; whether
 * fakeImg is enabled is the only record of a running drag, and Corefuser asks for it through
 * Dragging.
 */
#include "Atoms/FakeObj.h"

#include "Atoms/AtomNames.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"

void FakeObj::StartObj(bool work, int num) {
  if (work) {
    const DataBase* db =
        LnObj::sin != nullptr && LnObj::sin->dataBase != nullptr ? LnObj::sin->dataBase : DataBase::instanse;
    if (fakeImg != nullptr) {
      fakeImg->SetEnabled(true);
      const int cycle = num / DataBase::cyrcleLength;
      // Level 120 gives cycle 1. The sign is tested separately because -5 / 118 truncates to 0 and
      // would pass for the first cycle.
      if (db != nullptr && num >= 0 && cycle < static_cast<int>(db->atomsColorSprt.size()))
        fakeImg->sprite = db->atomsColorSprt[static_cast<size_t>(cycle)];
    }
    if (fakeTxt != nullptr) {
      fakeTxt->SetEnabled(true);
      fakeTxt->text = AtomNames::Symbol(num);
    }
    if (atomNameTr != nullptr) atomNameTr->text = AtomNames::TranslatedName(num);
    if (atomNameGO != nullptr) atomNameGO->SetActive(true);
    if (glow != nullptr) glow->SetEnabled(true);
  } else {
    if (fakeImg != nullptr) fakeImg->SetEnabled(false);
    if (fakeTxt != nullptr) fakeTxt->SetEnabled(false);
    if (glow != nullptr) glow->SetEnabled(false);
    if (atomNameGO != nullptr) atomNameGO->SetActive(false);
  }
}

bool FakeObj::Dragging() const { return fakeImg != nullptr && fakeImg->enabled(); }
