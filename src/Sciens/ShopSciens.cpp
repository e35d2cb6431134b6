/*
 * Offers the portraits that no seat holds. The slots' numbers, pictures and texts are filled once,
 * at the first showing, while their visibility is worked out again at every showing from the
 * scientists in AllScienist. Hiding and returning a portrait all go through ShowSlot, which
 * ignores numbers without a slot.
 */
#include "Sciens/ShopSciens.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopSlot.h"

void ShopSciens::OnEnable() {
  const LnObj* hub = LnObj::sin;
  if (!filled_) {
    filled_ = true;
    const DataBaseSciens* lab = DataBaseSciens::instanse ? DataBaseSciens::instanse
                                                         : (hub ? hub->dataBaseSciens : nullptr);
    for (size_t k = 0; k < shopslots.size(); ++k) {
      ShopSlot* slot = shopslots[k];
      if (!slot) continue;
      slot->num = static_cast<int>(k);
      if (slot->mainImg && lab) slot->mainImg->sprite = lab->Photo(slot->num);
      if (slot->levelScientistTxt) slot->levelScientistTxt->text = "1";
      if (slot->multiplierTxt) slot->multiplierTxt->text = "+1 /sec";
    }
  }
  // Derived from the seats at every showing, so a game loaded over this one offers exactly the
  // portraits its seats do not hold.
  for (size_t k = 0; k < shopslots.size(); ++k) ShowSlot(static_cast<int>(k), true);
  // Everything was shown just before, so without the seats the full shop stays on offer; hiding
  // has to come second or the hired portraits would reappear.
  if (!hub || !hub->allScienist) return;
  for (const Scientist* s : hub->allScienist->scientists)
    if (s && s->scienstVariant >= 0) DeleteSceinsFroShop(s->scienstVariant);
}

void ShopSciens::ShowSlot(int num, bool on) {
  if (num < 0 || static_cast<size_t>(num) >= shopslots.size() || !shopslots[static_cast<size_t>(num)]) return;
  shopslots[static_cast<size_t>(num)]->gameObject()->SetActive(on);
}

void ShopSciens::DeleteSceinsFroShop(int num) { ShowSlot(num, false); }

// Lasts only until the next showing, which hides the portrait again if a seat still holds its
// number.
void ShopSciens::ReturnSceinsForShop(int num) { ShowSlot(num, true); }

void ShopSciens::ResetGame() {
  for (size_t k = 0; k < shopslots.size(); ++k) ShowSlot(static_cast<int>(k), true);
}
