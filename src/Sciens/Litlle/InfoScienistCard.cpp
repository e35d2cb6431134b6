/*
 * Drives the card of the hired scientist in the seat pressed last: its head, study button,
 * maximum-level purchase, doubled-profit bonus and dismissal. Methods that change the scientist
 * look the seat up again through Seat and do nothing when it is empty. While the card is shown,
 * three events keep its buttons and timer current. The maximum-level purchase and the dismissal
 * also correct the lab-wide knowledge speed by the scientist's profit.
 */
#include "Sciens/Litlle/InfoScienistCard.h"

#include <string>

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopSciens.h"

namespace {

DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}

// The seat the card acts on: the one pressed last, when it holds a scientist.
Scientist* Seat() {
  Scientist* s = Scientist::scientistChoosen;
  return s && s->Hired() ? s : nullptr;
}

int Levels() {
  const DataBaseSciens* lab = Lab();
  // The price table's length sets the number of levels. An empty table gives 0, which makes every
  // level count as the last and blocks studies.
  return lab ? static_cast<int>(lab->upScientist.size()) : DataBaseSciens::levels;
}

std::string Name(int variant) {
  const LnObj* hub = LnObj::sin;
  // The variant is checked against the 18 portraits before it is used as an index; outside them
  // the name is empty.
  if (!hub || !hub->td || variant < 0 || variant >= DataBaseSciens::portraits) return {};
  return hub->td->nameScientist[static_cast<size_t>(Language::langv)][static_cast<size_t>(variant)];
}

void Interactable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

void InfoScienistCard::OnEnable() {
  if (!shownOnce_) {
    shownOnce_ = true;
    quantCost = 2;
    TXTForm::FormStr(quantcostForBonusText, static_cast<double>(quantCost));
  }
  AppointHead();
  CheckUpBttn();
  const Scientist* s = Seat();
  if (rwrdBonusObj) rwrdBonusObj->SetActive(s && s->rewardSceintBonus == 2);
  CheckRewardBlock();
  AppointTimeTxt();
  // OnDisable removes the same three handlers, so a hidden card does not react and reopening it
  // does not register them twice.
  EventMaster::antimeterChange_Event.Add(this, &InfoScienistCard::CheckUpBttn);
  EventMaster::changeRewardStatus_Event.Add(this, &InfoScienistCard::CheckRewardBlock);
  EventMaster::timerMain_Event.Add(this, &InfoScienistCard::AppointTimeTxt);
}

void InfoScienistCard::OnDisable() {
  EventMaster::antimeterChange_Event.Remove(this, &InfoScienistCard::CheckUpBttn);
  EventMaster::changeRewardStatus_Event.Remove(this, &InfoScienistCard::CheckRewardBlock);
  EventMaster::timerMain_Event.Remove(this, &InfoScienistCard::AppointTimeTxt);
}

void InfoScienistCard::AppointHead() {
  const Scientist* s = Seat();
  if (!s) return;
  if (mainPhotoImg) {
    if (const DataBaseSciens* lab = Lab()) mainPhotoImg->sprite = lab->Photo(s->scienstVariant);
  }
  TXTForm::FormStringTwoValue(levelText, Levels(), s->levelNow + 1);
  TXTForm::FormStrSceins(knowSpeedText, s->knowlgeProfit, '+', " /sec");
  if (nameTxt) nameTxt->text = Name(s->scienstVariant);
}

void InfoScienistCard::CheckUpBttn() {
  const Scientist* s = Seat();
  const DataBaseSciens* lab = Lab();
  const LnObj* hub = LnObj::sin;
  if (!s || !lab || !hub || !hub->mnPr) return;
  // levelNow is an index: with 25 levels, 24 is the last and is displayed as 25. Returning here
  // keeps the price code below from running for a level that has no next one.
  if (s->levelNow + 1 >= Levels()) {
    if (costText) costText->text = "Max";
    if (costMaxStudyTxt) costMaxStudyTxt->text = "Max";
    CheckFilling(false);
    Interactable(upScientist, false);
    Interactable(maxLvlBttn, false);
    return;
  }
  CheckFilling(false);
  const int price = DataBaseSciens::At(lab->upScientist, s->levelNow, 0);
  TXTForm::FormStr(costText, static_cast<double>(price));
  Interactable(upScientist, hub->mnPr->antimatterScore >= static_cast<float>(price));
  Interactable(maxLvlBttn, true);
  CheckQuantPrise();
}

void InfoScienistCard::CheckFilling(bool filling) {
  // The button and the filling swap places, so one hides whenever the other shows.
  if (upScientist) upScientist->gameObject()->SetActive(!filling);
  if (univerFillng) univerFillng->SetActive(filling);
}

void InfoScienistCard::CheckQuantPrise() {
  const Scientist* s = Seat();
  if (!s) return;
  const int l = s->levelNow;
  // The price falls as fewer levels remain: indices 0 to 9 cost 100, 10 to 14 cost 75, and later
  // ones 50. UpMaxStudyLvl_Quants charges this stored value, so CheckUpBttn refreshes it whenever
  // it enables that button.
  costMaxLvlUp_Quants = l <= 9 ? 100 : (l <= 14 ? 75 : 50);
  if (costMaxStudyTxt) costMaxStudyTxt->text = std::to_string(costMaxLvlUp_Quants);
}

void InfoScienistCard::CheckRewardBlock() {
  const Ads* ads = Ads::instance;
  Interactable(rewardBttn, ads && ads->rewardTime && ads->CheckRewardStatus());
}

void InfoScienistCard::AppointTimeTxt() {
  const Scientist* s = Seat();
  TXTForm::FormatToStringTime3(timerValTxt, s ? s->timer_RwrBonus : 0);
}

void InfoScienistCard::UpScientist() {
  Scientist* s = Seat();
  const DataBaseSciens* lab = Lab();
  LnObj* hub = LnObj::sin;
  if (!s || !lab || !hub || !hub->mnPr || s->onStudy) return;
  // No study starts at the last level.
  if (s->levelNow + 1 >= Levels()) return;
  const int price = DataBaseSciens::At(lab->upScientist, s->levelNow, 0);
  // The balance is checked again here instead of relying on the button's state, and the antimatter
  // is taken before the study starts.
  if (hub->mnPr->antimatterScore < static_cast<float>(price)) return;
  hub->Antimater_Inc(-static_cast<float>(price));
  // A seat with a university slot gets its duration from the slot; otherwise the lab's shortened
  // time for this level applies.
  const int seconds = s->univerSlot ? s->univerSlot->StudyTime(s->levelNow)
                                    : DataBaseSciens::At(lab->timeForUp, s->levelNow, 0);
  s->Study(true, seconds);
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->CloseInfoScienistPanel();
}

void InfoScienistCard::ShowRewardAds() {
  if (!Seat()) return;
  // Disabled before the request, so a second press cannot ask for another ad meanwhile;
  // CheckRewardBlock decides when it is pressable again.
  Interactable(rewardBttn, false);
  if (!Ads::instance) {
    Engine::Debug::LogWarning("InfoScienistCard: the reward service is not there; nothing is paid");
    return;
  }
  Ads::instance->ShowReward(this);
}

void InfoScienistCard::RewardBonus() {
  Scientist* s = Seat();
  if (!s) return;
  // Time is added to what is left, so a bonus bought with 600 seconds remaining and the usual 2700
  // granted runs for 3300.
  s->timer_RwrBonus += DataBaseSciens::timerRwwBonus;
  s->RewardBonusTimer();
  // The profit and the bonus mark are read after RewardBonusTimer, so the card shows the state
  // that call leaves.
  TXTForm::FormStrSceins(knowSpeedText, s->knowlgeProfit, '+', " /sec");
  if (rwrdBonusObj) rwrdBonusObj->SetActive(s->rewardSceintBonus == 2);
  AppointTimeTxt();
}

void InfoScienistCard::RewardBonusQuant() {
  if (!Seat()) return;
  // The seat is checked before paying, so no quants go for an empty one, and a failed payment
  // grants nothing.
  if (!QuantPurchase::TakeQuants(quantCost)) return;
  RewardBonus();
  Interactable(rewardBttn, false);
  FireBStats::Scientist_x2_45min_Know();
}

void InfoScienistCard::UpMaxStudyLvl_Quants() {
  Scientist* s = Seat();
  const DataBaseSciens* lab = Lab();
  LnObj* hub = LnObj::sin;
  if (!s || !lab || !hub || !hub->mnPr || s->onStudy) return;
  if (s->levelNow + 1 >= Levels()) return;
  const int price = costMaxLvlUp_Quants;
  // Too few quants opens the shop and leaves the scientist untouched.
  if (hub->mnPr->quant < price) {
    OpenClosePanels* panels = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels;
    if (panels) panels->OpenShopPanel();
    return;
  }
  hub->IncreaseQuants(-price);
  // The old profit leaves the total before the levels change and the new one is added after the
  // loop. A profit going from 4 to 300 thus adds 296.
  hub->KnowledgeSpeed_Change(-s->knowlgeProfit);
  // The loop relies on AppointData raising levelNow by one each time. From index 22 with a
  // university bonus of 2, it passes 23 + 2 = 25, then 24 + 2 = 26, and stops at index 24.
  while (s->levelNow + 1 < Levels())
    s->AppointData(DataBaseSciens::At(lab->knowForUp, s->levelNow, 0.0f) + static_cast<float>(lab->know_Univer_Bonus));
  hub->KnowledgeSpeed_Change(s->knowlgeProfit);
  AppointHead();
  CheckUpBttn();
  FireBStats::Scientist_MaxLvl();
}

void InfoScienistCard::OpenBreakInfoPanel() {
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->OpenInfoBreakScientPanel();
}

void InfoScienistCard::BreakContract() {
  Scientist* s = Seat();
  LnObj* hub = LnObj::sin;
  // A scientist in the middle of a study cannot be dismissed.
  if (!s || !hub || !hub->mnPr || s->onStudy) return;
  // The count of hired scientists never drops below 0 here.
  if (hub->allScienist && hub->allScienist->allOpenScientist > 0) --hub->allScienist->allOpenScientist;
  // The profit and the portrait number are used while the contract still stands, so the total
  // loses exactly what this scientist gave and the shop gets the right one back. The seat's own
  // BreakContract therefore comes after both.
  hub->KnowledgeSpeed_Change(-s->knowlgeProfit);
  ShopSciens* shop = shopSciens ? shopSciens : hub->shopSciens;
  if (shop) shop->ReturnSceinsForShop(s->scienstVariant);
  s->BreakContract();
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->CloseInfoScienistPanel();
}
