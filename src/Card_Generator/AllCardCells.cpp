/*
 * Connects the three card slots with the save record. Loading first repairs the record's arrays,
 * then hands each slot its open flag, level, kind count and value array, and finally selects slot
 * 0. The repair must come first because the loop indexes the arrays without checking their sizes.
 * Cards share their value arrays with the record.
 */
#include "Card_Generator/AllCardCells.h"

#include <string>

#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Engine/Debug.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"

using G = DataBaseCardGenerator;

namespace {

constexpr size_t kSlots = G::allcard_MaxQuanity;
constexpr int kMaxKinds = 5;

// Returns v limited to lo..hi and logs any change: a kind count of 7 is read as 5. The stored
// value itself is not altered.
int Clamped(int v, int lo, int hi, const char* what, size_t slot) {
  if (v >= lo && v <= hi) return v;
  const int fixed = v < lo ? lo : hi;
  Engine::Debug::LogWarning(std::string("AllCardCells: ") + what + " of card slot " + std::to_string(slot) + " was " +
                            std::to_string(v) + ", read as " + std::to_string(fixed));
  return fixed;
}

// An existing array is grown in place, keeping its values and its other holders; only a null
// pointer gets a new array.
void EnsureValues(SaveMain::Shared<float>& values) {
  if (!values) values = std::make_shared<std::vector<float>>();
  if (values->size() < static_cast<size_t>(G::quaDifferentBonuses)) values->resize(G::quaDifferentBonuses, 0.0f);
}

}  // namespace

void AllCardCells::RepairCardRecord(SaveMain& r) {
  // A record with no flags at all starts with slot 0 open; a shorter list keeps its flags and
  // gains closed slots.
  if (r.byCardsSlots.empty()) r.byCardsSlots = {true, false, false};
  if (r.byCardsSlots.size() < kSlots) r.byCardsSlots.resize(kSlots, false);
  if (r.cardLvl.size() < kSlots) r.cardLvl.resize(kSlots, -1);
  if (r.cardBonusQuanity.size() < kSlots) r.cardBonusQuanity.resize(kSlots, 0);
  // Each array on its own: one missing array must not wipe the values of the other cards.
  EnsureValues(r.firstCardBonusValue);
  EnsureValues(r.seciondCardBonusValue);
  EnsureValues(r.thirdCardBonusValue);
}

void AllCardCells::LoadData() {
  if (!LnObj::sin || !LnObj::sin->save) {
    Engine::Debug::LogError("AllCardCells: no save record to load the card slots from");
    return;
  }
  LoadData(LnObj::sin->save->SVM);
}

void AllCardCells::LoadData(SaveMain& r) {
  // Cards let go of the arrays from an earlier load before the record is repaired and bound again.
  for (SlotForEnergoCard* slot : allSlots)
    if (slot && slot->card) slot->card->bonusValue = EnergoCard::FreshValues();

  RepairCardRecord(r);

  // Listed in slot order, so that index i picks the array for slot i. Assigning it to a card
  // copies the shared pointer, not the floats.
  const SaveMain::Shared<float>* values[kSlots] = {&r.firstCardBonusValue, &r.seciondCardBonusValue,
                                                   &r.thirdCardBonusValue};
  for (size_t i = 0; i < kSlots; ++i) {
    SlotForEnergoCard* slot = allSlots[i];
    if (!slot) continue;
    slot->slotNum = static_cast<int>(i);
    slot->slotIsOpen = r.byCardsSlots[i];
    if (i == 0 && !slot->slotIsOpen) {
      // Slot 0 is never for sale: closed, no card could ever be equipped.
      Engine::Debug::LogWarning("AllCardCells: card slot 0 was saved closed; it is open");
      slot->slotIsOpen = true;
    }
    if (slot->card) {
      // A damaged level or count is read within range; the record keeps it until the slot's
      // card changes.
      slot->card->bonusValue = *values[i];
      slot->card->AppointDatas_Load(Clamped(r.cardLvl[i], -1, G::maxLvl_energo_Card - 1, "the level", i),
                                    Clamped(r.cardBonusQuanity[i], 0, kMaxKinds, "the kind count", i));
    }
    slot->CardStatusVisual();
  }
  // Selection waits until every slot has its loaded state.
  if (allSlots[0]) allSlots[0]->PressSLot();
}

void AllCardCells::MarkSelectedCard(const SlotForEnergoCard* lithingSlot) {
  // Exactly the given slot is marked and the others are cleared; passing null clears all marks.
  for (SlotForEnergoCard* slot : allSlots)
    if (slot && slot->choosingCard) slot->choosingCard->SetActive(slot == lithingSlot);
}

int AllCardCells::TotalCardLvl() const {
  int total = 0;
  // Levels count from 0 and -1 means empty, so levels 4, -1 and 0 total 5 + 0 + 1 = 6.
  for (const SlotForEnergoCard* slot : allSlots)
    if (slot && slot->card) total += slot->card->cardLvl + 1;
  return total;
}

void AllCardCells::ResetCard() {
  for (SlotForEnergoCard* slot : allSlots)
    if (slot && slot->card) slot->card->DestroyCard();
}
