/*
 * Fills the legend shop each time it is shown and hides the legends already seated. Every slot
 * gets its number, portrait and a first-level bonus text that depends on which location is open,
 * so the same shop serves several locations. The seats in AllScienist then decide which slots
 * disappear. Showing the shop never brings a hidden slot back; ResetGame does that.
 */
#include "Sciens/ShopLegend.h"

#include <string>

#include "Card_Generator/DataBaseCardGenerator.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/DataBaseReactor.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/ShopSlot.h"

namespace {

const DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}

}  // namespace

void ShopLegend::OnEnable() {
  const DataBaseSciens* lab = Lab();
  if (!lab) return;
  for (size_t i = 0; i < shopslots.size(); ++i) {
    ShopSlot* slot = shopslots[i];
    if (!slot) continue;
    slot->num = static_cast<int>(i);
    if (slot->mainImg) slot->mainImg->sprite = DataBaseSciens::At(lab->photoLegendarySciensSprt, slot->num, std::string{});
    if (slot->levelScientistTxt) slot->levelScientistTxt->text.assign(1, '1');
    Engine::Text* t = slot->multiplierTxt;
    // The first open location in this order wins, and with none open the text stays as it was. The
    // first three tables hold percents of the whole, so 150 is shown as +50 % and a missing entry,
    // read as 100, as +0 %. The last two are shown as stored.
    if (DataBaseSciens::sciensOpen)
      TXTForm::FormStrSceins(t, DataBaseSciens::At(lab->legendaryBust_Sceint, 0, 100) - 100, "+", " %");
    else if (DataBaseReactor::reactorOpen)
      TXTForm::FormStrSceins(t, DataBaseSciens::At(lab->legendaryBust_Reactor, 0, 100) - 100, "+", " %");
    else if (DataBaseCollider::colliderOpen)
      TXTForm::FormStrSceins(t, DataBaseSciens::At(lab->legendaryBust_Collider, 0, 100) - 100, "+", " %");
    else if (DataBaseComputer::instance && DataBaseComputer::instance->computerLockationOpen)
      TXTForm::FormStrSceins(t, static_cast<double>(DataBaseSciens::At(lab->legendaryBust_DataCentr, 0, 0.0f)), "+",
                             " %");
    else if (DataBaseCardGenerator::locationOpen)
      TXTForm::FormStr(t, static_cast<double>(DataBaseSciens::At(lab->legendaryBust_EnergoCard, 0, 0.0f)), "+", "");
  }
  const AllScienist* all = LnObj::sin ? LnObj::sin->allScienist : nullptr;
  if (!all) return;
  for (const LegendaryScientist* seat : all->legendaryScientists)
    if (seat && seat->variant >= 0) DeleteSceinsFroShop(seat->variant);
}

// Numbers outside the list and empty entries are ignored, so a seat's variant needs no check
// against the shop's size.
void ShopLegend::DeleteSceinsFroShop(int num) {
  if (num < 0 || static_cast<size_t>(num) >= shopslots.size() || !shopslots[static_cast<size_t>(num)]) return;
  shopslots[static_cast<size_t>(num)]->gameObject()->SetActive(false);
}

void ShopLegend::ResetGame() {
  for (ShopSlot* slot : shopslots)
    if (slot) slot->gameObject()->SetActive(true);
}
