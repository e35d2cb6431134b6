/*
 * Drives one shop variant: switching sections, paying out the two gifts and handling the
 * join-or-rate offer. Gift readiness and time are shared through GiftShops statics, while the
 * drawn amount lives in this panel's own GiftBlock. A claim pays the amount, restarts the
 * countdown, refreshes the markers and ends in ShowClaim.
 */
#include "Shop/ShopPanel.h"

#include <cstddef>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Shop/GiftShops.h"

using Engine::PlayerPrefs;

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}


// Markers of the main screen stay on while either gift is still ready.
void RefreshMainBeacons() {
  // Both flags are read here, so a claim has to clear its own flag before calling this; otherwise
  // the markers would stay on for a gift already taken.
  if (LnObj::sin && LnObj::sin->giftShop)
    LnObj::sin->giftShop->CloseOpenBeaconMain(GiftShops::giftTimer_Quant_Bool || GiftShops::giftTimer_Antimater_Bool);
}

// Shown again from hidden, so its animation starts over.
void Replay(Engine::GameObject* o) {
  if (!o) return;
  o->SetActive(false);
  o->SetActive(true);
}

}  // namespace

// The flags may have been set before this panel started, so its blocks are brought in line with
// them here.
void ShopPanel::Start() {
  antimater_Bonus.CloseOpen(GiftShops::giftTimer_Antimater_Bool);
  quants_Bonus.CloseOpen(GiftShops::giftTimer_Quant_Bool);
}

void ShopPanel::OnEnable() {
  // isOpen has to be set first, because the TimerWork calls below write nothing while it is false.
  // They fill in the time at once instead of leaving old text until the next tick.
  isOpen = true;
  antimater_Bonus.TimerWork_Antimater();
  quants_Bonus.TimerWork_Quant();
}

void ShopPanel::OnDisable() { isOpen = false; }

void ShopPanel::PressStoreSections(Engine::GameObject* section) {
  for (std::size_t i = 0; i < storeSections.size(); ++i) {
    Engine::GameObject* s = storeSections[i];
    // The glow list may be shorter than the section list; a section without a glow is still
    // switched.
    Engine::GameObject* glow = i < buttonGlow.size() ? buttonGlow[i] : nullptr;
    if (!s) continue;
    if (s == section) {
      s->SetActive(true);
      Show(glow, true);
    } else if (s->activeSelf()) {
      s->SetActive(false);
      Show(glow, false);
    }
  }
}

void ShopPanel::ClosePanel() {
  OpenClosePanels* ocp = OpenClosePanels::instance;
  if (!ocp) return;
  if (ocp->shopPanel && ocp->shopPanel->activeSelf()) ocp->CloseShopPanal();
  if (ocp->shopPanel_RU && ocp->shopPanel_RU->activeSelf()) ocp->CloseShopPanal_RU();
}

void ShopPanel::GetAtnimaterBonus() {
  // The ready flag guards the payout, so a second press before the next gift pays nothing.
  if (!GiftShops::giftTimer_Antimater_Bool) return;
  const float amount = antimater_Bonus.bonusValue;
  if (LnObj::sin) LnObj::sin->Antimater_Inc(amount);
  // The flag is cleared and the full time set before TimerWork_Antimater, which writes only for a
  // gift that is not ready; the text then starts from 600.
  GiftShops::giftTimer_Antimater_Bool = false;
  GiftShops::antimater_giftTimer = GiftShops::gitfTime_Base;
  antimater_Bonus.CloseOpen(false);
  antimater_Bonus.TimerWork_Antimater();
  RefreshMainBeacons();
  ShowClaim(amount, true);
}

void ShopPanel::GetAutoMergeBonus() {
  if (!GiftShops::giftTimer_Quant_Bool) return;
  GiftShops::giftTimer_Quant_Bool = false;
  const float amount = quants_Bonus.bonusValue;
  if (LnObj::sin && LnObj::sin->mnPr) {
    MnPr* mn = LnObj::sin->mnPr;
    // The drawn amount is a whole number from 90 to 109 stored as a float, so the cast loses
    // nothing.
    mn->autoMerging += static_cast<int>(amount);
    if (LnObj::sin->infoTxt) TXTForm::FormStr(LnObj::sin->infoTxt->autoMergingTxt, static_cast<double>(mn->autoMerging));
  }
  GiftShops::quant_giftTimer = GiftShops::gitfTime_Base;
  quants_Bonus.CloseOpen(false);
  quants_Bonus.TimerWork_Quant();
  RefreshMainBeacons();
  ShowClaim(amount, false);
}

void ShopPanel::ShowClaim(float amount, bool antimatter) {
  // The key is set by the feedback, rate and join buttons. Until one of them is pressed, each
  // claim opens the gift panel again.
  if (PlayerPrefs::HasKey("RewiewJoin")) {
    TXTForm::FormStr(antimatter ? amCounterValueText : mergeCounterValueText, static_cast<double>(amount), "+", "");
    Replay(antimatter ? shopGiftAnimAM : shopGiftAnimMerge);
    return;
  }
  giftShopPanel.OpenPanel();
  giftShopPanel.DefineObject();
  if (antimatter)
    giftShopPanel.AntimBonus(amount);
  else
    giftShopPanel.AutoMergeBonus(amount);
}

void ShopPanel::OpenFeedbackPanel() {
  PlayerPrefs::SetFlag("RewiewJoin");
  PlayerPrefs::SetFlag("gamerewiev");
  Show(giftShopPanel.panel, false);
  Show(thanksForRewiew_Panel_G0, true);
}

void ShopPanel::Press_RateUS() {
  PlayerPrefs::SetFlag("gamerewiev");
  PlayerPrefs::SetFlag("RewiewJoin");
  Show(giftShopPanel.panel, false);
  if (OpenClosePanels::instance) OpenClosePanels::instance->LeaveFeedback();
}

void ShopPanel::PressToJoinUs_Telegram() {
  // Joining records that the offer was answered but, unlike rating, leaves "gamerewiev" alone.
  PlayerPrefs::SetFlag("RewiewJoin");
  if (OpenClosePanels::instance) OpenClosePanels::instance->JoinTelegram();
}

void ShopPanel::PressToJoinUs_Discord() {
  PlayerPrefs::SetFlag("RewiewJoin");
  if (OpenClosePanels::instance) OpenClosePanels::instance->JoinDiscord();
}
