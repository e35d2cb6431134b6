/*
 * Prices and applies a raise of all the field's rods at once. Steps decides how many levels a rod
 * rises, and both price sums and UpAllRods use it, so the price covers exactly the levels given. A
 * purchase recomputes its price, tests the balance, pays, raises the rods and then calls Checks to
 * price the next raise. While enabled, the panel follows the main timer and the reactor's events
 * to keep its prices and button current.
 */
#include "Reactor/UpSomeLvlRods.h"

#include <algorithm>
#include <string>

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Little/FillingReactorPanel.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorPanelCommon.h"
#include "Reactor/UraniumRod.h"

using namespace ReactorPanel;

namespace {

// Rod levels count from 0, so the top one is 36 in a table of 37.
constexpr int kTopRod = DataBaseReactor::rodLevels - 1;

}  // namespace

void UpSomeLvlRods::Start() {
  if (uraniumRods.empty())
    if (AllSlotsReactorMerge* field = Field()) uraniumRods = field->uraniumRods;
  // The scan can set the flag but not clear it, so a purchase already reported through ByEczo
  // stands.
  if (!haveEczo)
    haveEczo = std::any_of(uraniumRods.begin(), uraniumRods.end(), [](const UraniumRod* r) { return r && r->number >= 0; });
  CheckEczo();
}

void UpSomeLvlRods::OnEnable() {
  // A quantity of 0 means the panel has not been shown yet; later openings keep the player's
  // choice.
  if (quanity_lvl_Up == 0) {
    quanity_lvl_Up = 1;
    Show(up_One_Chose, true);
    Show(up_Ten_Chose, false);
  }
  if (uraniumRods.empty())
    if (AllSlotsReactorMerge* field = Field()) uraniumRods = field->uraniumRods;
  Checks();
  CheckEczo();
  // These subscriptions are matched one by one in OnDisable; a handler left behind would still be
  // called for a closed panel.
  EventMaster::timerMain_Event.Add(this, &UpSomeLvlRods::CheckBttn);
  EventMaster::reactorAction_Event.Add(this, &UpSomeLvlRods::CheckPrise_Antimater);
  EventMaster::reactorAction_Event.Add(this, &UpSomeLvlRods::CheckPrise_Quant);
  FieldSound::Play("AiOPen");
}

void UpSomeLvlRods::OnDisable() {
  Show(gameObject(), false);
  EventMaster::timerMain_Event.Remove(this, &UpSomeLvlRods::CheckBttn);
  EventMaster::reactorAction_Event.Remove(this, &UpSomeLvlRods::CheckPrise_Antimater);
  EventMaster::reactorAction_Event.Remove(this, &UpSomeLvlRods::CheckPrise_Quant);
}

void UpSomeLvlRods::PressBttn() {
  FieldSound::Play("button");
  if (upPanel_thisGo) upPanel_thisGo->SetActive(!upPanel_thisGo->activeSelf());
}

void UpSomeLvlRods::Close() {
  FieldSound::Play("button");
  Show(gameObject(), false);
}

void UpSomeLvlRods::ByEczo() {
  haveEczo = true;
  CheckEczo();
}

void UpSomeLvlRods::CheckEczo() {
  // A full reactor outranks the other two states, whatever haveEczo says.
  if (AllSlotsReactorMerge::totalRoadsFilling < AllSlotsReactorMerge::maxFilling) {
    Show(noEczo, !haveEczo);
    Show(Eczo, haveEczo);
    Show(maxEczoLvl, false);
  } else {
    Show(noEczo, false);
    Show(Eczo, false);
    Show(maxEczoLvl, true);
  }
}

void UpSomeLvlRods::Choose_One_Ups() {
  Show(up_One_Chose, true);
  Show(up_Ten_Chose, false);
  quanity_lvl_Up = 1;
  Checks();
}

void UpSomeLvlRods::Choose_Ten_Ups() {
  Show(up_One_Chose, false);
  Show(up_Ten_Chose, true);
  quanity_lvl_Up = 10;
  Checks();
}

void UpSomeLvlRods::Checks() {
  CheckPrise_Antimater();
  CheckPrise_Quant();
  CheckBttn();
}

// The cap counts levels while l starts at 0, so the highest level reachable is cap - 1. With cap
// 10 and a rod at 5, a choice of ten gives 4 steps and a choice of one gives 1. Empty slots, top
// rods and rods at or above the cap give 0.
int UpSomeLvlRods::Steps(int l) const {
  if (l < 0 || l >= kTopRod) return 0;
  return std::clamp(ResearchCap() - l - 1, 0, std::max(0, quanity_lvl_Up));
}

void UpSomeLvlRods::CheckPrise_Antimater() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  double sum = 0;
  if (db) {
    for (const UraniumRod* rod : uraniumRods) {
      if (!rod) continue;
      const int l = rod->number;
      // Each step costs the entry of the level it starts from: two steps from level 3 add entries
      // 3 and 4. Steps keeps the index inside the table.
      for (int s = 0; s < Steps(l); ++s) sum += static_cast<double>(db->rod_UP_cost_arr[static_cast<size_t>(l + s)]);
    }
  }
  antimaterCost = sum * static_cast<double>(Discount());
  // A total of 0, as when no rod can rise, is shown as Max instead of a price.
  if (antimaterCost == 0)
    Write(costAntimaterTxt, "Max");
  else
    TXTForm::FormStr(costAntimaterTxt, antimaterCost);
}

void UpSomeLvlRods::CheckPrise_Quant() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  int sum = 0;
  if (db) {
    for (const UraniumRod* rod : uraniumRods) {
      if (!rod) continue;
      const int l = rod->number;
      for (int s = 0; s < Steps(l); ++s) sum += db->rod_UP_cost_Quant_arr[static_cast<size_t>(l + s)];
    }
  }
  quantCost = sum;
  Write(costQuantTxt, quantCost == 0 ? std::string("Max") : std::to_string(quantCost));
}

// Compares the last computed cost with the current balance, so the timer can call it without
// summing the prices again. A cost of 0 counts as affordable, which leaves the button active at
// the maximum; pressing it then opens the info panel.
void UpSomeLvlRods::CheckBttn() {
  const MnPr* mn = Mn();
  const bool paid = mn && antimaterCost <= static_cast<double>(mn->antimatterScore);
  if (antimaterUpBttn) antimaterUpBttn->interactable = paid;
  Show(noAntimaterGo, !paid);
}

bool UpSomeLvlRods::CheckMaxLvlResearch() {
  const int cap = ResearchCap();
  // Tests the same limits as Steps but leaves out the chosen quantity. A field without rods also
  // counts as having nothing to raise.
  return std::none_of(uraniumRods.begin(), uraniumRods.end(), [cap](const UraniumRod* r) {
    return r && r->number >= 0 && r->number < kTopRod && cap - r->number - 1 > 0;
  });
}

void UpSomeLvlRods::Antimater_Up_Rod() {
  LnObj* hub = LnObj::sin;
  if (CheckMaxLvlResearch()) {
    if (OpenClosePanels::instance) OpenClosePanels::instance->OpenMaxExzoInfoPanel();
    return;
  }
  // The price of the raise that follows, not one shown before the field or the cap changed.
  CheckPrise_Antimater();
  if (!hub || !hub->mnPr || antimaterCost > static_cast<double>(hub->mnPr->antimatterScore)) return;
  // The payment comes before the raise and the Checks that follow, because Checks overwrites
  // antimaterCost with the next price.
  hub->Antimater_Inc(-static_cast<float>(antimaterCost));
  UpAllRods();
  Checks();
}

void UpSomeLvlRods::Quants_Up_Rod() {
  LnObj* hub = LnObj::sin;
  if (CheckMaxLvlResearch()) {
    if (OpenClosePanels::instance) OpenClosePanels::instance->OpenMaxExzoInfoPanel();
    return;
  }
  // Recomputed for the same reason as the antimatter price, so the balance is tested against the
  // raise about to happen.
  CheckPrise_Quant();
  if (!hub || !hub->mnPr) return;
  if (hub->mnPr->quant < quantCost) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels::instance) OpenClosePanels::instance->OpenShopPanel();
    return;
  }
  FieldSound::Play("upparams");
  // Checks replaces quantCost with the price of the next raise, so the amount paid is kept for the
  // report at the end.
  const int spent = quantCost;
  hub->IncreaseQuants(-spent);
  UpAllRods();
  Checks();
  FireBStats::Reactor_Up_All_Exzo(spent);
}

void UpSomeLvlRods::UpAllRods() {
  allUpProgressBarReactor = 0;
  for (UraniumRod* rod : uraniumRods) {
    if (!rod) continue;
    // The step count is taken once, before AppointData changes the number it depends on.
    const int a = Steps(rod->number);
    if (a <= 0) continue;
    if (rod->mergePS) rod->mergePS->Play();
    allUpProgressBarReactor += a;
    rod->AppointData(rod->number + a);
  }
  AllSlotsReactorMerge* field = Field();
  if (field) {
    // The field recounts after the rods have their new levels and before CheckEczo compares the
    // total with the maximum.
    field->CalcTotalRoadFilling();
    field->RodRefresh();
  }
  if (LnObj::sin && LnObj::sin->progressBarRaector)
    LnObj::sin->progressBarRaector->ReactAction(allUpProgressBarReactor);
  if (fillingReactorPanel) fillingReactorPanel->ChangeReactorProgress();
  CheckEczo();
  // The buy button follows a production level the raise has reached.
  if (ByUransRods::instance) ByUransRods::instance->CheckButton();
}
