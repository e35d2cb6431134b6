/*
 * Fills the shop card for one legend and carries out its purchase, paid either from the prestige
 * score or in quants. OnEnable reads two static selections, ShopLegend::numLegSceinist for the
 * legend and LegendaryScientist::choosenScient for the seat, so both must be set before the card
 * is shown. Each hire method checks the balance, charges it, runs Seat and clears choosenScient
 * last, because Seat works from that pointer. Prices are looked up by the number of legends
 * already hired, and Seat raises that number.
 */
#include "Sciens/LittleLegendary/InfoLegenShopCard.h"

#include <string>

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/LittleLegendary/LegendaryTexts.h"
#include "Sciens/ShopLegend.h"

namespace {

const DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}
int Hired() { return LnObj::sin && LnObj::sin->allScienist ? LnObj::sin->allScienist->allOpenLegendaryScientist : 0; }
OpenClosePanels* Panels() {
  return OpenClosePanels::instance ? OpenClosePanels::instance : (LnObj::sin ? LnObj::sin->openClosePanels : nullptr);
}

}  // namespace

void InfoLegenShopCard::OnEnable() {
  const DataBaseSciens* lab = Lab();
  const LegendaryScientist* seat = LegendaryScientist::choosenScient;
  if (!lab) return;
  const int s = ShopLegend::numLegSceinist;
  if (nameTxt) nameTxt->text = LegendaryTexts::Name(s);
  if (aboutLegendScientTxt) aboutLegendScientTxt->text = LegendaryTexts::About(s);
  if (mainPhotoImg) mainPhotoImg->sprite = DataBaseSciens::At(lab->photoLegendarySciensSprt, s, std::string{});
  // With no seat chosen the card still shows the scientist texts, but the hire button below stays
  // disabled.
  const Enums::Locations where = seat ? seat->locations : Enums::Locations::scientist;
  LegendaryTexts::Explanations(where, sciensTextGo, rodsTextGo, colliderTextGo, dataCentrTextGo, energoCardTextGo);
  LegendaryTexts::Caption(multiplierText_Tr, where);
  LegendaryTexts::Boost(multiplierLegendary, where, 0);
  const int n = Hired();
  // Past the table nothing can be bought.
  const int price = DataBaseSciens::At(lab->costLegendaruScientist, n, -1);
  // Kept in a field because HireLegendaryScientist_ForQuants charges this amount without looking
  // it up again; -1 means there is no price.
  quantCostToSciense = DataBaseSciens::At(lab->costLegendaruScientist_Quants, n, -1);
  TXTForm::FormStr(costText, static_cast<double>(price));
  TXTForm::FormStr(costText_Quants, static_cast<double>(quantCostToSciense));
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (hireWorker) hireWorker->interactable = seat && price >= 0 && mn && mn->prestigeScore >= static_cast<float>(price);
}

void InfoLegenShopCard::HireLegendaryScientist() {
  LnObj* hub = LnObj::sin;
  const DataBaseSciens* lab = Lab();
  if (!hub || !hub->mnPr || !lab || !LegendaryScientist::choosenScient) return;
  // Price and balance are checked again here, since the button state was worked out once, when the
  // card was enabled.
  const int price = DataBaseSciens::At(lab->costLegendaruScientist, Hired(), -1);
  if (price < 0 || hub->mnPr->prestigeScore < static_cast<float>(price)) return;
  hub->Neitrino_Inc(static_cast<float>(-price));
  Seat();
  LegendaryScientist::choosenScient = nullptr;
}

void InfoLegenShopCard::HireLegendaryScientist_ForQuants() {
  LnObj* hub = LnObj::sin;
  LegendaryScientist* seat = LegendaryScientist::choosenScient;
  if (!hub || !hub->mnPr || !seat || quantCostToSciense < 0) return;
  const int q = quantCostToSciense;
  // With too few quants nothing is charged: the player is led to the shop panel, and choosenScient
  // stays set.
  if (hub->mnPr->quant < q) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels* panels = Panels()) panels->OpenShopPanel();
    return;
  }
  hub->IncreaseQuants(-q);
  const Enums::Locations where = seat->locations;
  Seat();
  FireBStats::Hire_Legendary(where, q);
  LegendaryScientist::choosenScient = nullptr;
}

void InfoLegenShopCard::Seat() {
  LegendaryScientist* seat = LegendaryScientist::choosenScient;
  if (!seat) return;
  seat->HireLegendaryScientist();
  // Moves the next purchase one entry along the price tables: after the third hire the count is 3
  // and index 3 is read.
  if (LnObj::sin && LnObj::sin->allScienist) ++LnObj::sin->allScienist->allOpenLegendaryScientist;
  ShopLegend* shop = shopLegend ? shopLegend : (LnObj::sin ? LnObj::sin->shopLegend : nullptr);
  if (shop) shop->DeleteSceinsFroShop(seat->variant);
  if (OpenClosePanels* panels = Panels()) {
    panels->CloseLegendShopPanal();
    panels->CloseLegendShopCardPanal();
  }
}
