#include "Sciens/ShopSlot.h"

#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/ShopSciens.h"

void ShopSlot::PressSlot() {
  ShopSciens::numSceinist = num;
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->OpenInfoShopScienistPanel();
}
