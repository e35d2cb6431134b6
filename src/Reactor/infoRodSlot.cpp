/*
 * Runs the rod panel for the slot in MergeRods::slot1, whose rod ShownRod reads afresh on each
 * call. Redraw picks the empty-slot view or the raise view; the two price methods settle quaLvlUps
 * and the costs, and CheckUpBttn compares the antimatter cost with the balance. Raises start in
 * ByForAntimater, ByForQuant or RewardBonus, and all three end in RodLvlUp, which raises the rod,
 * updates the reactor and prices the next raise.
 */
#include "Reactor/infoRodSlot.h"

#include <algorithm>
#include <string>

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/MergeRods.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorPanelCommon.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UpSomeLvlRods.h"
#include "Reactor/UraniumRod.h"
#include "Sciens/Researh/DataBaseResearh.h"

using namespace ReactorPanel;

namespace {

// Answers whether a rod of level l must not be raised. The research table comes from its own
// instance or, when that is null, from the hub.
bool CapReached(int l) {
  DataBaseResearh* research =
      DataBaseResearh::instance ? DataBaseResearh::instance : (LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr);
  // Without the research nothing may rise.
  return !research || research->CheckMaxExzoToReaxtor(l);
}

// Adds up to count entries starting at from, stopping at the table's end. In a table of 35
// entries, from 33 with count 10 adds entries 33 and 34. A negative from, or a count of zero or
// less, gives zero.
template <class T>
T Sum(const std::vector<T>& table, int from, int count) {
  T sum{};
  for (int i = from; i < from + count && i >= 0 && static_cast<size_t>(i) < table.size(); ++i)
    sum += table[static_cast<size_t>(i)];
  return sum;
}

}  // namespace

UraniumRod* infoRodSlot::ShownRod() { return MergeRods::slot1 ? MergeRods::slot1->uraniumRod : nullptr; }

int infoRodSlot::TopLvl() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  return db ? db->TopRodLevel() : DataBaseReactor::rodLevels - 1;
}

void infoRodSlot::Start() {
  if (!upSomeEczo) upSomeEczo = scene().FindObjectOfType<UpSomeLvlRods>(true);
}

void infoRodSlot::OnEnable() {
  Redraw();
  EventMaster::changeRewardStatus_Event.Add(this, &infoRodSlot::CheckRwrdBttns);
  EventMaster::antimeterChange_Event.Add(this, &infoRodSlot::CheckUpBttn);
}

void infoRodSlot::OnDisable() {
  EventMaster::changeRewardStatus_Event.Remove(this, &infoRodSlot::CheckRwrdBttns);
  EventMaster::antimeterChange_Event.Remove(this, &infoRodSlot::CheckUpBttn);
}

void infoRodSlot::Redraw() {
  const UraniumRod* rod = ShownRod();
  if (!rod) return;
  if (rod->number < 0) {
    Show(firstByBlock, true);
    Show(upBlock, false);
    Show(chooseMaxLvlToUPBlock, false);
    AppointText_first();
    const MnPr* mn = Mn();
    if (byExzo) byExzo->interactable = mn && ByUransRods::DiscountedRodCost() <= mn->prestigeScore;
    return;
  }
  // The static starts at 0, which stands for neither choice, so the first drawing of a rod turns
  // it into the one-level choice.
  if (quaLvlUps == 0) quaLvlUps = 1;
  Show(firstByBlock, false);
  Show(upBlock, true);
  Show(chooseMaxLvlToUPBlock, true);
  Show(up_One_Chose, quaLvlUps == 1);
  Show(up_Ten_Chose, quaLvlUps != 1);
  // AppointText goes first because it sets maxLvlComplete, which both button checks read.
  // CheckUpBttn goes last because it also needs the costUpAntimater worked out by
  // CheckPrise_Antimater.
  AppointText();
  CheckRwrdBttns();
  CheckPrise_Quant();
  CheckPrise_Antimater();
  CheckUpBttn();
}

void infoRodSlot::AppointText_first() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const UraniumRod* rod = ShownRod();
  if (!db || !rod) return;
  // An empty slot has no level to look up, so picture and multiplier are taken at rodProdLvl. The
  // caption still uses number, and -1 gives a 0 before the slash.
  const std::string& sprite = db->RodSprite(db->rodProdLvl);
  if (mainImage) mainImage->sprite = sprite;
  if (mainImageExoIn) mainImageExoIn->sprite = sprite;
  Write(lvlTxt, std::to_string(rod->number + 1) + " / " + std::to_string(DataBaseReactor::rodLevels));
  TXTForm::FormStr(profitTxt, db->RodProfit(db->rodProdLvl), "x ");
  TXTForm::FormStr(costFirstExzoNeitrinoTxt, static_cast<double>(ByUransRods::DiscountedRodCost()));
}

void infoRodSlot::AppointText() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const UraniumRod* rod = ShownRod();
  const MnPr* mn = Mn();
  if (!db || !rod || rod->number < 0) return;
  if (mainImage) mainImage->sprite = db->RodSprite(rod->number);
  Write(lvlTxt, std::to_string(rod->number + 1) + " / " + std::to_string(DataBaseReactor::rodLevels));
  // bonus_Legendary_Reactor works as a percentage: 150 multiplies the shown value by 1.5. The
  // product is for display and leaves profit_Rod unchanged.
  if (mn)
    TXTForm::FormStr(profitTxt,
                     rod->profit_Rod * mn->rodsBonus_Research * (static_cast<double>(mn->bonus_Legendary_Reactor) / 100.0),
                     "x ");
  maxLvlComplete = UiManager::MaxLvl_Reach(rod->number, TopLvl());
}

void infoRodSlot::CheckRwrdBttns() {
  const UraniumRod* rod = ShownRod();
  if (!MergeRods::slot1 || !rod) return;
  if (rod->number < rewardBelowLvl) {
    if (rwrdBttn) {
      Show(rwrdBttn->gameObject(), true);
      const Ads* ads = Ads::instance;
      rwrdBttn->interactable = ads && ads->CheckRewardStatus() && !maxLvlComplete && ads->rewardTime;
    }
  } else if (rwrdBttn) {
    Show(rwrdBttn->gameObject(), false);
  }
  // A small quant balance does not grey this button out, because ByForQuant answers such a press
  // by opening the shop.
  if (quantBttn) quantBttn->interactable = !maxLvlComplete;
}

void infoRodSlot::CheckPrise_Quant() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const UraniumRod* rod = ShownRod();
  if (!db || !rod || rod->number < 0) return;
  const int l = rod->number;
  if (l >= TopLvl()) {
    Write(costQuantTxt, "Max");
    Write(quaLvlUps_Txt, "10");
    return;
  }
  if (quaLvlUps == 1) {
    costUpQuant = db->rod_UP_cost_Quant_arr[static_cast<size_t>(l)];
  } else {
    // Keeps a ten-level raise within the research cap. If ResearchCap() gives 20 and the rod is at
    // 14, m is 5, quaLvlUps becomes 5 and entries 14 to 18 are summed. When m is 0 or less, the
    // cost is 0.
    const int m = ResearchCap() - l - 1;
    quaLvlUps = std::min(m, 10);
    costUpQuant = m > 0 ? Sum(db->rod_UP_cost_Quant_arr, l, quaLvlUps) : 0;
  }
  Write(costQuantTxt, std::to_string(costUpQuant != 0 ? costUpQuant : db->rod_UP_cost_Quant_arr[static_cast<size_t>(l)]));
}

void infoRodSlot::CheckPrise_Antimater() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const UraniumRod* rod = ShownRod();
  if (!db || !rod || rod->number < 0) return;
  const int l = rod->number;
  if (l >= TopLvl()) {
    Write(costTxt, "Max");
    return;
  }
  if (quaLvlUps == 1) {
    // In one-level mode this caption counts the levels left to the top, at most 10: with a top of
    // 35, level 30 reads 5.
    Write(quaLvlUps_Txt, std::to_string(std::min(TopLvl() - l, 10)));
    costUpAntimater = db->rod_UP_cost_arr[static_cast<size_t>(l)] * Discount();
  } else {
    quaLvlUps = std::min(ResearchCap() - l - 1, 10);
    Write(quaLvlUps_Txt, std::to_string(quaLvlUps));
    costUpAntimater = Sum(db->rod_UP_cost_arr, l, quaLvlUps) * Discount();
  }
  TXTForm::FormStr(costTxt, static_cast<double>(costUpAntimater != 0 ? costUpAntimater
                                                                     : db->rod_UP_cost_arr[static_cast<size_t>(l)]));
}

void infoRodSlot::CheckUpBttn() {
  const UraniumRod* rod = ShownRod();
  const MnPr* mn = Mn();
  if (!rod || rod->number < 0 || !antimaterBttn) return;
  antimaterBttn->interactable = mn && costUpAntimater <= mn->antimatterScore && !maxLvlComplete;
}

void infoRodSlot::ByUranRods() {
  if (ByUransRods::instance) ByUransRods::instance->ByUraniumRodInSlot(MergeRods::slot1);
  Redraw();
}

void infoRodSlot::ShowRewardAds() {
  const UraniumRod* rod = ShownRod();
  if (!rod || rod->number < 0 || CapReached(rod->number)) return;
  // The panel passes itself as the receiver of the reward; the raise itself is done in
  // RewardBonus.
  if (Ads::instance) Ads::instance->ShowReward(this);
}

void infoRodSlot::RewardBonus() {
  const UraniumRod* rod = ShownRod();
  // The slot may have been closed or emptied while the reward ran.
  if (!rod || rod->number < 0 || rod->number >= TopLvl()) return;
  RodLvlUp(1);
  CheckRwrdBttns();
}

// Common end of the antimatter, quant and reward raises; a payment, if there is one, is taken by
// the caller beforehand. A count of zero or less changes nothing, which covers a ten-level choice
// that the research cap has cut to nothing.
void infoRodSlot::RodLvlUp(int up) {
  LnObj* hub = LnObj::sin;
  UraniumRod* rod = ShownRod();
  AllSlotsReactorMerge* field = Field();
  if (!hub || !rod || rod->number < 0 || up <= 0) return;
  rod->AppointData(rod->number + up);
  if (field) field->CalcTotalRoadFilling(up);
  if (hub->cardBonus && hub->mnPr) hub->ReactorEczoPower();
  if (field) field->RodRefresh();
  // The top-level flag and both prices are taken after the raise, so they describe the next one;
  // the button checks below depend on them.
  maxLvlComplete = UiManager::MaxLvl_Reach(rod->number, TopLvl());
  CheckPrise_Quant();
  CheckPrise_Antimater();
  if (hub->progressBarRaector) hub->progressBarRaector->ReactAction(up);
  EventMaster::reactorAction_Event.Raise();
  CheckRwrdBttns();
  if (antimaterBttn && hub->mnPr) antimaterBttn->interactable = costUpAntimater <= hub->mnPr->antimatterScore && !maxLvlComplete;
  AppointText();
}

void infoRodSlot::ByForAntimater() {
  LnObj* hub = LnObj::sin;
  const UraniumRod* rod = ShownRod();
  if (!hub || !hub->mnPr || !rod || rod->number < 0 || CapReached(rod->number)) return;
  // The price of the raise that follows, whatever changed since the panel was drawn.
  CheckPrise_Antimater();
  if (hub->mnPr->antimatterScore < costUpAntimater) return;
  hub->Antimater_Inc(-costUpAntimater);
  // The count is passed by value, so the repricing inside RodLvlUp cannot alter how many levels
  // this purchase gives.
  RodLvlUp(quaLvlUps);
}

void infoRodSlot::ByForQuant() {
  LnObj* hub = LnObj::sin;
  const UraniumRod* rod = ShownRod();
  if (!hub || !hub->mnPr || !rod || rod->number < 0 || CapReached(rod->number)) return;
  CheckPrise_Quant();
  if (hub->mnPr->quant < costUpQuant) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels::instance) OpenClosePanels::instance->OpenShopPanel();
    return;
  }
  FieldSound::Play("upparams");
  // Copied because RodLvlUp overwrites costUpQuant with the next price, while the statistics call
  // needs the sum that was paid.
  const int spent = costUpQuant;
  hub->IncreaseQuants(-spent);
  RodLvlUp(quaLvlUps);
  FireBStats::Reactor_UpEczo(spent);
}

void infoRodSlot::Choose_One_Ups() {
  Show(up_One_Chose, true);
  Show(up_Ten_Chose, false);
  const UraniumRod* rod = ShownRod();
  if (!rod || rod->number >= TopLvl()) return;
  quaLvlUps = 1;
  CheckPrise_Antimater();
  CheckPrise_Quant();
  CheckUpBttn();
}

void infoRodSlot::Choose_Ten_Ups() {
  Show(up_Ten_Chose, true);
  Show(up_One_Chose, false);
  const UraniumRod* rod = ShownRod();
  if (!rod) return;
  if (rod->number >= TopLvl()) {
    Write(quaLvlUps_Txt, "10");
    return;
  }
  // Ten is just the request: the price methods cut it to what the research cap allows. If
  // CheckPrise_Antimater leaves 1, CheckPrise_Quant then takes its single-level branch.
  quaLvlUps = 10;
  CheckPrise_Antimater();
  CheckPrise_Quant();
  CheckUpBttn();
}
