/*
 * Turns a tap on a shop portrait into a hire card: the slot's number goes into the static choice
 * of its shop first, then the panel opens, so the card can read the choice as it appears.
 */
#include "Sciens/ShopSlot.h"

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/ShopLegend.h"
#include "Sciens/ShopSciens.h"

void ShopSlot::PressSlot() {
  ShopSciens::numSceinist = num;
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->OpenInfoShopScienistPanel();
}

void ShopSlot::PressLegendarySlot() {
  ShopLegend::numLegSceinist = num;
  OpenClosePanels* panels = OpenClosePanels::instance ? OpenClosePanels::instance
                                                       : (LnObj::sin ? LnObj::sin->openClosePanels : nullptr);
  if (panels) panels->OpenLegendShopCardPanel();
}
