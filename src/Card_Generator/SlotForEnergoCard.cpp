/*
 * Shows a slot through three frames, of which one is on at a time, and turns a tap into a sale
 * offer or a choice of swap target. The choice goes into the static CardProgress::slotForChange,
 * shared by all slots. Buying goes through BySlot, which takes the antimatter, and then
 * BySlotSaveDatas, which opens the slot, marks it in the save data and refreshes the frames.
 */
#include "Card_Generator/SlotForEnergoCard.h"

#include <string>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/EnergoCardVisual.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Engine/Debug.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Save.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

bool SlotForEnergoCard::HoldsCard() const { return card && card->HasBonuses(); }

void SlotForEnergoCard::CardStatusVisual() {
  if (slotIsOpen && !HoldsCard()) {
    Show(cardFree_Go, true);
    Show(card_Go, false);
    Show(cardPaid_GO, false);
  } else {
    Show(cardFree_Go, false);
    Show(card_Go, slotIsOpen);
    Show(cardPaid_GO, !slotIsOpen);
  }
}

void SlotForEnergoCard::PressSLot() {
  if (!slotIsOpen) {
    Show(bySLotPanelGo, true);
    return;
  }
  CardProgress* progress = LnObj::sin ? LnObj::sin->cardProgress : nullptr;
  if (progress) {
    // The comparison card takes over this slot's values before the pending card is redrawn below;
    // the other way round, the marks would refer to the previously chosen slot.
    if (progress->card_ForCompare && card) progress->card_ForCompare->ChangeDatas(*card);
    CardProgress::slotForChange = this;
    progress->allCardCells.MarkSelectedCard(this);
    // The waiting card's values are marked against the newly chosen slot's card.
    EnergoCard* pending = progress->newCard;
    // While a generation runs, the pending card's view is left alone.
    const bool running = progress->generatorPanel && progress->generatorPanel->CheckGeneratorWorks();
    if (!running && pending && pending->HasBonuses() && pending->thisCardVisual)
      pending->thisCardVisual->AppointDatas_NewCard(*pending, progress->card_ForCompare);
  }
  if (HoldsCard()) Show(scannerEff_L, true);
}

void SlotForEnergoCard::BySlot() {
  Show(bySLotPanelGo, false);
  // Other slot numbers can't be bought, and this test also keeps the index into the price table to
  // 1 or 2.
  if (slotNum != 1 && slotNum != 2) return;
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  const int price = DataBaseCardGenerator::costToOpenCardSlot[static_cast<size_t>(slotNum)];
  // Having exactly the price is enough: 100 antimatter buys a slot costing 100 and leaves 0.
  if (hub->mnPr->antimatterScore < static_cast<float>(price)) return;
  hub->Antimater_Inc(-static_cast<float>(price));
  BySlotSaveDatas();
}

void SlotForEnergoCard::BySlotSaveDatas() {
  slotIsOpen = true;
  if (LnObj::sin && LnObj::sin->save) {
    std::vector<bool>& open = LnObj::sin->save->SVM.byCardsSlots;
    // The slot is already open at this point, so a missing record entry loses only the saved mark
    // and is logged.
    if (slotNum >= 0 && static_cast<size_t>(slotNum) < open.size()) {
      open[static_cast<size_t>(slotNum)] = true;
    } else {
      Engine::Debug::LogError("SlotForEnergoCard: the record has no card slot " + std::to_string(slotNum));
    }
  }
  CardStatusVisual();
}

void SlotForEnergoCard::OnDestroy() {
  // The static pointer outlives the slot, so it is cleared to avoid dangling, but only if it still
  // points here.
  if (CardProgress::slotForChange == this) CardProgress::slotForChange = nullptr;
}
