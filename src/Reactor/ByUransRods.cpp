/*
 * Sells rods for neutrinos and opens closed slots for antimatter, quants or a reward. A purchase
 * checks price and room, charges, places the rod through CreateRod, then updates the field's count
 * and multiplier before raising the reactor event. Single slot openings work on the slot held in
 * MergeRods::slot1 and end by recounting the open slots and checking the buy button. The price in
 * costBy is kept together with the two levels it was taken at, and is taken again when either
 * differs.
 */
#include "Reactor/ByUransRods.h"

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Language/Little/FillingReactorPanel.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/CreateRod.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/MergeRods.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UpSomeLvlRods.h"
#include "Reactor/UraniumRod.h"
#include "Reactor/infoReactorSlot.h"

namespace {

AllSlotsReactorMerge* Field() { return LnObj::sin ? LnObj::sin->allSlotsReactorMerge : nullptr; }

// The tapped slot when it is a closed one; opening an open slot would charge for nothing.
SlotForMerge* ClosedChosenSlot() {
  SlotForMerge* slot = MergeRods::slot1;
  return slot && !slot->worked_ReactorSlot ? slot : nullptr;
}

void CloseSlotPanel() {
  if (OpenClosePanels::instance) OpenClosePanels::instance->CloseBySlotReactorPanal();
}

void OpenShop() {
  if (OpenClosePanels::instance) OpenClosePanels::instance->OpenShopPanel();
}

}  // namespace

void ByUransRods::Awake() {
  // The first component to wake keeps the place; OnDestroy clears it only for that same one.
  if (!instance) instance = this;
}

void ByUransRods::Start() {
  if (!upSomeEczo) upSomeEczo = scene().FindObjectOfType<UpSomeLvlRods>(true);
}

void ByUransRods::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The discount is a percentage: a 2500 rod at a discount of 20 costs 2500 * 80 / 100 = 2000.
// Without card bonuses the full price applies; without the database the result is 0.
float ByUransRods::DiscountedRodCost() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (!db) return 0;
  const TotalCardBonus* cards = LnObj::sin ? LnObj::sin->cardBonus : nullptr;
  const float discount = cards ? cards->reactor_Dicount_20 : 0.0f;
  return db->NewRodCost() * (100.0f - discount) / 100.0f;
}

// With 4 slots open the price is 72 - 4 = 68. It falls by one for each slot opened and can reach
// 0, which OpenAllReactorSlots has to handle.
int ByUransRods::AllSlotsQuantCost() {
  const AllSlotsReactorMerge* field = Field();
  return allSlotsQuantBase - (field ? field->maxUransRod : 0);
}

void ByUransRods::ReactorStart() {
  // Taken without comparing levels, so a discount that changed while the levels stood still is
  // picked up here.
  costBy = DiscountedRodCost();
  if (const DataBaseReactor* db = DataBaseReactor::instanse) priceProdLvl_ = db->rodProdLvl;
  priceReactorLvl_ = ReactorProgress::ReactorLvl;
  CheckButton();
}

void ByUransRods::RefreshPriceIfLevelsChanged() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (!db) return;
  // Both remembered levels start at -1, which no real production level matches, so the first call
  // sets the price.
  if (db->rodProdLvl == priceProdLvl_ && ReactorProgress::ReactorLvl == priceReactorLvl_) return;
  costBy = DiscountedRodCost();
  priceProdLvl_ = db->rodProdLvl;
  priceReactorLvl_ = ReactorProgress::ReactorLvl;
}

void ByUransRods::CheckButton() {
  RefreshPriceIfLevelsChanged();
  LnObj* hub = LnObj::sin;
  AllSlotsReactorMerge* field = Field();
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const bool freeSlot = field && field->fillingNow < field->maxUransRod;
  // Rewrites the field's isFull from the counters, so calling this also repairs a stale flag.
  if (field) field->isFull = !freeSlot;
  // Having exactly the price is enough.
  const bool paid = hub && hub->mnPr && costBy <= hub->mnPr->prestigeScore;
  if (bybttn) bybttn->interactable = paid && freeSlot;
  if (hub && hub->infoTxt) TXTForm::FormStr(hub->infoTxt->costFirstExzo, static_cast<double>(costBy));
  if (mainImageExoIn && db) mainImageExoIn->sprite = db->RodSprite(db->rodProdLvl);
}

// Every test comes before the charge, since nothing after it gives neutrinos back. The price is
// refreshed first so that the amount compared is the amount taken.
void ByUransRods::ByUraniumRods() {
  LnObj* hub = LnObj::sin;
  AllSlotsReactorMerge* field = Field();
  if (!hub || !hub->mnPr || !field || !createRod) return;
  RefreshPriceIfLevelsChanged();
  if (costBy > hub->mnPr->prestigeScore) return;
  field->isFull = field->fillingNow >= field->maxUransRod;
  // A count that disagrees with the field must not take neutrinos for a rod with no place.
  if (field->isFull || !field->FirstFreeSlot()) return;

  hub->Neitrino_Inc(-costBy);
  createRod->CreateRods();
  // CreateRods raises the filling but not the number of rods, so the count is kept here.
  field->fillingNow += 1;
  field->isFull = field->fillingNow >= field->maxUransRod;
  // The research power comes before RodRefresh, which passes the new multiplier on to the atoms.
  if (hub->cardBonus) hub->ReactorEczoPower();
  field->RodRefresh();
  if (hub->progressBarRaector) hub->progressBarRaector->ReactAction();
  if (upSomeEczo) {
    upSomeEczo->ByEczo();
    if (upSomeEczo->fillingReactorPanel) upSomeEczo->fillingReactorPanel->ChangeReactorProgress();
  }
  EventMaster::reactorAction_Event.Raise();

  // Not usable again until the delayed check: a second tap cannot buy on a stale state.
  if (bybttn) bybttn->interactable = false;
  // Brings the button back after 0.15 s if price and room still allow it.
  Invoke("CheckButton", [this] { CheckButton(); }, recheckDelay);
}

void ByUransRods::ByUraniumRodInSlot(SlotForMerge* slot) {
  LnObj* hub = LnObj::sin;
  AllSlotsReactorMerge* field = Field();
  if (!hub || !hub->mnPr || !field || !createRod || !slot) return;
  // A closed slot or one holding a rod would lose the rod or hold one it cannot show.
  if (!slot->worked_ReactorSlot || !slot->uraniumRod || slot->HasRod()) return;
  // Worked out afresh, not read from costBy, so a discount changed since the last refresh counts
  // here.
  const float price = DiscountedRodCost();
  if (price > hub->mnPr->prestigeScore) return;

  hub->Neitrino_Inc(-price);
  field->fillingNow += 1;
  field->isFull = field->fillingNow >= field->maxUransRod;
  createRod->CreateRods(slot);
  if (hub->cardBonus) hub->ReactorEczoPower();
  field->RodRefresh();
  if (hub->progressBarRaector) hub->progressBarRaector->ReactAction();
  if (upSomeEczo) upSomeEczo->ByEczo();
  CheckButton();
  EventMaster::reactorAction_Event.Raise();
}

// Antimatter equal to the price is enough. The slot must still be closed, so a second call for the
// same slot charges nothing.
void ByUransRods::BySlotForAntimater() {
  LnObj* hub = LnObj::sin;
  const DataBaseReactor* db = DataBaseReactor::instanse;
  SlotForMerge* slot = ClosedChosenSlot();
  if (!hub || !hub->mnPr || !db || !slot) return;
  if (hub->mnPr->antimatterScore < static_cast<float>(db->costSlotForRod)) return;
  hub->Antimater_Inc(-static_cast<float>(db->costSlotForRod));
  slot->worked_ReactorSlot = true;
  slot->AppointData_Reactor();
  // The recount must follow the flag: a field with 4 rods in 4 slots becomes 4 of 5, and
  // CheckButton below then finds room.
  if (AllSlotsReactorMerge* field = Field()) field->CheckMaxCountSlotForRods();
  CloseSlotPanel();
  CheckButton();
}

void ByUransRods::ShowRewardAds() {
  // Without a closed slot chosen, or while the shared reward waits, the reward would be spent on
  // nothing.
  if (!ClosedChosenSlot() || !Ads::instance || !Ads::instance->rewardTime) return;
  Ads::instance->ShowReward(this);
}

// Charges nothing and does not test whether the slot was closed; the callers here do that first.
// The slot is read from MergeRods::slot1 at this moment, so that choice has to last until the
// reward arrives.
void ByUransRods::RewardBonus() {
  SlotForMerge* slot = MergeRods::slot1;
  if (!slot) return;
  slot->worked_ReactorSlot = true;
  slot->AppointData_Reactor();
  AllSlotsReactorMerge* field = Field();
  if (field) field->CheckMaxCountSlotForRods();
  CloseSlotPanel();
  CheckButton();
  if (field && field->fillingNow < field->maxUransRod && infoReactorSlot) infoReactorSlot->CheckRwrdBttn();
}

void ByUransRods::RewardBonusQuant() {
  LnObj* hub = LnObj::sin;
  // Tested before paying, because RewardBonus returns silently when no slot is chosen.
  if (!hub || !hub->mnPr || !ClosedChosenSlot()) return;
  if (hub->mnPr->quant < oneSlotQuantCost) {
    FieldSound::Play("menuopen");
    OpenShop();
    return;
  }
  FieldSound::Play("upparams");
  hub->IncreaseQuants(-oneSlotQuantCost);
  RewardBonus();
  FireBStats::Reactor_Open_1_Cells();
}

void ByUransRods::OpenAllReactorSlots() {
  LnObj* hub = LnObj::sin;
  AllSlotsReactorMerge* field = Field();
  if (!hub || !hub->mnPr || !field) return;
  const bool allOpen = field->maxUransRod >= static_cast<int>(field->slotForMerges.size());
  const int price = AllSlotsQuantCost();
  // The price test matters beyond saving work: a negative price, negated below, would add quants
  // instead of taking them.
  if (allOpen || price <= 0) {
    // Nothing left to open: nothing is charged.
  } else if (hub->mnPr->quant < price) {
    OpenShop();
  } else {
    hub->IncreaseQuants(-price);
    field->OpenAllReactorSlots();
    OnBttn();
    FireBStats::Reactor_Open_ALL_Cells();
  }
  // Reached in all three cases, so the slot panel closes even when the shop has just been opened.
  CloseSlotPanel();
}

void ByUransRods::OnBttn() {
  // Looks at neither price nor room; ByUraniumRods tests both before it charges.
  if (bybttn) bybttn->interactable = true;
}
