/*
 * Offers the chosen university slot for its price and completes the purchase. Showing the panel
 * writes the price and sets the button; buying checks the balance again, takes the price, marks
 * the slot as bought and closes the panel. Both a purchase and a plain close clear the shared
 * UniversSlots::chosenSlot.
 */
#include "Sciens/Litlle/InfoByUniversitetSlot.h"

#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/OpenCloseSciensPanels.h"

namespace {

int Price() {
  const DataBaseSciens* lab = DataBaseSciens::instanse ? DataBaseSciens::instanse
                                                       : (LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr);
  return lab ? lab->costOpenUniversitiSlot : 2000;
}

}  // namespace

void InfoByUniversitetSlot::AppointData() {
  const LnObj* hub = LnObj::sin;
  TXTForm::FormStr(costTxt, static_cast<double>(Price()));
  // A balance of exactly the price is enough. The button is set when the panel is shown, so
  // ByUniversitySlot repeats the check.
  if (byBttn) byBttn->interactable = hub && hub->mnPr && hub->mnPr->prestigeScore >= static_cast<float>(Price());
}

void InfoByUniversitetSlot::ByUniversitySlot() {
  LnObj* hub = LnObj::sin;
  const int price = Price();
  if (!hub || !hub->mnPr || hub->mnPr->prestigeScore < static_cast<float>(price)) return;
  // Nothing to buy without a chosen slot, or for one already bought.
  UniversSlots* slot = UniversSlots::chosenSlot;
  if (!slot || slot->bought) return;
  hub->Neitrino_Inc(-static_cast<float>(price));
  slot->SetBought(true);
  // Cleared once the slot is bought, so another press finds no slot and pays nothing.
  UniversSlots::chosenSlot = nullptr;
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->CloseUniverSlotPanel();
}

void InfoByUniversitetSlot::ClosePanel() {
  UniversSlots::chosenSlot = nullptr;
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->CloseUniverSlotPanel();
}
