/*
 * Fills the hire card for the portrait held in ShopSciens::numSceinist and hires that portrait for
 * neutrinos. Both paths read the price from costScientist at the number of scientists hired so
 * far, and both need an empty seat. OnEnable sets the texts and the button; HireScientist checks
 * everything again before it charges, so a press on an outdated card changes nothing.
 */
#include "Sciens/Litlle/InfoShopSceinitst.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopSciens.h"

namespace {

DataBaseSciens* Lab() {
  // Falls back to the hub's pointer while the singleton is not set; null when neither exists, so
  // callers check it.
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}

// The first empty seat in seat order, if any.
Scientist* FreeSeat(const AllScienist& all) {
  // A level below 0 marks an empty seat; null entries are skipped.
  for (Scientist* s : all.scientists)
    if (s && s->levelNow < 0) return s;
  return nullptr;
}

}  // namespace

void InfoShopSceinitst::OnEnable() {
  const LnObj* hub = LnObj::sin;
  const DataBaseSciens* lab = Lab();
  if (!hub || !hub->mnPr || !lab) return;
  const int p = ShopSciens::numSceinist;
  if (nameTxt && hub->td && p >= 0 && p < DataBaseSciens::portraits)
    nameTxt->text = hub->td->nameScientist[static_cast<size_t>(Language::langv)][static_cast<size_t>(p)];
  if (mainPhotoImg) mainPhotoImg->sprite = lab->Photo(p);
  if (levelText) levelText->text = "1";
  if (knowSpeedText) knowSpeedText->text = "+1.0 /sec";
  const int n = hub->allScienist ? hub->allScienist->allOpenScientist : 0;
  const bool seatFree = hub->allScienist && FreeSeat(*hub->allScienist);
  // The price index is the hire count: with 2 hired, costScientist[2] is the next price. Past the
  // table's end or with no free seat the card shows Max.
  if (n >= 0 && n < static_cast<int>(lab->costScientist.size()) && seatFree) {
    const int price = lab->costScientist[static_cast<size_t>(n)];
    TXTForm::FormStr(costText, static_cast<double>(price));
    if (hireWorker) hireWorker->interactable = hub->mnPr->prestigeScore >= static_cast<float>(price);
  } else {
    if (hireWorker) hireWorker->interactable = false;
    if (costText) costText->text = "Max";
  }
}

void InfoShopSceinitst::HireScientist() {
  LnObj* hub = LnObj::sin;
  const DataBaseSciens* lab = Lab();
  if (!hub || !hub->mnPr || !hub->allScienist || !lab) return;
  AllScienist& all = *hub->allScienist;
  const int n = all.allOpenScientist;
  if (n < 0 || n >= static_cast<int>(lab->costScientist.size())) return;
  const int p = ShopSciens::numSceinist;
  if (p < 0 || p >= DataBaseSciens::portraits) return;
  // A portrait sits in one seat at most, and a full lab hires nobody.
  Scientist* seat = FreeSeat(all);
  if (!seat) return;
  for (const Scientist* s : all.scientists)
    if (s && s->scienstVariant == p && s->Hired()) return;
  const int price = lab->costScientist[static_cast<size_t>(n)];
  if (hub->mnPr->prestigeScore < static_cast<float>(price)) return;
  // Each check that can refuse has run by here, so neutrinos are taken only when the hire follows.
  // The count goes up after the price was read, which makes the next hire cost the next entry.
  hub->Neitrino_Inc(-static_cast<float>(price));
  seat->HireScientist(p, lab->lvlSciensNow, static_cast<float>(lab->knowStartValue));
  ShopSciens* shop = shopSciens ? shopSciens : hub->shopSciens;
  if (shop) shop->DeleteSceinsFroShop(seat->scienstVariant);
  ++all.allOpenScientist;
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->CloseInfoShopScienistPanel();
}
