/*
 * Sells levels of a profit bonus for quants, or grants one through a rewarded ad. StartBlock sets
 * the limits and formula values, and Calc_MaxLVL_Cost_BustQuants prepares the offer that Buy later
 * charges. Both ways of gaining levels end in UpSuperpozicionLVL, which updates the bonus, the
 * next offer, the texts and the buttons. The quantity option is shared through
 * UpManagAntimat::upQuaOption.
 */
#include "Upgrade/UpForReward.h"

#include <algorithm>
#include <string>

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Main_Singlton/FireBStats.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"
#include "Math-Text-UI/TXTForm.h"
#include "Upgrade/UpManagAntimat.h"

namespace {

MnPr* Resources() { return LnObj::sin ? LnObj::sin->mnPr : nullptr; }

void OpenShop() {
  FieldSound::Play("menuopen");
  OpenClosePanels* panels = OpenClosePanels::instance;
  if (!panels && LnObj::sin) panels = LnObj::sin->openClosePanels;
  if (panels)
    panels->OpenShopPanel();
  else
    Engine::Debug::LogWarning("UpForReward: no panel switchboard to open the shop");
}

}  // namespace

void UpForReward::OnEnable() {
  // The buttons are refreshed directly as well as by the event, since the reward status may have
  // changed while the row was hidden and unsubscribed.
  ButtonControler();
  AppointText();
  Calc_MaxLVL_Cost_BustQuants();
  EventMaster::changeRewardStatus_Event.Add(this, &UpForReward::ButtonControler);
}

void UpForReward::OnDisable() {
  EventMaster::changeRewardStatus_Event.Remove(this, &UpForReward::ButtonControler);
}

void UpForReward::StartBlock() {
  // Without the saved "SVM" key the level starts at 0; otherwise the level already in the field is
  // kept and checked against the range below.
  if (!Engine::PlayerPrefs::HasKey("SVM")) rwrdEnergyBonusUP_Lv = 0;
  maxLvl = 5000;
  if (rwrdEnergyBonusUP_Lv < 0 || rwrdEnergyBonusUP_Lv > maxLvl) {
    Engine::Debug::LogWarning("UpForReward: level " + std::to_string(rwrdEnergyBonusUP_Lv) +
                              " is outside 0.." + std::to_string(maxLvl) + "; kept within");
    rwrdEnergyBonusUP_Lv = std::clamp(rwrdEnergyBonusUP_Lv, 0, maxLvl);
  }
  if (maxLvlText) {
    NumberText buf;
    maxLvlText->text = std::string(NumberPattern::Number(buf, maxLvl, 0, NumberStyle::Device()));
  }
  startBust = 20;
  coefInc_For_OneLvl = 2;
  base_quantCost = 3;
  nextBust = 2.0f * static_cast<float>(rwrdEnergyBonusUP_Lv) + 20.0f;
  Calc_MaxLVL_Cost_BustQuants();
  // A reload while the row is on screen shows the loaded level at once.
  if (gameObject()->activeInHierarchy()) {
    AppointText();
    ButtonControler();
  }
}

// Total profit percent: the base 100 plus an arithmetic run that starts at 20 and grows by 2 per
// level. Level 3 adds 20 + 22 + 24 = 66 and gives 166; level 0 gives 100.
float UpForReward::CalcBustValue() const {
  const float lvl = static_cast<float>(rwrdEnergyBonusUP_Lv);
  return 100.0f + (20.0f + (20.0f + 2.0f * (lvl - 1.0f))) * lvl * 0.5f;
}

void UpForReward::Calc_MaxLVL_Cost_BustQuants() {
  const int lvl = rwrdEnergyBonusUP_Lv;
  const int option = UpManagAntimat::upQuaOption;
  // Option 1 offers up to ten levels, option 2 as many as the quants pay for, and other values a
  // single level. Both bulk options stop at the top: at level 4995, option 1 offers 5 levels for
  // 15 quants.
  if (option == 1 || option == 2) {
    const int left = std::max(0, maxLvl - lvl);
    int n = 0;
    if (option == 1) {
      n = std::min(10, left);
    } else {
      const MnPr* mn = Resources();
      const int quants = mn ? std::max(0, mn->quant) : 0;
      // Whole levels only: 17 quants at 3 each buy 5 levels for 15, and 2 quants buy none.
      n = base_quantCost > 0 ? std::min(left, quants / base_quantCost) : 0;
    }
    quantCost_Now = base_quantCost * n;
    lvlToUPs = n;
    // The n levels add an arithmetic run of percents, first 2L + 20, last 20 + 2 (L + n - 1).
    nextBustQuant = static_cast<float>(((2 * lvl + 20) + (20 + 2 * (lvl + n - 1))) * n / 2);
  } else {
    quantCost_Now = base_quantCost;
    lvlToUPs = 1;
    // Matches the run above for a single level: from level 3 the next one adds 26 percent.
    nextBustQuant = 2.0f * static_cast<float>(lvl) + 20.0f;
  }
  WriteQuantOffer();
}

void UpForReward::WriteQuantOffer() {
  TXTForm::FormStrSceins(quantBonusValText, static_cast<double>(nextBustQuant), "+ ", " %");
  TXTForm::FormStr(quantCostValText, static_cast<double>(quantCost_Now));
}

void UpForReward::UpSuperpozicionLVL(int lvlToUp) {
  if (lvlToUp < 0) {
    Engine::Debug::LogError("UpForReward: cannot add " + std::to_string(lvlToUp) + " levels");
    return;
  }
  // Comparing with the room left, rather than adding first, keeps a huge request from overflowing
  // the sum. From level 4998 a request for 10 is cut to 2.
  if (lvlToUp > maxLvl - rwrdEnergyBonusUP_Lv) {
    Engine::Debug::LogWarning("UpForReward: " + std::to_string(lvlToUp) + " levels from level " +
                              std::to_string(rwrdEnergyBonusUP_Lv) + " pass the top; stopped at " +
                              std::to_string(maxLvl));
    lvlToUp = std::max(0, maxLvl - rwrdEnergyBonusUP_Lv);
  }
  // The level changes first because the bonus, the next offer, the texts and the buttons below are
  // derived from it.
  rwrdEnergyBonusUP_Lv += lvlToUp;
  if (MnPr* mn = Resources()) mn->bustForRewardUps = CalcBustValue();
  nextBust = 20.0f + 2.0f * static_cast<float>(rwrdEnergyBonusUP_Lv);
  Calc_MaxLVL_Cost_BustQuants();
  AppointText();
  ButtonControler();
  if (LnObj::sin && LnObj::sin->allSlots && LnObj::sin->mnPr) Calc::AppointNewProfit_Atoms();
}

void UpForReward::ShowRewardAds() {
  if (AtTop()) return;
  if (!Ads::instance) {
    Engine::Debug::LogWarning("UpForReward: the reward service is not there; nothing is paid");
    return;
  }
  // No level is added here; this object is handed to the ad service, and the gain itself is made
  // in RewardBonus.
  Ads::instance->ShowReward(this);
}

void UpForReward::RewardBonus() {
  UpSuperpozicionLVL(1);
  // This comes last because UpSuperpozicionLVL calls ButtonControler, which could light the button
  // again.
  if (rwrdBtn) rwrdBtn->interactable = false;
}

bool UpForReward::Buy() {
  // The offer is read before the gain recalculates it.
  const int price = quantCost_Now;
  const int levels = lvlToUPs;
  // The quants are taken before any level is added, so a refused payment leaves the level and the
  // offer unchanged.
  if (!QuantPurchase::TakeQuants(price)) return false;
  UpSuperpozicionLVL(levels);
  FireBStats::AtomProfit_Reward(UpManagAntimat::upQuaOption, price);
  return true;
}

void UpForReward::RewardBonusQuant() {
  // Nothing is sold at the top, whatever an old offer says.
  if (AtTop()) return;
  if (UpManagAntimat::upQuaOption == 2) {
    // Spending everything with no affordable level opens the shop instead of making an empty
    // purchase.
    if (lvlToUPs == 0) {
      OpenShop();
      return;
    }
    if (quantCost_Now >= confirmFromQuants) {
      TXTForm::FormStrSceins(attitnionWindowsProfitText, static_cast<double>(nextBustQuant), "+ ", " %");
      if (warningObj) {
        // The purchase pauses here; ByUpgrade_AllQuants completes it once the player confirms.
        warningObj->SetActive(true);
        return;
      }
      Engine::Debug::LogWarning("UpForReward: no confirmation window; the purchase goes ahead");
    }
  }
  Buy();
}

void UpForReward::ByUpgrade_AllQuants() {
  if (AtTop() || lvlToUPs <= 0) {
    CloseAttentionWindows();
    return;
  }
  // The window closes after a successful purchase and stays open when the payment is refused.
  if (Buy()) CloseAttentionWindows();
}

void UpForReward::CloseAttentionWindows() {
  if (warningObj) warningObj->SetActive(false);
}

void UpForReward::ButtonControler() {
  if (AtTop()) {
    if (quantBtn) quantBtn->interactable = false;
    if (rwrdBtn) rwrdBtn->interactable = false;
    return;
  }
  // The quant button stays lit even when quants are short, since pressing it under option 2 leads
  // to the shop. The ad button needs the service, its reward status and rewardTime together.
  if (quantBtn) quantBtn->interactable = true;
  if (rwrdBtn) rwrdBtn->interactable = Ads::instance && Ads::instance->CheckRewardStatus() && Ads::instance->rewardTime;
}

void UpForReward::AppointText() {
  // The base 100 is taken off so the text shows just what the levels add: 66 at level 3.
  TXTForm::FormStrSceins(rewBonusNowText, static_cast<double>(CalcBustValue() - 100.0f), "", " %");
  WriteQuantOffer();
  TXTForm::FormStrSceins(rewardBonusValText1, static_cast<double>(nextBust), " +", "%");
  TXTForm::FormStr(lvlNowText, static_cast<double>(rwrdEnergyBonusUP_Lv), 10000.0);
}
