/*
 * Shows the claimed amount under one of two bonus objects and picks the offer beside it. ShopPanel
 * calls OpenPanel, then DefineObject, then the method for the gift taken.
 */
#include "Shop/GiftShopPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void GiftShopPanel::OpenPanel() { Show(panel, true); }

void GiftShopPanel::DefineObject() {
  // Range excludes its upper bound, so the draw is 0 or 1, and exactly one offer is shown.
  const bool join = Engine::Random::Range(0, 2) == 0;
  Show(joinToUs, join);
  Show(rateUs, !join);
}

void GiftShopPanel::AntimBonus(float bonus) {
  Show(quant_Bonus, false);
  Show(antimater_Bonus, true);
  TXTForm::FormStr(antimater_Bonus_Txt, static_cast<double>(bonus));
}

void GiftShopPanel::AutoMergeBonus(float bonus) {
  Show(antimater_Bonus, false);
  Show(quant_Bonus, true);
  TXTForm::FormStr(quant_Bonus_Txt, static_cast<double>(bonus));
}
