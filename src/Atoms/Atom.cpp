/*
 * Sets one atom's level and what is drawn for it, and pays its profit into the score. AtomData
 * writes the level, refreshes picture and texts, and has the profit worked out from the level
 * table and the multiplier. The main timer event, joined in Awake, pays the stored profit, so a
 * changed multiplier has no effect until ChangeProfit runs.
 */
#include "Atoms/Atom.h"

#include "Atoms/AtomNames.h"
#include "Atoms/Corefuser.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

DataBase* Db() {
  if (LnObj::sin != nullptr && LnObj::sin->dataBase != nullptr) return LnObj::sin->dataBase;
  return DataBase::instanse;
}

void Show(Engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

template <class W>
void Enable(W* widget, bool on) {
  if (widget != nullptr) widget->SetEnabled(on);
}

}  // namespace

void Atom::Awake() {
  EventMaster::timerMain_Event.Add(this, &Atom::AddMoney1);
  EventMaster::changeNumberFormat_Event.Add(this, &Atom::AppointText);
}

void Atom::AtomData(int num) {
  DataBase* db = Db();
  // Without a database last is -1, so levels from 0 up are refused while emptying still works.
  // This is why the filled branch can use db unchecked.
  const int last = db != nullptr ? db->LastLevel() : -1;
  if (num > last) return;

  if (num < 0) {
    // Any negative level is an empty slot; keep the one spelling of it so saves stay clean.
    number = -1;
    Enable(atomImge, false);
    Enable(atomTxt, false);
    Enable(shineImge, false);
    Show(atomImgeLattice, false);
    // A zero profit keeps AddMoney1 from paying for an empty atom.
    profit = LargeNum(0.0f, 0);
    Show(profirEffect, false);
    NumberText(false, 0);
  } else {
    number = num;
    Enable(atomImge, true);
    Enable(atomTxt, true);
    if (atomTxt != nullptr) {
      atomTxt->text = AtomNames::Symbol(num);
      if (!db->colors_Atomas.empty())
        atomTxt->color = db->colors_Atomas[static_cast<size_t>(num) % db->colors_Atomas.size()];
    }
    Enable(shineImge, true);
    Show(atomImgeLattice, true);
    // The division drops the remainder, so the sprite changes once per full cycle; a cycle past
    // the table leaves the former sprite.
    const size_t cycle = static_cast<size_t>(num / DataBase::cyrcleLength);
    if (atomImge != nullptr && cycle < db->atomsColorSprt.size()) atomImge->sprite = db->atomsColorSprt[cycle];
    ChangeProfit();
    NumberText(true, num + 1);
    Show(profirEffect, true);
  }

  // Placing a lower level leaves the run's highest level as it was.
  if (LnObj::sin != nullptr && LnObj::sin->mnPr != nullptr && LnObj::sin->mnPr->maxAtomsLVL_Now < num)
    LnObj::sin->mnPr->maxAtomsLVL_Now = num;
}

void Atom::ChangeProfit() {
  if (Empty()) return;
  ChangeProfit(Calc::ProfitMultiplier());
}

void Atom::ChangeProfit(double multiplier) {
  if (Empty()) return;
  DataBase* db = Db();
  if (db == nullptr || number > db->LastLevel()) return;
  // Worked out from the table's base value each time, so repeated calls do not compound the
  // multiplier.
  profit = db->atomsProfitArray[static_cast<size_t>(number)] * multiplier;
  AppointText();
}

void Atom::NumberText(bool on, int num) {
  if (numTXT == nullptr) return;
  if (on) {
    // NumAtom gets the remainder within a cycle, so a multiple of cyrcleLength arrives as 0.
    numTXT->text = std::to_string(Calc::NumAtom(num % DataBase::cyrcleLength));
    numTXT->SetEnabled(true);
  } else {
    numTXT->SetEnabled(false);
  }
}

void Atom::AddMoney1() {
  if (profit > 0.0 && LnObj::sin != nullptr) LnObj::sin->Score_Inc(profit);
}

void Atom::AppointText() { TXTForm::FormStrFloat(profitTXT, profit); }

void Atom::AppointChosenAtomText() {
  if (!Empty() && !Corefuser::autoMergeOn) {
    if (atomChosenNameTxt != nullptr) atomChosenNameTxt->text = AtomNames::TranslatedName(number);
    Show(conturForTextImg, true);
  } else {
    Show(conturForTextImg, false);
  }
}
