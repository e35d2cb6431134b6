/*
 * Switches one gift between its claimable and countdown looks, draws its amount and writes its
 * remaining time. The amount stays in bonusValue until ShopPanel pays it out, while readiness and
 * time left are read from the statics of GiftShops.
 */
#include "Shop/GiftBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Shop/GiftShops.h"
#include "Shop/ShopPanel.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void GiftBlock::CloseOpen(bool isOpen) {
  Show(bonus_Go, isOpen);
  Show(beacon, isOpen);
  Show(beaconBttn, isOpen);
  Show(timer_Go, !isOpen);
}

void GiftBlock::CalcMergeBonus() {
  bonusValue = static_cast<float>(Engine::Random::Range(90, 110));
  TXTForm::FormStr(bonusTxt, static_cast<double>(bonusValue));
}

// The floor keeps the gift worthwhile at low speed: speed 10 with a draw of 15 gives 3000, while
// speed 0, or a missing hub, gives 100.
void GiftBlock::CalcAntimaterBonus() {
  const int r = Engine::Random::Range(15, 23);
  const float speed = LnObj::sin && LnObj::sin->mnPr ? LnObj::sin->mnPr->antimatterSpeed : 0.0f;
  const float v = speed * 20.0f * static_cast<float>(r);
  bonusValue = v > 100.0f ? v : 100.0f;
  TXTForm::FormStr(bonusTxt, static_cast<double>(bonusValue));
}

void GiftBlock::TimerWork_Quant() {
  if (ShopPanel::isOpen && !GiftShops::giftTimer_Quant_Bool)
    TXTForm::FormatToStringTime3(timerTxt, static_cast<double>(GiftShops::quant_giftTimer));
}

void GiftBlock::TimerWork_Antimater() {
  if (ShopPanel::isOpen && !GiftShops::giftTimer_Antimater_Bool)
    TXTForm::FormatToStringTime3(timerTxt, static_cast<double>(GiftShops::antimater_giftTimer));
}
