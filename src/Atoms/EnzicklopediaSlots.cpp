/*
 * Draws the encyclopedia from the levels kept in MnPr. Awake numbers the slots and Start writes
 * the symbols; each time the object is enabled, AppointSlotsData sorts the slots into reached in
 * this run, reached only earlier, and locked, then moves the creation marker. Slot i stands for
 * element i, and levels beyond one cycle come back to the same slots.
 */
#include "Atoms/EnzicklopediaSlots.h"

#include <cstddef>
#include <string>

#include "Atoms/SlotForEnzicklopedia.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

const DataBase* Db() {
  return LnObj::sin != nullptr && LnObj::sin->dataBase != nullptr ? LnObj::sin->dataBase : DataBase::instanse;
}

void Show(Engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// The element slot of a level; a level from a damaged save may be anything.
SlotForEnzicklopedia* SlotOf(const std::vector<SlotForEnzicklopedia*>& slots, int level) {
  if (level < 0 || slots.empty()) return nullptr;
  const std::size_t i = static_cast<std::size_t>(level % DataBase::cyrcleLength);
  return i < slots.size() ? slots[i] : nullptr;
}

}  // namespace

void EnzicklopediaSlots::Awake() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SlotForEnzicklopedia* s = slots[i];
    if (s == nullptr) continue;
    s->slotNum = static_cast<int>(i);
    if (s->numberTxt != nullptr) s->numberTxt->text = std::to_string(i + 1);
  }
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  // Remembers the level without drawing it; the first MarkCreationLevel shows the marker even when
  // the level has not changed.
  miningLvlNow = mn != nullptr ? mn->atomLvlNow : 0;
}

void EnzicklopediaSlots::Start() {
  const TranslateData* td = LnObj::sin != nullptr ? LnObj::sin->td.get() : nullptr;
  if (td == nullptr) return;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SlotForEnzicklopedia* s = slots[i];
    if (s != nullptr && s->mainTxt != nullptr)
      s->mainTxt->text = td->atomsCharName[i % static_cast<std::size_t>(DataBase::cyrcleLength)];
  }
}

void EnzicklopediaSlots::OnEnable() {
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  if (mn != nullptr) AppointSlotsData(mn->maxAtomsLVL_Now, mn->maxAtomsLVL);
}

void EnzicklopediaSlots::AppointSlotsData(int maxLvlNow, int maxLvlAll) {
  // A damaged save may hold a negative level; the count never reads below the first element.
  if (infoAboutAllpenAtoms_Txt != nullptr)
    TXTForm::FormStringTwoValue(infoAboutAllpenAtoms_Txt, DataBase::cyrcleLength,
                                Calc::NumAtom((maxLvlNow < 0 ? 0 : maxLvlNow) + 1));

  const DataBase* db = Db();
  // Elements not yet reached in the run's cycle keep the previous cycle's colour.
  const int cycle = maxLvlNow / DataBase::cyrcleLength;
  // With a highest level of 120, cycle is 1 and inCycle is 2: slots 0 to 2 get colour 1, slots 3
  // to 117 keep colour 0.
  const int inCycle = maxLvlNow % DataBase::cyrcleLength;
  auto cycleSprite = [db](int c) -> const std::string* {
    // A cycle outside the colour table yields null, and the slot then keeps the sprite it has.
    if (db == nullptr || c < 0 || c >= static_cast<int>(db->atomsColorSprt.size())) return nullptr;
    return &db->atomsColorSprt[static_cast<std::size_t>(c)];
  };

  for (std::size_t i = 0; i < slots.size(); ++i) {
    SlotForEnzicklopedia* s = slots[i];
    if (s == nullptr) continue;
    const int a = static_cast<int>(i);
    if (a <= maxLvlNow) {
      Show(s->atom, true);
      Show(s->blureGo, false);
      const std::string* sprite = cycleSprite(a <= inCycle ? cycle : cycle - 1);
      if (s->atomImage != nullptr && sprite != nullptr) s->atomImage->sprite = *sprite;
    } else if (a > maxLvlAll) {
      // Never reached: locked. The cover goes too, in case a full reset lowered the record.
      Show(s->atom, false);
      Show(s->blureGo, false);
    } else {
      // Reached in an earlier run: seen, but under the cover.
      Show(s->atom, true);
      Show(s->blureGo, true);
    }
  }
  MarkCreationLevel();
}

void EnzicklopediaSlots::MarkCreationLevel() {
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  if (mn == nullptr) return;
  if (miningLvlNow == mn->atomLvlNow) {
    if (SlotForEnzicklopedia* s = SlotOf(slots, miningLvlNow)) Show(s->atomMiningNow, true);
    return;
  }
  // The old marker is hidden before the new one is shown, because both levels can share a slot:
  // going from 2 to 120 stays on slot 2, and the other order would leave it unmarked.
  if (SlotForEnzicklopedia* s = SlotOf(slots, miningLvlNow)) Show(s->atomMiningNow, false);
  if (SlotForEnzicklopedia* s = SlotOf(slots, mn->atomLvlNow)) Show(s->atomMiningNow, true);
  miningLvlNow = mn->atomLvlNow;
}

void EnzicklopediaSlots::ChangeOneAtom(int maxLvlNow) {
  // The level is not wrapped here: one past the slot list is ignored, since a repeated cycle opens
  // no new element. Cover and colour wait for the next AppointSlotsData.
  if (maxLvlNow < 0 || maxLvlNow >= static_cast<int>(slots.size())) return;
  if (SlotForEnzicklopedia* s = slots[static_cast<std::size_t>(maxLvlNow)]) Show(s->atom, true);
}
