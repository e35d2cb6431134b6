/*
 * Sells four lines of upgrades for energy and keeps their price tables. StartBlock has to fill the
 * tables first, since purchases, top levels and the marker test all read them. A paid purchase
 * goes through BuyOne or BuyCounted, which check the level and the energy, raise the level and
 * spend; the caller then updates the value in MnPr, refreshes the panel and redraws its row, in
 * that order, because the row shows the updated value. The creation level is kept in MnPr and the
 * other three levels here. The max purchases take their count and price from the UpgradeBlock
 * rows, which a prestige reset clears.
 */
#include "Upgrade/UpgradeMoney.h"

#include <string>

#include "Atoms/AllSlots.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/CardProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Little/AtomCreateNowIMG.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Medals/MedalManag.h"
#include "Math-Text-UI/Calc.h"
#include "Upgrade/UpManager.h"
#include "Upgrade/UpgradeBlock.h"

namespace {

// The last table entry is not for sale, so a line at its top level counts as unaffordable: with 51
// entries, level 49 can still be raised and level 50 cannot. An empty table gives a top of -1 and
// therefore false.
bool Affordable(const std::vector<LargeNum>& costs, int lvl, LargeNum energy) {
  const int top = static_cast<int>(costs.size()) - 1;
  return lvl >= 0 && lvl < top && costs[static_cast<size_t>(lvl)] <= energy;
}

LargeNum Energy() { return LnObj::sin->mnPr->enegry_scoreNow; }

}  // namespace

void UpgradeMoney::StartBlock() {
  // Nothing writes "SMP"; the saved levels are applied after this.
  if (!Engine::PlayerPrefs::HasKey("SMP")) {
    createSpeedUP_Lv = 0;
    twoAtomsChanceUP_Lv = 0;
    atomPlusOneLvlUP_Lv = 0;
  }
  createSpeed_firstPrice = 550;
  createSpeed_coef = 5.5;
  createSpeedIncrease_coef = 0.1f;
  thermoSintez_firstPrice = 2400;
  thermoSintez_coef = 3;
  twoAtomsChance_firstPrice = 1500;
  twoAtomsChance_coef = 25;
  twoAtomsChanceIncrease_coef = 1;
  atomPlusOneLvl_firstPrice = 5000;
  atomPlusOneLvl_coef = 100;
  atomPlusOneLvlIncrease_coef = 1;

  // Both vectors get their full length before the call, because a span can be written through but
  // cannot grow the vector behind it.
  auto build = [](std::vector<LargeNum>& c, std::vector<LargeNum>& s, int n, double first, double k) {
    c.assign(static_cast<size_t>(n), LargeNum{});
    s.assign(static_cast<size_t>(n), LargeNum{});
    Calc::ArrayCalculate(std::span<LargeNum>(c), std::span<LargeNum>(s), first, k);
  };
  build(createSpeedCostArrayUP_Lv, createSpeed_MAX_CostArrayUP_Lv, createSpeedLength, createSpeed_firstPrice,
        createSpeed_coef);
  build(twoAtomsChanceCostArrayUP_Lv, twoAtomsChance_MAX_CostArrayUP_Lv, twoAtomsLength, twoAtomsChance_firstPrice,
        twoAtomsChance_coef);
  build(atomPlusOneLvlCostArrayUP_Lv, atomPlusOneLvl_MAX_CostArrayUP_Lv, atomPlusOneLength,
        atomPlusOneLvl_firstPrice, atomPlusOneLvl_coef);

  // The creation level: x3 inside a circle, only x1.2 at a circle's first and last three
  // elements.
  auto& c = thermoSintezCostArrayUP_Lv;
  auto& s = thermoSintez_MAX_CostArrayUP_Lv;
  c.assign(thermoSintezLength, LargeNum{});
  s.assign(thermoSintezLength, LargeNum{});
  // The loop below reads entry i - 1 of both tables, so entry 0 has to be set by hand. Each s[i]
  // is the total of prices 0 to i.
  c[0] = LargeNum(thermoSintez_firstPrice);
  s[0] = c[0];
  for (size_t i = 1; i < c.size(); ++i) {
    // Entry i is the price of going from level i to i + 1. Remainders 1 to 114 triple the price,
    // while 115, 116, 117 and 0 multiply it by 1.2. So c[1] is 7200 and c[2] is 21600, but from
    // c[114] to c[118] the price only about doubles (1.2 four times is 2.07), and c[119] triples
    // again.
    const size_t k = i % 118;
    const double factor = k >= 1 && k <= 114 ? thermoSintez_coef : 1.2;
    c[i] = c[i - 1] * factor;
    s[i] = c[i] + s[i - 1];
  }
}

// ---- buying ------------------------------------------------------------------------------------

bool UpgradeMoney::BuyOne(const std::vector<LargeNum>& costs, int& lvl) {
  // The buttons are off at the top, but a call from elsewhere must not index past the table.
  if (lvl < 0 || lvl >= TopLevel(costs)) return false;
  // The price is taken before the level rises; afterwards the same index would give the price of
  // the following level.
  const LargeNum price = costs[static_cast<size_t>(lvl)];
  if (!(Energy() >= price)) {
    FieldSound::Play("noresourse");
    return false;
  }
  FieldSound::Play("upparams");
  ++lvl;
  LnObj::sin->Score_Inc_Minus(price);
  return true;
}

// Charges the total stored in the row, not one summed from costs, which serves here just for the
// top level. With a top of 50 and level 48, a count of 2 goes through and a count of 3 is refused
// whole, not cut down. The bought argument is written on success alone, so callers start it at 0.
bool UpgradeMoney::BuyCounted(const std::vector<LargeNum>& costs, UpgradeBlock* row, int& lvl, int& bought) {
  if (!row) return false;
  const int count = row->maxLvlToUp;
  // A row that found nothing affordable keeps a count of 0: buying "no levels" spends nothing.
  if (count <= 0) return false;
  // A count worked out before the level changed may reach past the top.
  if (lvl < 0 || lvl + count > TopLevel(costs)) return false;
  // Energy may have been spent since the row's total was worked out, so it is compared again at
  // the moment of purchase.
  if (!(Energy() >= row->maxLvlToUp_COST)) return false;
  FieldSound::Play("upparams");
  lvl += count;
  bought = count;
  LnObj::sin->Score_Inc_Minus(row->maxLvlToUp_COST);
  return true;
}

void UpgradeMoney::UpgradeThermoSintez() {
  MnPr& mn = *LnObj::sin->mnPr;
  if (!BuyOne(thermoSintezCostArrayUP_Lv, mn.atomLvlNow)) return;
  AfterCreationLevel(true);
}

void UpgradeMoney::UpgradeSpeedCreate() {
  if (!BuyOne(createSpeedCostArrayUP_Lv, createSpeedUP_Lv)) return;
  AfterCreationTime();
  RefreshPanel();
  RedrawCreationTime();
}

void UpgradeMoney::UpgradeTwoAtoms() {
  if (!BuyOne(twoAtomsChanceCostArrayUP_Lv, twoAtomsChanceUP_Lv)) return;
  // The chance is a running total, unlike the creation time, which is recomputed from its level.
  // Exactly the newly bought levels must be added, once.
  LnObj::sin->mnPr->chanceTwoCreate += twoAtomsChanceIncrease_coef;
  RefreshPanel();
  RedrawTwoAtoms();
}

void UpgradeMoney::UpgradeAtomPlus() {
  if (!BuyOne(atomPlusOneLvlCostArrayUP_Lv, atomPlusOneLvlUP_Lv)) return;
  LnObj::sin->mnPr->chanceCreatLvlPlusAtom += atomPlusOneLvlIncrease_coef;
  RefreshPanel();
  RedrawAtomPlus();
}

void UpgradeMoney::UpgradeThermoSintez_MAX() {
  MnPr& mn = *LnObj::sin->mnPr;
  int bought = 0;
  // Without an upManager the row is passed as null, which BuyCounted refuses, so nothing is
  // bought.
  if (!BuyCounted(thermoSintezCostArrayUP_Lv, upManager ? upManager->thermoSintezUpBL : nullptr, mn.atomLvlNow,
                  bought))
    return;
  AfterCreationLevel(true);
}

void UpgradeMoney::UpgradeSpeedCreate_MAX() {
  int bought = 0;
  if (!BuyCounted(createSpeedCostArrayUP_Lv, upManager ? upManager->creaeTimeUpBL : nullptr, createSpeedUP_Lv,
                  bought))
    return;
  AfterCreationTime();
  RefreshPanel();
  RedrawCreationTime();
}

void UpgradeMoney::UpgradeTwoAtoms_MAX() {
  int bought = 0;
  if (!BuyCounted(twoAtomsChanceCostArrayUP_Lv, upManager ? upManager->twoAtomsUpBL : nullptr, twoAtomsChanceUP_Lv,
                  bought))
    return;
  LnObj::sin->mnPr->chanceTwoCreate += bought * twoAtomsChanceIncrease_coef;
  RefreshPanel();
  RedrawTwoAtoms();
}

void UpgradeMoney::UpgradeAtomPlus_MAX() {
  int bought = 0;
  if (!BuyCounted(atomPlusOneLvlCostArrayUP_Lv, upManager ? upManager->plusAtomsUpBL : nullptr,
                  atomPlusOneLvlUP_Lv, bought))
    return;
  LnObj::sin->mnPr->chanceCreatLvlPlusAtom += bought * atomPlusOneLvlIncrease_coef;
  RefreshPanel();
  RedrawAtomPlus();
}

// Each purchase reads the current energy again, so a row whose total no longer fits after an
// earlier one is passed over and the remaining lines still get their turn.
void UpgradeMoney::UpAll() {
  const MnPr& mn = *LnObj::sin->mnPr;
  if (mn.atomLvlNow < TopLevel(thermoSintezCostArrayUP_Lv)) UpgradeThermoSintez_MAX();
  if (createSpeedUP_Lv < TopLevel(createSpeedCostArrayUP_Lv)) UpgradeSpeedCreate_MAX();
  if (twoAtomsChanceUP_Lv < TopLevel(twoAtomsChanceCostArrayUP_Lv)) UpgradeTwoAtoms_MAX();
  if (atomPlusOneLvlUP_Lv < TopLevel(atomPlusOneLvlCostArrayUP_Lv)) UpgradeAtomPlus_MAX();
}

void UpgradeMoney::UpgradeThermoSintez(int lvlUp) {
  if (lvlUp <= 0) return;
  MnPr& mn = *LnObj::sin->mnPr;
  const int top = TopLevel(thermoSintezCostArrayUP_Lv);
  FieldSound::Play("upparams");
  // The table has 2348 entries, so the top is 2347: a raise by 10 from 2340 ends at 2347 and the
  // surplus levels are dropped with a warning.
  if (mn.atomLvlNow + lvlUp > top) {
    Engine::Debug::LogWarning("UpgradeThermoSintez: raise by " + std::to_string(lvlUp) + " from " +
                              std::to_string(mn.atomLvlNow) + " stops at the top level " + std::to_string(top));
    mn.atomLvlNow = top;
  } else {
    mn.atomLvlNow += lvlUp;
  }
  AfterCreationLevel(false);
  // The next level costs more, so a marker that is lit may have to go out. Passing 0 forces the
  // full test even then.
  CheckMoneyToUpgrade(0);
}

void UpgradeMoney::AfterCreationLevel(bool raisesHighest) {
  LnObj& hub = *LnObj::sin;
  MnPr& mn = *hub.mnPr;
  // After a prestige the level restarts below the record, so buying old levels again triggers no
  // card or medal check until the record is passed. The record is raised first because the medal
  // check is handed the new value.
  if (raisesHighest && mn.maxAtomsLVL < mn.atomLvlNow) {
    mn.maxAtomsLVL = mn.atomLvlNow;
    if (hub.cardProgress) hub.cardProgress->FiveAtomPack();
    if (hub.medalManag) hub.medalManag->CheckUPMedals(mn.maxAtomsLVL);
  }
  if (hub.allSlots) hub.allSlots->ChangeAtomLvl(mn.atomLvlNow);
  EventMaster::moneySpeed_event.Raise();
  if (atomCreateNowIMG) atomCreateNowIMG->ChangeImage();
  RefreshPanel();
  RedrawCreationLevel();
}

void UpgradeMoney::AfterCreationTime() {
  MnPr& mn = *LnObj::sin->mnPr;
  // A bonus of 0 means no bonus and must not reach the division. At level 20 the time is 8 - 2 = 6
  // seconds, or 3 with a bonus of 2; at the top level 50 it is still 3 seconds before the bonus.
  const int divisor = mn.creationTime_rwrdBonus != 0 ? mn.creationTime_rwrdBonus : 1;
  mn.timeToCreate =
      (8.0f - createSpeedIncrease_coef * static_cast<float>(createSpeedUP_Lv)) / static_cast<float>(divisor);
}

// ---- drawing -----------------------------------------------------------------------------------

void UpgradeMoney::RefreshPanel() {
  if (upManager) upManager->CheckAllButtonAfterUP();
}

void UpgradeMoney::RedrawCreationTime() {
  if (!upManager) return;
  upManager->AppointText(static_cast<double>(LnObj::sin->mnPr->timeToCreate), createSpeedCostArrayUP_Lv,
                         createSpeedUP_Lv, upManager->creaeTimeUpBL, " sec");
}

void UpgradeMoney::RedrawCreationLevel() {
  if (!upManager) return;
  const int lvl = LnObj::sin->mnPr->atomLvlNow;
  upManager->AppointText_AtomLvl(Calc::NumAtom(lvl + 1), thermoSintezCostArrayUP_Lv, lvl,
                                 upManager->thermoSintezUpBL);
}

void UpgradeMoney::RedrawTwoAtoms() {
  if (!upManager) return;
  upManager->AppointText(LnObj::sin->mnPr->chanceTwoCreate, twoAtomsChanceCostArrayUP_Lv, twoAtomsChanceUP_Lv,
                         upManager->twoAtomsUpBL, "%");
}

void UpgradeMoney::RedrawAtomPlus() {
  if (!upManager) return;
  upManager->AppointText(LnObj::sin->mnPr->chanceCreatLvlPlusAtom, atomPlusOneLvlCostArrayUP_Lv,
                         atomPlusOneLvlUP_Lv, upManager->plusAtomsUpBL, "%");
}

// ---- marker and resets -------------------------------------------------------------------------

void UpgradeMoney::CheckMoneyToUpgrade(int increseSum) {
  if (!beacon || !LnObj::sin || !LnObj::sin->mnPr) return;
  // More energy cannot make an affordable price unaffordable, so a gain leaves a lit marker alone.
  // Callers that spent energy or changed a level need to pass 0, or the marker could stay lit
  // wrongly.
  if (increseSum != 0 && beacon->activeSelf()) return;
  const MnPr& mn = *LnObj::sin->mnPr;
  const LargeNum e = mn.enegry_scoreNow;
  const bool any = Affordable(createSpeedCostArrayUP_Lv, createSpeedUP_Lv, e) ||
                   Affordable(thermoSintezCostArrayUP_Lv, mn.atomLvlNow, e) ||
                   Affordable(twoAtomsChanceCostArrayUP_Lv, twoAtomsChanceUP_Lv, e) ||
                   Affordable(atomPlusOneLvlCostArrayUP_Lv, atomPlusOneLvlUP_Lv, e);
  beacon->SetActive(any);
}

void UpgradeMoney::Reset_Prestige() {
  createSpeedUP_Lv = 0;
  twoAtomsChanceUP_Lv = 0;
  atomPlusOneLvlUP_Lv = 0;
  MnPr& mn = *LnObj::sin->mnPr;
  // Integer division drops the part within the circle: a record of 300 gives 2 * 118 = 236, and a
  // record below 118 gives 0. The record itself is kept.
  mn.atomLvlNow = (mn.maxAtomsLVL / 118) * 118;
  if (beacon) beacon->SetActive(false);
  // The rows' counts were worked out for the old levels; none of them may be bought now.
  if (upManager) {
    for (UpgradeBlock* row :
         {upManager->creaeTimeUpBL, upManager->thermoSintezUpBL, upManager->twoAtomsUpBL, upManager->plusAtomsUpBL}) {
      if (!row) continue;
      row->maxLvlToUp = 0;
      row->maxLvlToUp_COST = LargeNum(0.0f, 0);
    }
  }
}

// The rows take the creation time and both chances from MnPr, which Reset_Prestige leaves
// unchanged, so MnPr must hold its new values before this runs.
void UpgradeMoney::ResetPrestige_AppointText() {
  RedrawCreationTime();
  RedrawTwoAtoms();
  RedrawAtomPlus();
  RedrawCreationLevel();
  if (atomCreateNowIMG) atomCreateNowIMG->ChangeImage();
}
