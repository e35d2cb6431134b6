/*
 * Checks a price against the player's quants and, for a direct purchase, takes it through the hub.
 */
#include "Ads/QuantPurchase.h"

#include "Atoms/FieldSound.h"
#include "Engine/Debug.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"

bool QuantPurchase::Affordable(int price) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) {
    Engine::Debug::LogError("QuantPurchase: no resource state, nothing bought");
    return false;
  }
  // Having exactly the price is enough: 49 quants pay for 49.
  if (hub->mnPr->quant < price) {
    FieldSound::Play("menuopen");
    OpenClosePanels* panels = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels;
    if (panels) panels->OpenShopPanel();
    return false;
  }
  return true;
}

bool QuantPurchase::TakeQuants(int price) {
  if (!Affordable(price)) return false;
  FieldSound::Play("upparams");
  // The hub needs no second null check, because Affordable returns true only when it exists.
  LnObj::sin->IncreaseQuants(-price);
  return true;
}
